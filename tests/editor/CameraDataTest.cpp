// Photos from cameras and phones: shown upright, and saved with their camera data.

#include "EditorFixture.h"

#include "TestSupport.h"
#include "editor/PictureTransfer.h"
#include "imaging/CameraData.h"
#include "imaging/Upright.h"

#include <QFileInfo>

using namespace editortest;

namespace {

// exiftool's reading of some tags of a file, "Tag: value" per line, numbers as numbers.
QString exiftoolTags(const QString& file, const QStringList& tags)
{
    // -s gives short tag names and -n numeric values; each tag becomes an argument such as
    // "-Make". simplified joins the lines with single spaces, which is why callers search for
    // "Make : SAMSUNG".
    QStringList args{"-s", "-n"};
    for (const QString& tag : tags)
        args << '-' + tag;
    QByteArray out;
    testsupport::runProgram("exiftool", args << file, &out);
    return QString::fromUtf8(out).simplified();
}

// "RRGGBB" per pixel, row after row, so a failure shows where the corners went.
std::string pixelText(const imaging::Picture& picture)
{
    const QImage image = picture.toDisplayImage();
    std::string text = std::to_string(image.width()) + "x" + std::to_string(image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            text += ' ' + QString::number(image.pixel(x, y) & 0xFFFFFF, 16).rightJustified(6, '0').toStdString();
    return text;
}

// Mean absolute byte difference over all channels; a size mismatch returns 255, the largest
// possible value, so any bound below that fails.
double meanDifference(const imaging::Picture& a, const imaging::Picture& b)
{
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < 3 * a.width(); ++x)
            sum += std::abs(int(a.scanLine(y)[x]) - int(b.scanLine(y)[x]));
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

// Each test gets an "out" folder for saved files and a "work" folder for imported ones.
class CameraData : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        QDir().mkpath(path("out"));
        QDir().mkpath(path("work"));
    }
};

TEST_F(CameraData, TurnedPhotosBecomeUprightWorkingPictures)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    struct Case {
        const char* file;
        QSize upright;
        bool lossless; // the size allows libjpeg-turbo's perfect transform
    };
    const Case cases[] = {
        {"metadata-extractor-images/jpg/Samsung GT-I9000 (Galaxy S).jpg", {480, 640}, true},
        {"metadata-extractor-images/jpg/Sony Cybershot (3).jpg", {450, 311}, false},
        {"digicam_corpus/Canon/PowerShot S70/IMG_4202.JPG", {2304, 3072}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString source = testsupport::sampleOrFailure(c.file);
        ASSERT_FALSE(source.isEmpty());
        ASSERT_TRUE(session().openSinglePicture(source).opened);
        const QString working = session().workingFile();
        // When the lossless transform is not possible, the working file is a BMP instead.
        EXPECT_EQ(editor::holdsBmp(working), !c.lossless);
        // The working file is tagged 1, so it is not turned a second time when read.
        EXPECT_EQ(imaging::exifOrientation(working), 1);
        const imaging::Picture shown = imaging::loadPicture(working, 24);
        EXPECT_EQ(shown.size(), c.upright);
        const int orientation = imaging::exifOrientation(source);
        // Compared with the source turned by uprightPicture; the bound of 1 leaves room for
        // re-coding differences.
        EXPECT_LT(meanDifference(shown, imaging::uprightPicture(imaging::loadPicture(source, 24), orientation)), 1.0);

        const imaging::Picture thumbnail = imaging::loadPicture(session().entries()[0].thumbnail);
        // The thumbnail has to be turned the same way as the picture.
        EXPECT_EQ(thumbnail.width() < thumbnail.height(), c.upright.width() < c.upright.height());
        EXPECT_TRUE(session().hoverInfo(0).formatLine.contains(
            QString("%1x%2").arg(c.upright.width()).arg(c.upright.height())));

        // The saved file is also upright and tagged 1.
        const QString saved = session().saveCurrentPicture(path("out"));
        EXPECT_EQ(imaging::readPictureInfo(saved).width, c.upright.width());
        EXPECT_EQ(imaging::exifOrientation(saved), 1);
    }
}

// Every format's orientation is applied exactly once: TIFF's by its reader (libtiff alone mirrors
// 5 to 8 without transposing), PNG's and WebP's EXIF by the import. The judge is ImageMagick's
// -auto-orient of a TIFF with the same pixels and orientation.
TEST_F(CameraData, EveryFormatIsTurnedUprightOnce)
{
    KORVANI_REQUIRE_JUDGE("convert");
    KORVANI_REQUIRE_JUDGE("exiftool");
    // The bytes are in blue, green, red order: byte 2 of row 0 is the red of pixel 0, byte 7 is
    // the green of pixel 2, and byte 0 of row 1 is the blue of pixel 0.
    imaging::Picture pattern(3, 2, 24, qRgb(0, 0, 0));
    pattern.scanLine(0)[2] = 255;     // red at the top left,
    pattern.scanLine(0)[3 * 2 + 1] = 255; // green at the top right,
    pattern.scanLine(1)[0] = 255;     // blue at the bottom left
    ASSERT_TRUE(pattern.toDisplayImage().save(path("pattern.png")));
    writeBytes(path("pattern.webp"), imaging::encodeWebp(pattern, 100));
    // Indexed by orientation number, so entry 0 is never used.
    const char* const tiffNames[] = {"", "TopLeft", "TopRight", "BottomRight", "BottomLeft",
                                     "LeftTop", "RightTop", "RightBottom", "LeftBottom"};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString tiff = path(QString("turned%1.tif").arg(orientation));
        const QString want = path(QString("want%1.png").arg(orientation));
        // The first call writes a TIFF with the orientation tag; the second makes the upright
        // reference PNG.
        ASSERT_EQ(testsupport::runProgram("convert", {path("pattern.png"), "-orient", tiffNames[orientation], tiff}), 0);
        ASSERT_EQ(testsupport::runProgram("convert", {tiff, "-auto-orient", want}), 0);
        const std::string expected = pixelText(imaging::loadPicture(want, 24));
        QStringList sources{tiff};
        for (const char* ext : {"png", "webp"}) {
            const QString tagged = path(QString("turned%1.%2").arg(orientation).arg(ext));
            // Copies of the PNG and WebP get the same orientation from exiftool, so all three
            // sources must import to the same pixels.
            QFile::copy(path(QString("pattern.") + ext), tagged);
            ASSERT_EQ(testsupport::runProgram("exiftool", {"-q", "-q", "-overwrite_original", "-n",
                                                           QString("-Orientation=%1").arg(orientation), tagged}),
                      0);
            sources << tagged;
        }
        for (const QString& source : sources) {
            SCOPED_TRACE(source.toStdString());
            const QString working = editor::importPicture(source, path("work"));
            EXPECT_EQ(pixelText(imaging::loadPicture(working, 24)), expected);
        }
    }
}

TEST_F(CameraData, SavedFilesKeepTheCameraDataAndCanLeaveOutTheLocation)
{
    KORVANI_REQUIRE_SAMPLE(source, "metadata-extractor-images/jpg/Samsung GT-I9000 (Galaxy S).jpg");
    KORVANI_REQUIRE_JUDGE("exiftool");
    const QStringList tags{"Make", "DateTimeOriginal", "ExposureTime", "Orientation", "ImageWidth", "ImageHeight",
                           "ThumbnailLength", "GPSLatitudeRef"};
    struct Case {
        const char* type;
        bool removeLocation;
    };
    for (const Case c : {Case{"jpg", false}, Case{"jpg", true}, Case{"png", false}, Case{"tif", false},
                         Case{"heic", false}, Case{"avif", true}, Case{"webp", false}}) {
        SCOPED_TRACE(std::string(c.type) + (c.removeLocation ? " without location" : ""));
        ASSERT_TRUE(session().openSinglePicture(source).opened);
        session().setRemoveLocation(c.removeLocation);
        // The sample opens upright at 480 x 640, so turning it gives 640 x 480 again.
        session().rotateWorkingPicture(editor::TurnRight); // 640 x 480 again, and re-encoded
        session().changeSaveType(c.type);
        const QString saved = session().saveCurrentPicture(path("out"));
        const QString read = exiftoolTags(saved, tags);
        EXPECT_TRUE(read.contains("Make : SAMSUNG")) << read.toStdString();
        EXPECT_TRUE(read.contains("DateTimeOriginal : 2011:04:02 18:30:10")) << read.toStdString();
        EXPECT_TRUE(read.contains("ExposureTime : 0.07")) << read.toStdString();
        EXPECT_TRUE(read.contains("Orientation : 1")) << read.toStdString();
        EXPECT_TRUE(read.contains("ImageWidth : 640")) << read.toStdString();
        // Saved files carry no embedded thumbnail.
        EXPECT_FALSE(read.contains("ThumbnailLength")) << read.toStdString();
        // GPS data is present only when removing the location is off.
        EXPECT_EQ(read.contains("GPSLatitudeRef"), !c.removeLocation) << read.toStdString();
    }
}
