/*
 * Exercises saving through an editor session that the fixture builds. A JPEG saved untouched is
 * copied byte for byte. Changing the save type renames the working file with a marker and decides
 * the written format. A series save asks a callback before it overwrites an existing file. A
 * failed save keeps the old target, and lossless sources come back pixel for pixel. Each test
 * opens pictures with openSinglePicture or readSeries, edits them with rotateWorkingPicture, and
 * then checks the written files, the modified flag and the remembered folders.
 */
#include "EditorFixture.h"

#include "TestSupport.h"
#include "editor/PictureTransfer.h"

#include <QFileInfo>

using namespace editortest;
using editor::OverwriteAnswer;

class Saving : public EditorFixture {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because path() builds on the folders it prepares. The
        // "out" folder is then made so that save targets have an existing folder.
        EditorFixture::SetUp();
        QDir().mkpath(path("out"));
    }
};

TEST_F(Saving, JpegSourceIsSavedByteForByteUntilEdited)
{
    QString source = testsupport::sampleOrFailure("digicam_corpus/Canon/PowerShot S40/IMG_0102.JPG");
    // A real camera file is preferred. When none is found the call yields an empty path, and a
    // generated JPEG takes its place.
    if (source.isEmpty())
        source = makeSource("camera.jpg", 64, 48);
    ASSERT_TRUE(session().openSinglePicture(source).opened);
    const QString proposed = session().proposedSaveName(path("out"));
    // The proposed name keeps the source's base name and ends in lower-case ".jpg", so
    // "IMG_0102.JPG" becomes "IMG_0102.jpg".
    EXPECT_EQ(QFileInfo(proposed).fileName(), QFileInfo(source).completeBaseName() + ".jpg");

    const QString written = session().saveCurrentPicture(proposed);
    EXPECT_EQ(fileBytes(written), fileBytes(source));
    // A save remembers the target folder for SaveOnePicture, so the "/docs" fallback is not
    // returned.
    EXPECT_EQ(session().startFolder(editor::FolderFile::SaveOnePicture, "/docs"), path("out"));
    EXPECT_EQ(session().recentEntries(editor::HistoryKind::Pictures).at(0).path, written);

    // Four right turns give the picture back, yet the file is now re-encoded.
    const imaging::Picture opened = session().workingPicture();
    for (int i = 0; i < 4; ++i)
        session().rotateWorkingPicture(editor::TurnRight);
    // The pixels are equal again after four turns, yet the session still counts itself as modified
    // because edits were made.
    EXPECT_TRUE(session().workingPicture() == opened);
    EXPECT_TRUE(session().modified());
    session().saveCurrentPicture(proposed);
    // This save re-encodes the working picture, so the bytes differ from the source while the
    // width stays the same.
    EXPECT_NE(fileBytes(written), fileBytes(source));
    EXPECT_EQ(imaging::readPictureInfo(written).width, opened.width());
    EXPECT_FALSE(session().modified());
}

TEST_F(Saving, ChangingTheTypeToBmpWritesABmpAndKeepsTheMarker)
{
    ASSERT_TRUE(session().openSinglePicture(makeSource("holiday.jpg")).opened);
    const QString before = session().workingFile();
    const QString changed = session().changeSaveType("bmp");
    // Only names change here. The working file becomes "holiday_bmp_ff.jpg" in the work folder
    // with the same bytes, and the entry is shown as "holiday.bmp".
    EXPECT_EQ(changed, session().workTempFolder() + "holiday_bmp_ff.jpg");
    EXPECT_EQ(session().workingFile(), changed);
    EXPECT_EQ(session().entries()[0].displayName, "holiday.bmp");
    EXPECT_EQ(fileBytes(changed), fileBytes(before));
    EXPECT_EQ(session().proposedSaveName(), "holiday.bmp");
    // An unknown type is refused with an empty string.
    EXPECT_EQ(session().changeSaveType(".xyz"), "");

    const QString target = path("out/holiday.jpg");
    // A ".jpg" target is redirected to ".bmp" to match the chosen type, and the file is really
    // written as BMP.
    EXPECT_EQ(session().saveTargetFor(target), path("out/holiday.bmp"));
    EXPECT_EQ(session().saveCurrentPicture(target), path("out/holiday.bmp"));
    EXPECT_EQ(imaging::detectFileFormat(path("out/holiday.bmp")), imaging::FileFormat::Bmp);

    // Later edits go to the marked working file.
    session().rotateWorkingPicture(editor::TurnMirrorHorizontal);
    // Edits after the type change keep writing to the marked name rather than falling back to the
    // old working file.
    EXPECT_EQ(session().workingFile(), changed);
    EXPECT_EQ(QFileInfo(session().entries()[0].workingFile).fileName(), "holiday_bmp_ff.jpg");
}

TEST_F(Saving, ChangingTheTypeNeverTakesTheWorkingFileOfAnotherEntry)
{
    // Both sources share the base name "a". The series lists "a.bmp" first, so the JPEG is entry
    // 1.
    writePicture(sourceFile("a.jpg"), imaging::Picture(8, 8, 24, qRgb(255, 0, 0)));
    writePicture(sourceFile("a.bmp"), imaging::Picture(8, 8, 24, qRgb(0, 0, 255)));
    session().readSeries(source_);
    ASSERT_EQ(session().entries()[1].displayName, "a.jpg");
    session().selectEntry(1);
    // The JPEG entry is named "a~2", which gives its marked working file a name that differs from
    // entry 0's. The pixel check then confirms entry 0 still holds the blue picture.
    EXPECT_EQ(session().changeSaveType(".bmp"), session().workTempFolder() + "a~2_bmp_ff.jpg");
    EXPECT_EQ(session().entries()[1].displayName, "a~2.bmp");
    const imaging::Picture other = imaging::loadPicture(session().entries()[0].workingFile);
    EXPECT_GE(pixelAt(other, 4, 4)[0], 250) << "a.bmp's working file is still blue";
}

TEST_F(Saving, SeriesAsksOncePerExistingFileUntilSaveAll)
{
    for (const char* name : {"a.jpg", "b.tif", "c.png", "d.gif"})
        makeSource(name, 20, 20, name[0] - 'a');
    session().readSeries(source_);
    ASSERT_EQ(session().entries().size(), 4u);
    // Something a tool left in the session folder is not part of the series.
    writePicture(session().workTempFolder() + "PrintImageEn.jpg", patternPicture(8, 8));

    struct Case {
        const char* name;
        QList<OverwriteAnswer> answers;
        int asked;
        int written;
        bool bUntouched;
    };
    // Three of the four targets already exist ("c.png" does not). Answers are used in the order of
    // the questions. "save each" asks three times and writes all four. "save all" at the first
    // question asks only once. "skip the second" leaves "b.tif" as "old" and writes three.
    const Case cases[] = {
        {"save each", {OverwriteAnswer::Save, OverwriteAnswer::Save, OverwriteAnswer::Save}, 3, 4, false},
        {"save all at the first", {OverwriteAnswer::SaveAllFromNowOn}, 1, 4, false},
        {"skip the second", {OverwriteAnswer::Save, OverwriteAnswer::Skip, OverwriteAnswer::Save}, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = path(QString("out-") + c.name) + '/';
        for (const char* existing : {"a.jpg", "b.tif", "d.gif"})
            writeBytes(out + existing, "old");
        QStringList asked;
        const auto result = session().saveSeries(out, [&](const QString& target) {
            asked << target;
            // value() returns Save once the list of answers runs out.
            return c.answers.value(asked.size() - 1, OverwriteAnswer::Save);
        });
        EXPECT_EQ(asked.size(), c.asked);
        EXPECT_EQ(asked.first(), out + "a.jpg");
        EXPECT_EQ(result.written, c.written);
        EXPECT_EQ(fileBytes(out + "b.tif") == "old", c.bUntouched);
        EXPECT_EQ(imaging::detectFileFormat(out + "c.png"), imaging::FileFormat::Png);
        EXPECT_EQ(imaging::detectFileFormat(out + "d.gif"), imaging::FileFormat::Gif);
        // The extra file in the session folder must not be copied to the output, so only the four
        // entries appear.
        EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 4) << "only the list's pictures";
        // The series folder is remembered as an absolute path, without the trailing slash.
        EXPECT_EQ(session().startFolder(editor::FolderFile::SaveSeries, {}), QDir(out).absolutePath());
    }
    // After a series save the last entry is current and nothing counts as modified.
    EXPECT_EQ(session().currentIndex(), 3);
    EXPECT_FALSE(session().modified());
}

TEST_F(Saving, AFailedSaveLeavesTheOldFileAndReportsTheFailure)
{
    ASSERT_TRUE(session().openSinglePicture(makeSource("scan.tif")).opened);
    writeBytes(path("out/scan.tif"), "the user's old file");
    session().rotateWorkingPicture(editor::Turn180);
    // The working file is damaged behind the editor's back.
    writeBytes(session().workingFile(), "garbage");
    // The working file now holds garbage after the edit, so re-encoding it has to throw.
    EXPECT_ANY_THROW(session().saveCurrentPicture(path("out/scan.tif")));
    EXPECT_EQ(fileBytes(path("out/scan.tif")), "the user's old file");
    EXPECT_TRUE(session().modified());
    // Hidden files are counted too, so no partly written temporary file may remain next to the old
    // target.
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A series save does not throw on this failure. It collects it in failed and leaves the target
    // and the modified flag as they were.
    const auto series = session().saveSeries(path("out"), [](const QString&) { return OverwriteAnswer::Save; });
    EXPECT_EQ(series.failed.size(), 1);
    EXPECT_EQ(fileBytes(path("out/scan.tif")), "the user's old file");
    EXPECT_TRUE(session().modified());

    QFile::remove(session().workingFile());
    // A working file that is missing also makes the save throw.
    EXPECT_ANY_THROW(session().saveCurrentPicture(path("out/scan.tif")));
}

TEST_F(Saving, HighQualityWorkingFilesHoldBmpAndStillShowThumbnailAndSave)
{
    ASSERT_TRUE(session().openSinglePicture(makeSource("portrait.jpg", 30, 40)).opened);
    session().setHighQuality(true);
    // In high quality the turned working file keeps its ".jpg" name but holds 32-bit BMP data.
    session().rotateWorkingPicture(editor::TurnLeft);
    const QString working = session().workingFile();
    EXPECT_TRUE(working.endsWith("portrait.jpg"));
    EXPECT_TRUE(editor::holdsBmp(working));
    EXPECT_EQ(imaging::readPictureInfo(working).bitsPerPixel, 32);
    const imaging::Picture turned = session().workingPicture();

    EXPECT_TRUE(session().showWorkingFile(working, true).shown);
    // Reading the BMP back gives exactly the pixels that were shown before.
    EXPECT_TRUE(session().workingPicture() == turned); // a BMP keeps every pixel
    const imaging::Picture thumb = imaging::loadPicture(session().entries()[0].thumbnail);
    // The turned picture is 40x30, and its thumbnail here is 100x75, which keeps the 4:3 shape.
    EXPECT_EQ(thumb.size(), QSize(100, 75));

    const QString written = session().saveCurrentPicture(path("out/portrait.jpg"));
    EXPECT_EQ(imaging::detectFileFormat(written), imaging::FileFormat::Jpeg);
    // The saved file is a real JPEG again, 40 wide after the left turn of the 30x40 source.
    EXPECT_EQ(imaging::readPictureInfo(written).width, 40);
}

// Lossless sources keep every pixel from opening to saving: unchanged, after changes that lose
// nothing (four turns), in high editing quality and in an untouched series save.
TEST_F(Saving, LosslessSourcesComeBackPixelForPixel)
{
    const char* names[] = {"a.png", "b.bmp", "c.tif", "d.gif"};
    for (const char* name : names)
        makeSource(name, 45, 33, name[0] - 'a');
    // Both sides are read at 24 bits, so the source's own depth does not affect the comparison.
    auto sameAsSource = [&](const QString& written, const char* name) {
        EXPECT_TRUE(imaging::loadPicture(written, 24) == imaging::loadPicture(sourceFile(name), 24))
            << written.toStdString();
    };
    for (const bool highQuality : {false, true}) {
        SCOPED_TRACE(highQuality ? "high quality" : "normal quality");
        const QString out = path(highQuality ? "out/high/" : "out/normal/");
        QDir().mkpath(out);
        for (const char* name : names) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(session().openSinglePicture(sourceFile(name)).opened);
            session().setHighQuality(highQuality);
            // Lossless sources get a BMP working file in either quality setting.
            EXPECT_TRUE(editor::holdsBmp(session().workingFile()));
            sameAsSource(session().saveCurrentPicture(out + name), name);
            for (int i = 0; i < 4; ++i)
                session().rotateWorkingPicture(editor::TurnRight);
            sameAsSource(session().saveCurrentPicture(out + QString("turned-") + name), name);
        }
    }
    session().readSeries(source_);
    ASSERT_EQ(session().entries().size(), 4u);
    const QString series = path("out/series") + '/';
    QDir().mkpath(series);
    // No callback is passed, and the fresh folder holds no files that could be overwritten.
    EXPECT_EQ(session().saveSeries(series).written, 4);
    for (const char* name : names)
        sameAsSource(series + name, name);
}

TEST_F(Saving, RealLosslessFilesSavedUnchangedAreIdentical)
{
    // This needs the sample folder of real files.
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    for (const char* relative : {"imageio-test_images/chelsea.png", "digicam_corpus/Sony/FD92/DSC03925.TIF",
                                 "digicam_corpus/Sony/FD200/DCIM/100MSDCF/CLP00002.GIF",
                                 "digicam_corpus/Sony/FD71/Untitled/MVC-004S.BMP"}) {
        SCOPED_TRACE(relative);
        const QString source = testsupport::sampleOrFailure(relative);
        ASSERT_FALSE(source.isEmpty());
        ASSERT_TRUE(session().openSinglePicture(source).opened);
        // The target is a folder, and the written file takes the source's base name inside it.
        const QString written = session().saveCurrentPicture(path("out"));
        EXPECT_EQ(QFileInfo(written).completeBaseName(), QFileInfo(source).completeBaseName());
        EXPECT_TRUE(imaging::loadPicture(written, 24) == imaging::loadPicture(source, 24));
    }
}
