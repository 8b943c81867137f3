// Header information of real files and of our own.
#include "CodecTestHelpers.h"

#include <gtest/gtest.h>

using namespace codectest;
using namespace imaging;

// Each sample's header must give the stated format, size, depth and compression name.
TEST(PictureInfo, RealFilesAsTheirHeadersSay)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    KORVANI_REQUIRE_JUDGE("identify");
    struct Case {
        const char* file;
        FileFormat format;
        // A width of 0 means the size is not fixed here and is checked against identify instead.
        int width, height, bits;
        const char* compression;
    };
    const Case cases[] = {
        {"metadata-extractor-images/jpg/Issue 609.jpg", FileFormat::Jpeg, 250, 250, 24, "Progressive JPEG"},
        {"digicam_corpus/Apple/iPhone 13 Pro/IMG_8566.JPG", FileFormat::Jpeg, 0, 0, 24, "JPEG"},
        {"metadata-extractor-images/jpg/Multiple ICC segments.jpg", FileFormat::Jpeg, 140, 140, 32, "JPEG"},
        {"exif-samples/jpg/Pentax_K10D.jpg", FileFormat::Jpeg, 100, 72, 24, "JPEG"},
        {"imageio-test_images/scribble_P_RGB.bmp", FileFormat::Bmp, 800, 600, 8, "None"},
        {"imageio-test_images/chelsea.bmp", FileFormat::Bmp, 451, 300, 24, "None"},
        {"exif-samples/tiff/DudleyLeavittUtah.tiff", FileFormat::Tiff, 196, 257, 32, "LZW"},
        {"metadata-extractor-images/tif/Epson PerfectionV800.tiff", FileFormat::Tiff, 425, 640, 24, "None"},
        {"imageio-test_images/newtonscradle.gif", FileFormat::Gif, 200, 150, 8, "LZW (GIF)"},
        {"imageio-test_images/imageio_banner.png", FileFormat::Png, 624, 128, 32, "Deflate"},
        {"imageio-test_images/chelsea.png", FileFormat::Png, 451, 300, 24, "Deflate"},
        // A JPEG named .nef is still a JPEG.
        {"metadata-extractor-images/nef/Issue 247-1.nef", FileFormat::Jpeg, 0, 0, 24, "JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = testsupport::sampleOrFailure(QString::fromUtf8(c.file));
        // An empty path skips the case, so the other samples are still checked.
        if (path.isEmpty())
            continue;
        const PictureInfo info = readPictureInfo(path);
        EXPECT_EQ(info.format, c.format);
        if (c.width > 0) {
            EXPECT_EQ(info.width, c.width);
            EXPECT_EQ(info.height, c.height);
        } else {
            // ImageMagick goes by the name, so it is told the content.
            const QStringList wh = identify("jpeg:" + path, "%w %h").split(' ');
            // ASSERT stops here if identify gave anything other than two fields, so the two reads
            // below are always in range.
            ASSERT_EQ(wh.size(), 2) << "identify did not read the sample";
            EXPECT_EQ(info.width, wh[0].toInt());
            EXPECT_EQ(info.height, wh[1].toInt());
        }
        EXPECT_EQ(info.bitsPerPixel, c.bits);
        // Compared as std::string so that a mismatch prints readable text.
        EXPECT_EQ(info.compression.toStdString(), c.compression);
    }
}

TEST(PictureInfo, OwnFilesAndDamagedHeaders)
{
    const Picture photo = photoLike(33, 17);
    // The header is read straight from encoded bytes, with no file on disk.
    const PictureInfo tif = readPictureInfoFromData(encodeTiffLzw(photo));
    EXPECT_EQ(tif.compression, "LZW");
    EXPECT_EQ(tif.bitsPerPixel, 24);
    // A BMP written at 32 bits must report 32, not the 24 bits of the source picture.
    const PictureInfo bmp = readPictureInfoFromData(encodeBmp(photo, 32));
    EXPECT_EQ(QSize(bmp.width, bmp.height), QSize(33, 17));
    EXPECT_EQ(bmp.bitsPerPixel, 32);

    // A SOF hidden behind a segment whose length runs past the end, a zero-length segment,
    // and headers cut short.
    const QByteArray jpeg = encodeJpeg(photo, 90);
    // Every entry must be refused, never misread. Besides the comment's three kinds, there are
    // bare PNG, GIF, BMP and TIFF headers with nothing after them, and empty input.
    const QByteArray cases[] = {
        QByteArray("\xFF\xD8\xFF\xE1\xFF\xF0", 6) + QByteArray(100, '\0'),
        QByteArray("\xFF\xD8\xFF\xE0\x00\x00", 6) + jpeg.mid(2),
        jpeg.left(3),
        QByteArray("\x89PNG\r\n\x1A\n", 8),
        QByteArray("GIF89a\x01", 7),
        QByteArray("BM\0\0", 4),
        QByteArray("II*\0\x08\0\0\0", 8),
        QByteArray(),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_THROW(readPictureInfoFromData(bytes), ImagingError) << bytes.toHex().left(40).toStdString();
}
