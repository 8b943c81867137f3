// Decoding JPEG at a fraction of its size, and loading any picture at a given size.
#include "CodecTestHelpers.h"
#include "imaging/Geometry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codectest;
using namespace imaging;

TEST(JpegScaling, DecoderScalesRoundUp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.jpg");
    savePicture(photoLike(101, 67), path, SaveJpeg, 24, 4);
    // Denominator, then expected width and height; sizes round up, so 101 / 2 gives 51 and 67 / 8
    // gives 9.
    const int expected[][3] = {{1, 101, 67}, {2, 51, 34}, {4, 26, 17}, {8, 13, 9}};
    for (const auto& e : expected) {
        const Picture p = loadPictureScaled(path, e[0]);
        EXPECT_EQ(p.size(), QSize(e[1], e[2])) << "1/" << e[0];
    }
    // A denominator outside those listed, such as 3, is refused.
    EXPECT_THROW(loadPictureScaled(path, 3), ImagingError);
}

TEST(JpegScaling, ScaledDecodeLooksLikeTheWholePicture)
{
    const Picture photo = photoLike(320, 240);
    const QByteArray jpeg = encodeJpeg(photo, 94);
    // 320 x 240 divides by 8 exactly, giving 40 x 30.
    Picture eighth = loadPictureFromData(jpeg, 24, 8);
    ASSERT_EQ(eighth.size(), QSize(40, 30));
    // Average the full-size picture over the same 8 x 8 blocks.
    Picture averaged(40, 30, 24);
    for (int by = 0; by < 30; ++by)
        for (int bx = 0; bx < 40; ++bx)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x)
                        sum += photo.scanLine(by * 8 + y)[3 * (bx * 8 + x) + c];
                // The 64-sample sum is divided with truncation.
                averaged.scanLine(by)[3 * bx + c] = uchar(sum / 64);
            }
    // The mean difference over all pixels and channels must stay under 3.
    EXPECT_LT(compare(eighth, averaged).mean, 3.0);
}

TEST(JpegScaling, LoadResizedGivesExactlyTheAskedSize)
{
    QTemporaryDir dir;
    const Picture photo = photoLike(400, 300);
    const QString jpg = dir.filePath("a.jpg"), png = dir.filePath("a.png");
    savePicture(photo, jpg, SaveJpeg, 24, 2);
    savePng(photo, png);
    for (const QString& path : {jpg, png}) {
        // The sizes include 399 x 301, smaller in width but larger in height than the source, and
        // 1 x 1.
        for (const QSize size : {QSize(90, 60), QSize(100, 75), QSize(399, 301), QSize(1, 1)}) {
            const Picture p = loadPictureResized(path, size.width(), size.height());
            EXPECT_EQ(p.size(), size) << path.toStdString();
        }
    }
    // A quarter-size decode plus resampling still looks like the picture.
    Picture reference = photo;
    // The reference is resampled from the full picture, so any extra loss from the scaled decode
    // would show.
    sizePicture(reference, 100, 75, SizeResample);
    EXPECT_LT(compare(loadPictureResized(jpg, 100, 75), reference).mean, 3.0);
    // A zero width is refused.
    EXPECT_THROW(loadPictureResized(jpg, 0, 10), ImagingError);
}
