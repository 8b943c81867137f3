// Large pictures live in memory mapped on their own (imaging/PixelMemory.h): they must look to
// every other part of the program like pictures QImage allocated itself, and copies of them must
// share nothing.
#include "CodecTestHelpers.h"
#include "imaging/PixelMemory.h"

#include <QColorSpace>
#include <gtest/gtest.h>

#include <random>

using namespace codectest;
using namespace imaging;

namespace {

void fill(QImage& image, int seed)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i)
            row[i] = uchar(i * 7 + y * 13 + seed);
    }
}

TEST(PixelMemory, ImagesSmallAndLargeHaveQtsLayoutAndComeBackAfterBeingFreed)
{
    struct Case {
        int width, height;
        QImage::Format format;
    };
    // Below and above the size from which pictures get memory of their own; odd widths need
    // padded rows.
    const Case cases[] = {{101, 7, QImage::Format_BGR888},       {2001, 1001, QImage::Format_BGR888},
                          {1001, 1201, QImage::Format_ARGB32},   {3001, 1999, QImage::Format_Grayscale8},
                          {3600, 2700, QImage::Format_BGR888}};
    for (const Case& c : cases) {
        for (int round = 0; round < 3; ++round) { // later rounds may reuse freed memory
            QImage image = uninitialisedImage(c.width, c.height, c.format);
            const QImage reference(c.width, c.height, c.format);
            ASSERT_FALSE(image.isNull()) << c.width;
            EXPECT_EQ(image.bytesPerLine(), reference.bytesPerLine()) << c.width;
            EXPECT_EQ(image.format(), c.format);
            EXPECT_EQ(image.size(), reference.size());
            fill(image, round);
            EXPECT_EQ(image.constScanLine(c.height - 1)[image.bytesPerLine() - 1],
                      uchar((image.bytesPerLine() - 1) * 7 + (c.height - 1) * 13 + round));
        }
    }
    EXPECT_TRUE(uninitialisedImage(0, 10, QImage::Format_BGR888).isNull());
}

TEST(PixelMemory, CopiesKeepPixelsAndWhatQtKeepsAndShareNothing)
{
    for (const QSize size : {QSize(40, 30), QSize(2100, 1300)}) {
        QImage source = uninitialisedImage(size.width(), size.height(), QImage::Format_BGR888);
        fill(source, 3);
        source.setDotsPerMeterX(11811);
        source.setDotsPerMeterY(5905);
        source.setOffset(QPoint(4, -2));
        source.setText("Comment", "taken at dawn");
        source.setColorSpace(QColorSpace(QColorSpace::DisplayP3));

        QImage copy = copiedImage(source);
        EXPECT_EQ(copy, source);
        EXPECT_EQ(copy.dotsPerMeterX(), 11811);
        EXPECT_EQ(copy.dotsPerMeterY(), 5905);
        EXPECT_EQ(copy.offset(), QPoint(4, -2));
        EXPECT_EQ(copy.text("Comment"), "taken at dawn");
        EXPECT_EQ(copy.colorSpace(), source.colorSpace());
        EXPECT_NE(copy.constBits(), source.constBits());
        copy.bits()[0] ^= 0xff;
        EXPECT_NE(copy.constBits()[0], source.constBits()[0]) << size.width();
    }
}

TEST(PixelMemory, PictureCopiesOfLargePicturesSeparateOnTheFirstWrite)
{
    Picture original(2400, 1800, 24, qRgb(10, 20, 30));
    const Picture copy = original;
    original.scanLine(1799)[3 * 2399] = 99;
    EXPECT_EQ(copy.scanLine(1799)[3 * 2399], 30); // blue of qRgb(10, 20, 30)
    EXPECT_EQ(original.scanLine(1799)[3 * 2399], 99);
    EXPECT_EQ(original.scanLine(0)[0], 30);
}

// The encoder writes into a buffer sized by a guess; noise at quality 100 needs more than the
// guess and must still come out whole.
TEST(PixelMemory, JpegLargerThanTheEncodersFirstBufferIsWhole)
{
    Picture noise(700, 500, 24);
    std::mt19937 rng(5);
    for (int y = 0; y < noise.height(); ++y)
        for (int i = 0; i < 3 * noise.width(); ++i)
            noise.scanLine(y)[i] = uchar(rng());
    const QByteArray bytes = encodeJpeg(noise, 100);
    EXPECT_GT(bytes.size(), qsizetype(noise.width()) * noise.height() / 2);
    EXPECT_EQ(uchar(bytes.at(bytes.size() - 2)), 0xff); // the end marker is the last thing written
    EXPECT_EQ(uchar(bytes.at(bytes.size() - 1)), 0xd9);
    const Difference d = compare(loadPictureFromData(bytes), noise);
    EXPECT_LT(d.mean, 3.0);
}

} // namespace
