// Files damaged in the middle or cut short behind an intact end: what decodes is shown, and the
// damage is reported instead of passing for a whole picture.
#include "CodecTestHelpers.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codectest;
using namespace imaging;

namespace {

// Encodes an 8-bit indexed image with a four-colour palette as BMP; each pixel's palette index
// steps every 7 columns and 5 rows, cycling 0..3, so a cut-off file has missing rows that differ
// from the rest.
QByteArray paletteBmp(int width, int height)
{
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorCount(4);
    for (int i = 0; i < 4; ++i)
        image.setColor(i, qRgb(60 * i, 255 - 60 * i, 90));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x / 7 + y / 5) % 4));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
    return bytes;
}

} // namespace

TEST(DamagedFiles, PartlyDecodedPicturesAreReportedWholeOnesAreNot)
{
    QTemporaryDir dir;
    const Picture photo = photoLike(640, 480);
    const QByteArray jpeg = encodeJpeg(photo, 90);
    QByteArray zeroed = jpeg;
    // Zeroes a quarter of the JPEG's bytes starting a third of the way in, leaving the length
    // unchanged; for a 9000-byte file, bytes 3000 to 5249 become zero.
    zeroed.replace(jpeg.size() / 3, jpeg.size() / 4, QByteArray(jpeg.size() / 4, '\0'));
    const QByteArray bmp = paletteBmp(120, 90);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool damaged;
    };
    const Case cases[] = {
        {"whole.jpg", jpeg, false},
        {"whole.bmp", bmp, false},
        {"whole.png", encodePng(photo), false},
        {"whole.gif", encodeGif(photoLike(60, 40)), false},
        {"whole.tif", encodeTiffLzw(photoLike(60, 40)), false},
        {"half-with-end.jpg", jpeg.left(jpeg.size() / 2) + "\xFF\xD9", true},
        {"zeroed.jpg", zeroed, true},
        {"short-palette.bmp", bmp.left(bmp.size() * 2 / 3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir.filePath(c.name), c.bytes);
        const LoadedPicture loaded = loadPictureNotingDamage(path);
        // Every case, damaged or whole, must still give a picture instead of failing.
        EXPECT_FALSE(loaded.picture.isNull());
        // A whole file must report no damage and a damaged one must report some; the message is
        // printed if this fails.
        EXPECT_EQ(!loaded.damage.empty(), c.damaged) << loaded.damage;
        // JPEG files go through the call taking 24 and 8 as well, so damage must be noted on that
        // decoding path too.
        if (QByteArray(c.name).endsWith(".jpg"))
            EXPECT_EQ(!loadPictureNotingDamage(path, 24, 8).damage.empty(), c.damaged);
    }
}
