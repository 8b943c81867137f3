/*
 * Tests how the editor session reads a folder as a series or one picture at a time. They check
 * which files are imported or skipped, the working-file and thumbnail names each entry gets, the
 * sort order, aborting part way, and what an empty or wholly unreadable folder leaves of the
 * current state. They also cover names that differ only in case and PNG transparency. Each test
 * starts from the fixture's source folder, with an "out" folder ready for saves.
 */
#include "EditorFixture.h"

#include "editor/WorkingFileNames.h"

#include <QFileInfo>

using namespace editortest;
using editor::OverwriteAnswer;

namespace {

// Collects the display names in list order, so a whole listing can be compared with one
// QStringList.
QStringList displayNames(const editor::EditorSession& session)
{
    QStringList names;
    for (const auto& entry : session.entries())
        names << entry.displayName;
    return names;
}

} // namespace

class OpenSeries : public EditorFixture {
protected:
    // The save tests write into path("out"), so the folder must exist before any of them runs.
    void SetUp() override
    {
        EditorFixture::SetUp();
        QDir().mkpath(path("out"));
    }
};

TEST_F(OpenSeries, ReadsEveryFormatAndSkipsUnreadableFiles)
{
    makeSource("a.jpg", 40, 30, 1);
    makeSource("b.JPEG", 30, 40, 2);
    makeSource("c.TIF", 20, 20, 3);
    makeSource("d.png", 24, 16, 4);
    makeSource("e.bmp", 16, 24, 5);
    makeSource("f.gif", 20, 10, 6);
    const QByteArray jpeg = fileBytes(sourceFile("a.jpg"));
    // Half of a valid JPEG, so the file has a proper header but is cut off partway through the
    // picture data.
    writeBytes(sourceFile("g-truncated.jpg"), jpeg.left(jpeg.size() / 2));
    writeBytes(sourceFile("h-empty.jpg"), QByteArray());
    writeBytes(sourceFile("i-text.png"), "this is not a picture");
    writeBytes(sourceFile("j-text.tif"), "II*\0garbage");
    // readme.txt is not counted at all. k.jpg.txt is counted but never imported. Together with the
    // six good files and four broken ones, that gives 6 + 4 + 1 = 11.
    writeBytes(sourceFile("readme.txt"), "not counted");
    writeBytes(sourceFile("k.jpg.txt"), "counted, never imported");

    QList<int> done;
    int count = 0;
    // The progress callback receives (done, count, name). Each call's done value is recorded, and
    // count keeps the last total seen.
    const auto result = session().readSeries(source_, [&](int d, int c, const QString&) {
        done << d;
        count = c;
    });
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.aborted);
    // Only the four broken picture files count as skipped. k.jpg.txt is part of the total of 11
    // but is not skipped.
    EXPECT_EQ(result.skipped, 4);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(done.size(), 11);
    EXPECT_EQ(done.last(), 11);
    // Display names have their extensions lowered ("b.JPEG" becomes "b.jpeg", "c.TIF" becomes
    // "c.tif"), and entries keep the folder's order.
    EXPECT_EQ(displayNames(session()), (QStringList{"a.jpg", "b.jpeg", "c.tif", "d.png", "e.bmp", "f.gif"}));

    // Working files carry the markers; the first entry is selected and shown.
    const QString work = session().workTempFolder();
    // A non-JPEG source gets a marker in its working name: "c.TIF" becomes "c_tif_ff.jpg". A JPEG
    // such as "a.jpg" keeps its own name, as the next lines show.
    EXPECT_EQ(session().entries()[2].workingFile, work + "c_tif_ff.jpg");
    EXPECT_EQ(session().currentIndex(), 0);
    EXPECT_EQ(session().workingFile(), work + "a.jpg");
    EXPECT_EQ(session().workingPicture().size(), QSize(40, 30));
    EXPECT_FALSE(session().modified());
    EXPECT_EQ(session().pictureCount(), 0);
    // Nothing of the unreadable files is left behind.
    EXPECT_FALSE(QFileInfo::exists(work + "g-truncated.jpg"));
    EXPECT_FALSE(QFileInfo::exists(work + "i-text_png_ff.jpg"));

    // Each entry's thumbnail exists, is at most 100 pixels and is what its text points at.
    const QStringList texts = session().entryTexts();
    const QStringList lines = session().moduleLines();
    ASSERT_EQ(texts.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const auto& entry = session().entries()[i];
        SCOPED_TRACE(entry.displayName.toStdString());
        // The thumbnail name is the thumb folder, then "_THUMB_1", then the working file's name,
        // for example "_THUMB_1c_tif_ff.jpg".
        EXPECT_EQ(entry.thumbnail, session().thumbFolder() + "_THUMB_1" + QFileInfo(entry.workingFile).fileName());
        // entryTexts wraps the thumbnail in an IMG tag followed by the display name. moduleLines
        // joins the same two values with '|'.
        EXPECT_EQ(texts[i], "<IMG src=\"file://" + entry.thumbnail + "\" align=\"top\">" + entry.displayName);
        EXPECT_EQ(lines[i], entry.thumbnail + '|' + entry.displayName);
        const imaging::Picture thumb = imaging::loadPicture(entry.thumbnail);
        // The longer side is exactly 100, so small sources are enlarged: the 40x30 one gives a
        // thumbnail 100 pixels wide.
        EXPECT_EQ(std::max(thumb.width(), thumb.height()), 100);
    }
    // Reading a series records the folder's absolute path at the top of the Series history.
    EXPECT_EQ(session().recentEntries(editor::HistoryKind::Series).at(0).path, QDir(source_).absolutePath());
    EXPECT_FALSE(session().firstStartPending());
}

TEST_F(OpenSeries, ListsInTheOrderAFileManagerShows)
{
    for (const char* name : {"Samsung.jpg", "chelsea.jpg", "IMG_10.jpg", "IMG_2.jpg"})
        makeSource(name, 8, 6);
    ASSERT_TRUE(session().readSeries(source_).opened);
    // Order ignores letter case and compares numbers by value, so "IMG_2" comes before "IMG_10".
    EXPECT_EQ(displayNames(session()), (QStringList{"chelsea.jpg", "IMG_2.jpg", "IMG_10.jpg", "Samsung.jpg"}));
}

TEST_F(OpenSeries, AbortKeepsWhatWasReadAndAnEmptyFolderChangesNothing)
{
    for (int i = 0; i < 5; ++i)
        makeSource(QString("p%1.jpg").arg(i), 20, 20, i);
    int asked = 0;
    // No progress callback is passed. The abort check returns true on its second call, and the two
    // pictures read by then are kept.
    auto result = session().readSeries(source_, {}, [&] { return ++asked == 2; });
    EXPECT_TRUE(result.aborted);
    EXPECT_EQ(displayNames(session()), (QStringList{"p0.jpg", "p1.jpg"}));
    EXPECT_EQ(session().currentIndex(), 0);
    // Nothing of the pictures not read stays behind: no working file, no thumbnail.
    for (const QString& folder : {session().workTempFolder(), session().thumbFolder()})
        for (const QString& file : QDir(folder).entryList(QDir::Files))
            EXPECT_FALSE(file.contains("p2") || file.contains("p3") || file.contains("p4")) << file.toStdString();

    // Turning the picture makes the session modified and undoable, so the next lines can show that
    // reading an empty folder keeps that state.
    session().rotateWorkingPicture(editor::TurnRight);
    const QString before = session().workingFile();
    QDir().mkpath(path("empty"));
    writeBytes(path("empty/readme.txt"), "no pictures");
    // The only file in the folder is readme.txt, so the folder holds no pictures and nothing of
    // the open session is replaced.
    result = session().readSeries(path("empty"));
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(session().entries().size(), 2u);
    EXPECT_EQ(session().workingFile(), before);
    EXPECT_TRUE(session().modified());
    EXPECT_TRUE(session().canUndo());
    EXPECT_TRUE(QFileInfo::exists(before));

    // Only unreadable pictures: the editor is left empty, not pointing at deleted files.
    writeBytes(path("broken/a.jpg"), "not a picture");
    // Unlike the empty folder, this folder's single picture is refused, so the old list is dropped
    // and nothing takes its place.
    result = session().readSeries(path("broken"));
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.skipped, 1);
    EXPECT_TRUE(session().entries().empty());
    EXPECT_TRUE(session().workingPicture().isNull());
    // With no picture loaded, committing reports Nothing instead of touching a working file.
    EXPECT_EQ(session().commitWorkingPicture().status, editor::ChangeStatus::Nothing);
}

TEST_F(OpenSeries, NamesDifferingOnlyInCaseGetWorkingFilesOfTheirOwn)
{
    // The four files form two pairs whose names differ only in case, each in its own colour. The
    // colours let the saved files be matched to their sources.
    writePicture(sourceFile("a.tif"), imaging::Picture(20, 20, 24, qRgb(255, 0, 0)));
    writePicture(sourceFile("a.TIF"), imaging::Picture(20, 20, 24, qRgb(0, 0, 255)));
    writePicture(sourceFile("b.jpg"), imaging::Picture(20, 20, 24, qRgb(0, 255, 0)));
    writePicture(sourceFile("b.JPG"), imaging::Picture(20, 20, 24, qRgb(255, 255, 0)));
    const auto result = session().readSeries(source_);
    ASSERT_EQ(session().entries().size(), 4u);
    ASSERT_EQ(result.renamed.size(), 2u);

    // Whichever comes second in the folder is the one renamed; both are reported.
    const QStringList names = displayNames(session());
    // A set is used because the order in which the folder lists the pair members is not fixed.
    const QSet<QString> shown(names.begin(), names.end());
    // The second member of a clashing pair gets "~2" before its extension.
    EXPECT_TRUE(shown.contains("a.tif") && shown.contains("a~2.tif"));
    EXPECT_TRUE(shown.contains("b.jpg") && shown.contains("b~2.jpg"));
    for (const auto& renamed : result.renamed)
        EXPECT_TRUE(renamed.displayName == "a~2.tif" || renamed.displayName == "b~2.jpg");

    // Saving writes each under its own name, with its own colour.
    const auto saved = session().saveSeries(path("out"));
    EXPECT_EQ(saved.written, 4);
    for (const auto& entry : session().entries()) {
        const QString target = path("out/") + entry.displayName;
        ASSERT_TRUE(QFileInfo::exists(target)) << target.toStdString();
        // Colours are compared at one pixel with a tolerance of 4, which allows for the JPEG round
        // trip.
        const auto sourceColour = pixelAt(imaging::loadPicture(entry.sourcePath), 10, 10);
        const auto savedColour = pixelAt(imaging::loadPicture(target), 10, 10);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(savedColour[c], sourceColour[c], 4) << target.toStdString();
    }
}

TEST_F(OpenSeries, OpeningOnePictureReplacesTheListAndRefusesUnreadableFiles)
{
    makeSource("one.jpg", 20, 20, 1);
    makeSource("two.TIFF", 30, 20, 2);
    // The result is not checked here; the size assertion below confirms that both pictures were
    // read.
    session().readSeries(source_);
    ASSERT_EQ(session().entries().size(), 2u);

    // Opening one picture replaces the two-entry series, and the working file of one.jpg is
    // removed.
    auto result = session().openSinglePicture(sourceFile("two.TIFF"));
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.fromProtectedFolder);
    ASSERT_EQ(session().entries().size(), 1u);
    EXPECT_EQ(session().entries()[0].displayName, "two.tiff");
    EXPECT_EQ(session().workingFile(), session().workTempFolder() + "two_tiff_ff.jpg");
    EXPECT_FALSE(QFileInfo::exists(session().workTempFolder() + "one.jpg"));
    // The Pictures history keeps the source path exactly as it was given, including the upper-case
    // extension.
    EXPECT_EQ(session().recentEntries(editor::HistoryKind::Pictures).at(0).path, sourceFile("two.TIFF"));

    // A damaged file costs nothing of what is open.
    writeBytes(sourceFile("broken.jpg"), fileBytes(sourceFile("one.jpg")).left(200));
    result = session().openSinglePicture(sourceFile("broken.jpg"));
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(session().entries().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(session().workingFile()));

    // Opening from the session's own folder is allowed but reported.
    result = session().openSinglePicture(session().workingFile());
    EXPECT_TRUE(result.opened);
    EXPECT_TRUE(result.fromProtectedFolder);
}

TEST_F(OpenSeries, PngTransparencyTurnsWhiteAndSavesBackAsPng)
{
    // A 20x10 picture that is fully transparent. Bytes are in B, G, R, A order, so p[2] = 200 with
    // p[3] = 255 paints the left ten columns opaque red.
    imaging::Picture picture(20, 10, 32, qRgba(0, 0, 0, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            uchar* p = picture.scanLine(y) + 4 * x;
            p[0] = 0; p[1] = 0; p[2] = 200; p[3] = 255; // opaque red on the left half
        }
    imaging::savePng(picture, sourceFile("logo.png"));
    ASSERT_TRUE(session().openSinglePicture(sourceFile("logo.png")).opened);
    EXPECT_EQ(session().workingFile(), session().workTempFolder() + "logo_png_ff.jpg");
    const imaging::Picture working = imaging::loadPicture(session().workingFile());
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(pixelAt(working, 16, 5)[c], 250);
    // pixelAt returns [b, g, r], so index 0 is blue (10 or below) and index 2 is red (190 or
    // above).
    EXPECT_LE(pixelAt(working, 3, 5)[0], 10);
    EXPECT_GE(pixelAt(working, 3, 5)[2], 190);

    // proposedSaveName() gives the source's name, "logo.png", so the picture is written back as
    // PNG rather than as its .jpg working file.
    const QString written = session().saveCurrentPicture(path("out/") + session().proposedSaveName());
    EXPECT_EQ(written, path("out/logo.png"));
    EXPECT_EQ(imaging::detectFileFormat(written), imaging::FileFormat::Png);
    // A successful save clears the modified flag.
    EXPECT_FALSE(session().modified());
}
