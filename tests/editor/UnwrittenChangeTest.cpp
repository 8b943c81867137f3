// A change whose working file cannot be written: kept in memory, reported with the folder and
// the system's reason, and never saved from the stale working file.

#include "EditorFixture.h"

#include "editor/EditorSession.h"
#include "editor/SeriesRun.h"
#include "editor/ToolHandOver.h"
#include "editor/WorkingFileWrite.h"
#include "imaging/Codecs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

using editor::ChangeStatus;
using namespace editortest;

class UnwrittenChange : public EditorFixture {
protected:
    // Working files fail with `error` while it is set; other writes go through.
    void useFailingDisk()
    {
        // The writer is installed on the session and reads error_ at every call. So every
        // working-file write fails while error_ is non-zero, and a test can clear it later to let
        // the writes through.
        session().setWorkingFileWriter([this](const imaging::Picture& p, const QString& path, bool bmp32) {
            if (error_ != 0)
                throw std::system_error(error_, std::generic_category());
            editor::defaultWorkingFileWriter()(p, path, bmp32);
        });
    }
    // Messages quote the folder in absolute form with native separators, so the expected text is
    // built the same way.
    QString workFolder() const { return QDir::toNativeSeparators(QDir(session_->workTempFolder()).absolutePath()); }

    int error_ = 0;
};

TEST(WriteFailureReason, TheSystemsReasonWithAFullDiskInWords)
{
    // strerror texts differ between platforms, so the expected reasons are taken from it rather
    // than written out.
    const std::string noSpace = std::strerror(ENOSPC);
    const std::string denied = std::strerror(EACCES);
    // Each case pairs a thrown exception with the reason the editor must give. ENOSPC becomes the
    // German full-disk phrase, and other system errors keep the system's text. An ImagingError
    // gives the text inside its parentheses, and a plain message loses its final full stop, e.g.
    // "broken pipe." gives "broken pipe".
    const struct {
        std::exception_ptr error;
        QString reason;
    } cases[] = {
        {std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category())), "die Festplatte ist voll"},
        {std::make_exception_ptr(std::system_error(EACCES, std::generic_category())), QString::fromStdString(denied)},
        // What the imaging component throws for a failed save.
        {std::make_exception_ptr(imaging::ImagingError("Cannot save picture '/w/a.jpg': writing failed (" + noSpace + ").")),
         "die Festplatte ist voll"},
        {std::make_exception_ptr(imaging::ImagingError("Cannot save picture '/w/a.jpg': the file cannot be written (" + denied + ").")),
         QString::fromStdString(denied)},
        {std::make_exception_ptr(std::runtime_error("broken pipe.")), "broken pipe"},
    };
    for (const auto& c : cases) {
        try {
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            EXPECT_EQ(editor::writeFailureReason(e), c.reason) << e.what();
        }
    }
}

TEST_F(UnwrittenChange, ARemovedWorkingFolderKeepsTheChangeUntilSavingCanWriteIt)
{
    ASSERT_TRUE(session().openSinglePicture(makeSource("a.bmp", 40, 30)).opened);
    const QString work = session().workTempFolder();
    // Without the working folder, the next write fails with ENOENT.
    ASSERT_TRUE(QDir(work).removeRecursively());

    const editor::ChangeResult turned = session().rotateWorkingPicture(editor::TurnRight);
    EXPECT_EQ(turned.status, ChangeStatus::Unwritten);
    EXPECT_TRUE(turned.message.contains(workFolder())) << turned.message.toStdString();
    EXPECT_TRUE(turned.message.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << turned.message.toStdString();
    // The turn from 40x30 to 30x40 stays in memory although its file was not written, and it still
    // counts as one undo step.
    EXPECT_EQ(session().workingPicture().size(), QSize(30, 40)) << "the change stays in memory";
    EXPECT_TRUE(session().hasUnwrittenChange());
    EXPECT_TRUE(session().modified());
    EXPECT_EQ(session().undoRing().count(), 1);

    const QString target = path("out/a.bmp");
    ASSERT_TRUE(QDir().mkpath(path("out")));
    // Saving from the stale working file would lose the turn, so the save throws and creates no
    // target.
    EXPECT_THROW(session().saveCurrentPicture(target), editor::UnwrittenChangeError);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(session().modified());

    // With the folder back, the save writes both the working file and the target, and both now
    // hold the turned picture.
    ASSERT_TRUE(QDir().mkpath(work));
    EXPECT_EQ(session().saveCurrentPicture(target), target);
    EXPECT_EQ(imaging::loadPicture(target).size(), QSize(30, 40));
    EXPECT_EQ(imaging::loadPicture(session().workingFile()).size(), QSize(30, 40));
    EXPECT_FALSE(session().hasUnwrittenChanges());
}

TEST_F(UnwrittenChange, AnotherEntryShowsTheKeptChangeAndTheSeriesSaveSkipsOnlyItsStaleFile)
{
    makeSource("a.bmp", 40, 30, 1);
    makeSource("b.bmp", 40, 30, 2);
    ASSERT_TRUE(session().readSeries(source_).opened);
    useFailingDisk();
    error_ = ENOSPC;
    const editor::ChangeResult change = session().rotateWorkingPicture(editor::TurnLeft);
    ASSERT_EQ(change.status, ChangeStatus::Unwritten);
    EXPECT_TRUE(change.message.contains("die Festplatte ist voll")) << change.message.toStdString();
    const imaging::Picture changed = session().workingPicture();

    // Switching away and back shows the kept change from memory.
    ASSERT_TRUE(session().selectEntry(1).shown);
    ASSERT_TRUE(session().selectEntry(0).shown);
    EXPECT_EQ(session().workingPicture(), changed) << "shown from memory, not from the stale file";

    // Only entry b is written. Entry a's working file is listed as failed, and its target is not
    // created.
    editor::SeriesSaveResult saved = session().saveSeries(path("out"));
    EXPECT_EQ(saved.written, 1);
    EXPECT_EQ(saved.failed, QStringList{session().entries()[0].workingFile});
    EXPECT_TRUE(saved.unwritten.contains("die Festplatte ist voll"));
    EXPECT_FALSE(QFileInfo::exists(path("out/a.bmp")));
    EXPECT_TRUE(session().modified());

    // Once writes succeed again, the second series save also writes a and clears the modified
    // mark.
    error_ = 0;
    saved = session().saveSeries(path("out"));
    EXPECT_TRUE(saved.failed.isEmpty());
    EXPECT_EQ(imaging::loadPicture(path("out/a.bmp")).size(), QSize(30, 40));
    EXPECT_FALSE(session().modified());
}

TEST_F(UnwrittenChange, ASeriesRunStopsAtTheFirstWorkingFileItCannotWrite)
{
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        makeSource(name);
    ASSERT_TRUE(session().readSeries(source_).opened);
    useFailingDisk();
    error_ = ENOSPC;
    for (const bool resize : {true, false}) {
        SCOPED_TRACE(resize);
        const editor::SeriesRunResult run =
            resize ? editor::runResizeSeries(session(), 20) : editor::runShadowSeries(session(), qRgb(0, 0, 255));
        // Both runs stop at the first entry: one entry visited, the run aborted, and the failure
        // listed under its display name.
        EXPECT_EQ(run.visited, 1);
        EXPECT_TRUE(run.aborted);
        EXPECT_EQ(run.failed, QStringList{"a.bmp"});
        EXPECT_TRUE(run.unwritten.contains("die Festplatte ist voll")) << run.unwritten.toStdString();
    }
}

TEST_F(UnwrittenChange, AToolsResultIsTakenIntoThePictureAndTheHandOverSaysItWasNotWritten)
{
    ASSERT_TRUE(session().openSinglePicture(makeSource("a.bmp", 40, 30)).opened);
    useFailingDisk();
    error_ = ENOSPC;
    const imaging::Picture result(20, 10, 24, qRgb(0, 0, 255));
    // The file tool hands back a 20x10 picture and the bitmap copy then a 10x20 one. Each records
    // its own step, hence two steps and a final size of 10x20.
    const editor::HandOverResult byFile = editor::runFileHandOver(
        session(), editor::FileTool::Frame,
        [&](const editor::FileHandOverCall&) { return editor::FileToolResult::ok(result); });
    const editor::HandOverResult byCopy =
        editor::runBitmapCopy(session(), [&](const imaging::Picture&, editor::BitmapCopyReturn& back) {
            back.recordUndoStep();
            back.setResult(imaging::Picture(10, 20, 24, qRgb(0, 255, 0)));
            return editor::ToolOutcome::Ok;
        });
    // Both hand-overs must report the same: picture taken in, undo step kept, and the full-disk
    // reason.
    for (const editor::HandOverResult& handOver : {byFile, byCopy}) {
        EXPECT_EQ(handOver.status, editor::HandOverStatus::Unwritten);
        EXPECT_TRUE(handOver.pictureChanged());
        EXPECT_TRUE(handOver.undoRecorded);
        EXPECT_TRUE(handOver.error.contains("die Festplatte ist voll")) << handOver.error.toStdString();
    }
    EXPECT_EQ(session().workingPicture().size(), QSize(10, 20));
    EXPECT_EQ(session().undoRing().count(), 2);
    EXPECT_TRUE(session().hasUnwrittenChange());
}

} // namespace
