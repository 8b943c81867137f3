// Decoding, working and encoding a JPEG in strips on two threads (transcodeJpegFile) must give
// the bytes of the whole-picture way: load, change every row, encodeJpeg.
#include "CodecTestHelpers.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codectest;
using namespace imaging;

namespace {

// Changes each byte by itself and by its place in the row, so rows handed over twice or out of
// place would show.
void invertEveryOtherByte(uchar* firstRow, int width, int rows, qsizetype bytesPerLine)
{
    for (int y = 0; y < rows; ++y) {
        uchar* row = firstRow + y * bytesPerLine;
        for (int i = 0; i < 3 * width; i += 2)
            row[i] = uchar(255 - row[i]);
    }
}

QByteArray wholePictureWay(const Picture& loaded, const RowStripOperation& operation, int quality)
{
    Picture picture = loaded;
    if (operation)
        operation(picture.scanLine(0), picture.width(), picture.height(), picture.bytesPerLine());
    return encodeJpeg(picture, quality);
}

TEST(JpegStrips, GivesTheBytesOfTheWholePictureWay)
{
    QTemporaryDir dir;
    struct Case {
        int width, height, sourceQuality, quality;
        bool operate;
    };
    // Heights below, at and above whole strips; 4:2:0 sources and both kinds of output sampling.
    const Case cases[] = {{1, 1, 90, 94, true},     {97, 63, 75, 94, true},   {301, 64, 94, 80, false},
                          {640, 129, 94, 94, true}, {1200, 900, 60, 100, true}};
    for (const Case& c : cases) {
        const QString path = writeFile(dir.filePath("in.jpg"), encodeJpeg(photoLike(c.width, c.height), c.sourceQuality));
        const RowStripOperation operation = c.operate ? RowStripOperation(invertEveryOtherByte) : RowStripOperation();
        std::string damage;
        const std::optional<QByteArray> bytes = transcodeJpegFile(path, operation, c.quality, &damage);
        ASSERT_TRUE(bytes.has_value()) << c.width;
        EXPECT_TRUE(*bytes == wholePictureWay(loadPicture(path), operation, c.quality)) << c.width << " x " << c.height;
        EXPECT_TRUE(damage.empty());
    }
}

TEST(JpegStrips, DamagedAndTruncatedFilesAsLoadingReportsThem)
{
    QTemporaryDir dir;
    const QByteArray jpeg = encodeJpeg(photoLike(800, 600), 90);

    // The data ends at a marker half way: the rest is filled, and the damage is noted.
    const QString damaged = writeFile(dir.filePath("damaged.jpg"), jpeg.left(jpeg.size() / 2) + QByteArray("\xff\xd9", 2));
    std::string damage;
    const std::optional<QByteArray> bytes = transcodeJpegFile(damaged, invertEveryOtherByte, 94, &damage);
    const LoadedPicture loaded = loadPictureNotingDamage(damaged);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_FALSE(damage.empty());
    EXPECT_EQ(damage, loaded.damage);
    EXPECT_TRUE(*bytes == wholePictureWay(loaded.picture, invertEveryOtherByte, 94));

    // A file cut short fails with loading's message.
    const QString truncated = writeFile(dir.filePath("cut.jpg"), jpeg.left(jpeg.size() / 2));
    std::string loadMessage, stripMessage;
    try {
        loadPictureNotingDamage(truncated);
    } catch (const ImagingError& e) {
        loadMessage = e.what();
    }
    try {
        transcodeJpegFile(truncated, invertEveryOtherByte, 94, &damage);
    } catch (const ImagingError& e) {
        stripMessage = e.what();
    }
    EXPECT_NE(loadMessage.find("truncated"), std::string::npos) << loadMessage;
    EXPECT_EQ(stripMessage, loadMessage);
}

TEST(JpegStrips, OperationErrorsReachTheCaller)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("in.jpg"), encodeJpeg(photoLike(300, 400), 90));
    int calls = 0;
    const RowStripOperation failing = [&](uchar*, int, int, qsizetype) {
        if (++calls == 2)
            throw ImagingError("the operation failed");
    };
    EXPECT_THROW(transcodeJpegFile(path, failing, 94, nullptr), ImagingError);
}

TEST(JpegStrips, OtherFilesAreLeftToTheUsualWay)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("in.png");
    savePng(photoLike(20, 10), png);
    EXPECT_FALSE(transcodeJpegFile(png, {}, 94, nullptr).has_value());
    EXPECT_THROW(transcodeJpegFile(dir.filePath("missing.jpg"), {}, 94, nullptr), ImagingError);
    if (testsupport::haveProgram("convert")) {
        const QString cmyk = dir.filePath("cmyk.jpg");
        ASSERT_EQ(testsupport::runProgram("convert", {"-size", "50x40", "xc:orange", "-colorspace", "CMYK", cmyk}), 0);
        EXPECT_FALSE(transcodeJpegFile(cmyk, {}, 94, nullptr).has_value());
    }
}

} // namespace
