/*
 * Checks how the editor makes thumbnails and names JPEG formats, and that reading a file's details
 * never opens a pipe. The pure rules are tested as tables first: the decode denominator from the
 * file size, and a longer side of 100. The file test then rebuilds the expected thumbnail with the
 * same imaging calls and compares encoded bytes, so any change of scale, size or quality shows up.
 */
#include "EditorFixture.h"

#include "editor/SourceFileInfo.h"
#include "editor/Thumbnails.h"
#include "editor/Exif.h"
#include "imaging/Geometry.h"

#include <QTemporaryDir>
#include <sys/stat.h>

using namespace editortest;

TEST(Thumbnails, ScaleBySizeAndLongerSide)
{
    // Each pair is a byte count and the decode denominator it must give. The limits sit at 80, 150
    // and 300 KiB, so 80*1024-1 still decodes at 1 and 80*1024 at 2, and every size from 300 KiB
    // up stays at 8.
    const std::pair<qint64, int> scales[] = {
        {0, 1}, {80 * 1024 - 1, 1}, {80 * 1024, 2}, {150 * 1024 - 1, 2},
        {150 * 1024, 4}, {300 * 1024 - 1, 4}, {300 * 1024, 8}, {40'000'000, 8},
    };
    for (const auto& [bytes, denominator] : scales)
        EXPECT_EQ(editor::thumbnailDenominatorForSize(bytes), denominator) << bytes;

    // Each pair maps a source size to a thumbnail size. The longer side becomes 100 and the other
    // is scaled and rounded, e.g. 150x100 gives 100 x 66.7, so 67. Smaller pictures are enlarged
    // (50x50 becomes 100x100), and a side never drops below 1.
    const std::pair<QSize, QSize> sizes[] = {
        {{4000, 3000}, {100, 75}}, {{3000, 4000}, {75, 100}}, {{150, 100}, {100, 67}},
        {{100, 250}, {40, 100}}, {{1000, 1}, {100, 1}}, {{50, 50}, {100, 100}},
        {{200, 1}, {100, 1}}, {{800, 4}, {100, 1}},  // 0.5 rounds to even 0, kept at 1
    };
    for (const auto& [in, out] : sizes)
        EXPECT_EQ(editor::thumbnailSizeFor(in.width(), in.height()), out) << in.width() << "x" << in.height();
}

class ThumbnailFiles : public EditorFixture {};

// The thumbnail is exactly what the rule gives: decode at the scale for the file's size,
// resample to 100 on the longer side, JPEG quality 85.
TEST_F(ThumbnailFiles, JpegWorkingFilesAreDecodedAtTheScaleForTheirSize)
{
    struct Case {
        const char* name;
        imaging::Picture picture;
        int denominator;
    };
    const Case cases[] = {
        {"small.jpg", patternPicture(120, 90), 1},
        {"noisy.jpg", noisePicture(640, 480), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.name);
        writePicture(file, c.picture);
        // Guards the case table: if the encoded file's size crossed a limit, the case would test
        // another denominator than the one written here.
        ASSERT_EQ(editor::thumbnailDenominatorForSize(QFileInfo(file).size()), c.denominator);
        editor::makeThumbnail(file, path("thumb.jpg"), true);
        // The expected picture goes through the same steps as the thumbnail. Both cases are 4:3,
        // so the resample target is 100x75.
        imaging::Picture expected = imaging::loadPictureScaled(file, c.denominator);
        imaging::sizePicture(expected, 100, 75, imaging::SizeResample);
        EXPECT_EQ(fileBytes(path("thumb.jpg")), imaging::encodeJpeg(expected, 85));
    }
    // Without force an existing thumbnail is kept.
    writeBytes(path("thumb.jpg"), "kept");
    editor::makeThumbnail(path("small.jpg"), path("thumb.jpg"), false);
    EXPECT_EQ(fileBytes(path("thumb.jpg")), "kept");
    // A missing source must throw even when force is set.
    EXPECT_ANY_THROW(editor::makeThumbnail(path("missing.jpg"), path("thumb.jpg"), true));
}

TEST(SourceFileInfo, JpegFormatNamesFollowCameraDataAndSubsampling)
{
    const imaging::Picture picture = patternPicture(32, 16);
    const QByteArray full = imaging::encodeJpeg(picture, 94);     // no subsampling
    QByteArray quarter = imaging::encodeJpeg(picture, 75);        // luma sampled 2x2
    // The SOF0 marker starts the JPEG frame header, and the byte 11 past it is the first
    // component's sampling factor. 0x22 means 2 across and 2 down, and 0x21 means 2 across and 1
    // down, so patching that one byte gives a 4:2:2 variant without encoding again.
    const qsizetype frame = quarter.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    ASSERT_EQ(uchar(quarter[frame + 11]), 0x22);
    QByteArray half = quarter;
    half[frame + 11] = char(0x21);

    EXPECT_EQ(editor::jpegFormatNameFor(full, false), "Jpeg File Interchange Format");
    EXPECT_EQ(editor::jpegFormatNameFor(full, true), "Jpeg File Interchange Format");
    EXPECT_EQ(editor::jpegFormatNameFor(quarter, false), "JPEG  4:1:1");
    EXPECT_EQ(editor::jpegFormatNameFor(quarter, true), "JPEG 4:1:1 compressed Exif file");
    EXPECT_EQ(editor::jpegFormatNameFor(half, false), "JPEG  4:2:2");
    EXPECT_EQ(editor::jpegFormatNameFor(half, true), "JPEG 4:2:2 compressed Exif file");
    // Cut inside the frame header, before the sampling byte, the name falls back to the JFIF one
    // even when camera data is claimed.
    EXPECT_EQ(editor::jpegFormatNameFor(quarter.left(frame + 8), true), "Jpeg File Interchange Format");
    EXPECT_EQ(editor::formatNameForCode(17), "TIF Format with LZW compression");
    EXPECT_EQ(editor::formatNameForCode(4), "NOT SUPPORTED");
}

TEST(SourceFileInfo, APipeNamedLikeAPictureIsNeverOpened)
{
    // Opening a pipe for reading waits for a writer: the hover panel would freeze.
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const editor::SourceFileInfo info = editor::sourceFileInfo(pipe);
    EXPECT_FALSE(info.hasCamera);
    EXPECT_TRUE(info.formatLine.isEmpty());
    TExif exif;
    exif.ReadFromFile(pipe);
    EXPECT_FALSE(exif.Found);
}
