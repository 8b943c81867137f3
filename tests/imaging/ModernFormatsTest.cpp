// HEIC, AVIF and WebP: real files decode as ImageMagick decodes them, damaged ones are refused
// in one sentence, and what we write reads back as the same picture with its profile.
#include "imaging/ColourProfile.h"
#include "imaging/FileFormats.h"

#include "CodecTestHelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codectest;
using imaging::FileFormat;

namespace {

struct Sample {
    const char* file;
    FileFormat format;
    int width;
    int height;
};

const Sample kSamples[] = {
    {"metadata-extractor-images/heic/IMG_1034.heic", FileFormat::Heif, 4032, 3024}, // grid of tiles
    {"metadata-extractor-images/heic/IMG_2927.HEIC", FileFormat::Heif, 3024, 4032},
    {"libheif/examples/example.heic", FileFormat::Heif, 1280, 854},                 // two pictures
    {"libheif/examples/example.avif", FileFormat::Avif, 800, 533},
    {"metadata-extractor-images/avif/Issue 649.avif", FileFormat::Avif, 5472, 3648},
    {"metadata-extractor-images/webp/HTC Desire.webp", FileFormat::Webp, 0, 0},
    {"metadata-extractor-images/webp/Alpha Lossy (1).webp", FileFormat::Webp, 0, 0}, // transparency
};

} // namespace

// ImageMagick decodes HEIC and AVIF through libheif too, so the pixels agree closely; its own
// colour handling is left out (the profile is not applied by either).
TEST(ModernFormats, SamplesDecodeAtTheirSizeWithImageMagicksPixels)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    KORVANI_REQUIRE_JUDGE("convert");
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        const QString path = testsupport::sampleOrFailure(QString::fromUtf8(s.file));
        if (path.isEmpty())
            continue;
        const imaging::PictureInfo info = imaging::readPictureInfo(path);
        EXPECT_EQ(info.format, s.format);
        const Picture picture = imaging::loadPicture(path);
        ASSERT_EQ(picture.bitsPerPixel(), 24);
        EXPECT_EQ(picture.width(), info.width);
        EXPECT_EQ(picture.height(), info.height);
        if (s.width > 0) {
            EXPECT_EQ(picture.size(), QSize(s.width, s.height));
        }
        const Picture reference = decodedByImageMagick(path, picture.width(), picture.height());
        ASSERT_FALSE(reference.isNull()) << "ImageMagick did not decode the sample";
        const Difference d = compare(picture, reference);
        EXPECT_LE(d.mean, 3.0);
    }
}

TEST(ModernFormats, DamagedHeifFilesAreRefusedInOneSentence)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    for (const char* file : {"metadata-extractor-images/heic/NegativeArraySizeException.HeifReader.processBoxes.heif",
                             "libheif/fuzzing/clap-overflow-divide-zero.heic"}) {
        SCOPED_TRACE(file);
        const QString path = testsupport::sampleOrFailure(QString::fromUtf8(file));
        if (path.isEmpty())
            continue;
        try {
            imaging::loadPicture(path);
            ADD_FAILURE() << "no error";
        } catch (const imaging::ImagingError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("Cannot read picture '" + path.toStdString() + "': ", 0), 0u) << text;
            EXPECT_EQ(text.back(), '.') << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 0) << text;
        }
        EXPECT_THROW(imaging::readPictureInfo(path), imaging::ImagingError);
        EXPECT_TRUE(imaging::readIccProfile(path).isEmpty());
    }
    // A fuzzer's case that declares more than it holds: a picture or a clean refusal, no crash.
    KORVANI_REQUIRE_SAMPLE(minimised, "libheif/fuzzing/clusterfuzz-5752063708495872.heic");
    try {
        const Picture picture = imaging::loadPicture(minimised);
        EXPECT_FALSE(picture.isNull());
    } catch (const imaging::ImagingError&) {
    }
}

// Saving in the picture's own format: the same picture comes back (the encoders are lossy, at
// a quality that looks the same: a JPEG of the usual quality factor differs by about 2 levels
// on this photo, WebP's colour halving costs a little more), with the profile it was given.
TEST(ModernFormats, RoundTripKeepsThePictureAndItsProfile)
{
    KORVANI_REQUIRE_SAMPLE(iphone, "metadata-extractor-images/heic/IMG_1034.heic");
    KORVANI_REQUIRE_SAMPLE(avif, "libheif/examples/example.avif");
    const QByteArray profile = imaging::readIccProfile(iphone);
    ASSERT_FALSE(profile.isEmpty());
    const Picture photo = imaging::loadPicture(avif);
    QTemporaryDir dir;
    for (const char* extension : {".heic", ".heif", ".avif", ".webp"}) {
        SCOPED_TRACE(extension);
        const QString path = dir.filePath(QStringLiteral("round") + QLatin1String(extension));
        const imaging::FileFormatRow& row = *imaging::fileFormatForName(path);
        imaging::savePictureAs(photo, path, row, {}, imaging::EmbeddedData{profile, {}});
        EXPECT_EQ(imaging::detectFileFormat(path), row.format);
        const Picture back = imaging::loadPicture(path);
        const Difference d = compare(back, photo);
        EXPECT_LE(d.mean, 3.0);
        EXPECT_EQ(imaging::readIccProfile(path), profile);
    }
}

// HEIC and AVIF carry the camera data they are given; exiftool reads it from the saved file.
TEST(ModernFormats, HeifFilesCarryTheirCameraData)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    KORVANI_REQUIRE_JUDGE("exiftool");
    // A minimal EXIF block: IFD0 with Make "Korvani".
    QByteArray exif("II*\0\x08\0\0\0", 8);
    exif += QByteArray("\x01\0", 2);                                      // one entry
    exif += QByteArray("\x0f\x01\x02\0\x08\0\0\0\x1a\0\0\0", 12);         // Make, ASCII, 8, at 26
    exif += QByteArray("\0\0\0\0", 4);                                    // no next IFD
    exif += QByteArray("Korvani\0", 8);
    QTemporaryDir dir;
    for (const char* name : {"camera.heic", "camera.avif"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        imaging::savePictureAs(photoLike(64, 48), path, *imaging::fileFormatForName(path), {},
                               imaging::EmbeddedData{{}, exif});
        QByteArray out;
        ASSERT_EQ(testsupport::runProgram("exiftool", {"-s3", "-Make", path}, &out), 0);
        EXPECT_EQ(QString::fromUtf8(out).trimmed(), QStringLiteral("Korvani"));
    }
}

// Transparent areas survive a save at 32 bits and turn white at 24, as in every format.
TEST(ModernFormats, TransparencyIsKeptOrPutOnWhite)
{
    Picture picture(32, 16, 32, qRgba(30, 90, 200, 255));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.scanLine(y)[4 * x + 3] = 0; // left half transparent
    QTemporaryDir dir;
    for (const char* name : {"alpha.heic", "alpha.avif", "alpha.webp"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        imaging::savePictureAs(picture, path, *imaging::fileFormatForName(path));
        const Picture deep = imaging::loadPicture(path, 32);
        EXPECT_LE(qAlpha(deep.image().pixel(4, 8)), 8);
        EXPECT_GE(qAlpha(deep.image().pixel(28, 8)), 247);
        const Picture flat = imaging::loadPicture(path, 24);
        const QRgb white = flat.image().pixel(4, 8);
        EXPECT_GE(std::min({qRed(white), qGreen(white), qBlue(white)}), 245);
        EXPECT_LE(std::abs(qBlue(flat.image().pixel(28, 8)) - 200), 8);
    }
}
