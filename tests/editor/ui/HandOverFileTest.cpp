// The file hand-over: names and formats per tool, OK/Cancel, clean-up, HighQuality, failures.

#include "HandOverFixture.h"
#include "editor/HandOverFiles.h"
#include "editor/PictureTransfer.h"
#include "editor/ToolHandOver.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

using namespace editortest;
using editor::FileHandOverCall;
using editor::FileTool;
using editor::FileToolResult;
using editor::HandOverStatus;

namespace {

// One row per tool and HighQuality setting: the setting before the call and what the hand-over
// must look like during and after it.
struct ToolCase {
    FileTool tool;
    bool highQuality;
    const char* fileName;      // the hand-over file during the call
    bool bmp;                  // it holds a BMP (32 bits) rather than a JPEG
    bool highQualityDuring;    // HighQuality while the tool runs
    // Whether the hand-over file is still in UserDataFolder after the call; only the Crop rows set
    // it.
    bool keptAfterwards;
};

// Morph and ExpertFunctions stay JPEG even with HighQuality on; Airbrush and PictureInPicture are
// BMP either way; PictureInPicture and ExpertFunctions run with HighQuality switched off even when
// it was on.
const ToolCase kToolCases[] = {
    {FileTool::Crop, false, "Assign.jpg", false, false, true},
    {FileTool::Crop, true, "Assign.bmp", true, true, true},
    {FileTool::Frame, false, "rahmen.jpg", false, false, false},
    {FileTool::Frame, true, "rahmen.bmp", true, true, false},
    {FileTool::Morph, false, "Morph.jpg", false, false, false},
    {FileTool::Morph, true, "Morph.jpg", false, true, false},
    {FileTool::Airbrush, false, "airbrush.bmp", true, false, false},
    {FileTool::Airbrush, true, "airbrush.bmp", true, true, false},
    {FileTool::PictureInPicture, false, "gr32.bmp", true, false, false},
    {FileTool::PictureInPicture, true, "gr32.bmp", true, false, false},
    {FileTool::Masks, false, "gr32.jpg", false, false, false},
    {FileTool::Masks, true, "gr32.bmp", true, true, false},
    {FileTool::ExpertFunctions, false, "Assign.jpg", false, false, false},
    {FileTool::ExpertFunctions, true, "Assign.jpg", false, false, false},
};

// Value-parametrised over kToolCases, so each test below runs once per row.
class FileHandOverTools : public HandOverFixture, public ::testing::WithParamInterface<ToolCase> {};

// Every file the call may have left in UserDataFolder.
QStringList handOverFilesIn(const QString& folder)
{
    // The patterns cover every fileName in the table, so a file left behind by any tool is caught.
    return QDir(folder).entryList({"Assign.*", "rahmen.*", "Morph.*", "airbrush.*", "gr32.*"}, QDir::Files);
}

} // namespace

TEST_P(FileHandOverTools, OkHandsTheFileOverAndCommitsTheResultWithOneUndoStep)
{
    const ToolCase c = GetParam();
    session().setHighQuality(c.highQuality);
    const QRgb resultColour = qRgb(200, 30, 60);
    bool ran = false;

    const auto result = editor::runFileHandOver(session(), c.tool, [&](const FileHandOverCall& call) {
        ran = true;
        EXPECT_EQ(call.path, userFile(c.fileName));
        // The session's flag and the flag passed in the call must both match the row's
        // highQualityDuring.
        EXPECT_EQ(session().highQuality(), c.highQualityDuring);
        EXPECT_EQ(call.highQuality, c.highQualityDuring);
        EXPECT_EQ(editor::holdsBmp(call.path), c.bmp);
        const imaging::PictureInfo info = imaging::readPictureInfo(call.path);
        // The file holds the fixture's opened 40 x 30 picture at full size, in both formats.
        EXPECT_EQ(QSize(info.width, info.height), QSize(40, 30));
        if (c.bmp)
            EXPECT_EQ(info.bitsPerPixel, 32);
        // The tool returns its result in memory; 20 x 10 differs from 40 x 30, so the size checks
        // below prove the result replaced the picture.
        return FileToolResult::ok(solidPicture(20, 10, resultColour));
    });

    ASSERT_TRUE(ran);
    EXPECT_EQ(result.status, HandOverStatus::Done) << result.error.toStdString();
    EXPECT_TRUE(result.undoRecorded);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(session().modified());
    // HighQuality is back to its value from before the call, even for rows that switched it off
    // while the tool ran.
    EXPECT_EQ(session().highQuality(), c.highQuality);
    EXPECT_EQ(session().workingPicture().size(), QSize(20, 10));
    EXPECT_TRUE(allNear(session().workingPicture(), resultColour));
    // The commit wrote the result; HighQuality off during the call means a JPEG working file.
    EXPECT_EQ(imaging::loadPicture(session().workingFile()).size(), QSize(20, 10));
    // The working file's format follows HighQuality during the call, not the setting restored
    // afterwards.
    EXPECT_EQ(editor::holdsBmp(session().workingFile()), c.highQualityDuring);
    // Crop rows expect their own file and nothing else; every other row expects none.
    const QStringList left = handOverFilesIn(userData_);
    if (c.keptAfterwards)
        EXPECT_EQ(left, QStringList{c.fileName});
    else
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

TEST_P(FileHandOverTools, CancelChangesNothingAndStillCleansUp)
{
    const ToolCase c = GetParam();
    session().setHighQuality(c.highQuality);
    const auto result = editor::runFileHandOver(session(), c.tool, [&](const FileHandOverCall& call) {
        // A tool that wrote into the file and then was cancelled.
        imaging::savePicture(solidPicture(5, 5, qRgb(0, 0, 0)), call.path, imaging::SaveBmp, 24, 4);
        FileToolResult r = FileToolResult::cancel();
        r.picture = solidPicture(5, 5, qRgb(0, 0, 0));
        return r;
    });
    EXPECT_EQ(result.status, HandOverStatus::Cancelled);
    EXPECT_FALSE(result.undoRecorded);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_FALSE(session().modified());
    EXPECT_TRUE(workingFileUnchanged());
    EXPECT_EQ(session().workingPicture().size(), QSize(40, 30));
    EXPECT_EQ(session().highQuality(), c.highQuality);
    // Clean-up on Cancel follows the same keptAfterwards rule as on OK.
    EXPECT_EQ(handOverFilesIn(userData_).isEmpty(), !c.keptAfterwards);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, FileHandOverTools, ::testing::ValuesIn(kToolCases),
                         [](const ::testing::TestParamInfo<ToolCase>& info) {
                             // Crop and ExpertFunctions both use Assign.jpg without HighQuality,
                             // so the tool's enum value is appended to keep test names unique.
                             std::string name = QString::fromUtf8(info.param.fileName).remove('.').toStdString();
                             return name + (info.param.highQuality ? "_HighQuality" : "_Normal") + "_"
                                 + std::to_string(int(info.param.tool));
                         });

class FileHandOverTest : public HandOverFixture {};

TEST_F(FileHandOverTest, AToolThatWritesItsResultIntoTheFileIsLoadedFromThere)
{
    const QRgb colour = qRgb(10, 220, 40);
    const auto result = editor::runFileHandOver(session(), FileTool::Crop, [&](const FileHandOverCall& call) {
        // Crop keeps a JPEG name but may write any format we read.
        imaging::savePicture(solidPicture(12, 8, colour), call.path, imaging::SaveBmp, 24, 4);
        // ok() without a picture: the session loads the result from the hand-over file.
        return FileToolResult::ok();
    });
    ASSERT_TRUE(result.done()) << result.error.toStdString();
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(session().workingPicture().size(), QSize(12, 8));
    // Tolerance 0 is possible because the result went through lossless BMP.
    EXPECT_TRUE(allNear(session().workingPicture(), colour, 0));
    // The undo step holds the picture as it was before.
    ASSERT_TRUE(session().undoLastStep().written());
    EXPECT_EQ(session().workingPicture().size(), QSize(40, 30));
}

TEST_F(FileHandOverTest, HighQualityIsRestoredAndTheFileRemovedWhenTheToolThrows)
{
    session().setHighQuality(true);
    EXPECT_THROW(editor::runFileHandOver(session(), FileTool::PictureInPicture,
                                         [](const FileHandOverCall&) -> FileToolResult {
                                             throw std::runtime_error("tool failed");
                                         }),
                 std::runtime_error);
    // HighQuality is back on although PictureInPicture runs with it off, and gr32.bmp is removed
    // even though the call ended by exception.
    EXPECT_TRUE(session().highQuality());
    EXPECT_FALSE(QFile::exists(userFile("gr32.bmp")));
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_TRUE(workingFileUnchanged());
}

TEST_F(FileHandOverTest, AFileThatCannotBeWrittenEndsTheCommandBeforeTheToolRuns)
{
    // A folder where the hand-over file should go: it cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(userFile("rahmen.jpg")));
    bool ran = false;
    // Writing the hand-over file fails first, so the tool never runs and no undo step is recorded.
    const auto result = editor::runFileHandOver(session(), FileTool::Frame, [&](const FileHandOverCall&) {
        ran = true;
        return FileToolResult::ok();
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(result.status, HandOverStatus::Failed);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_TRUE(workingFileUnchanged());
}

TEST_F(FileHandOverTest, AnUnreadableResultFailsWithTheUndoStepKeptAndTheWorkingFileUntouched)
{
    const auto result = editor::runFileHandOver(session(), FileTool::Airbrush, [](const FileHandOverCall& call) {
        // The file carries the .bmp name but its bytes cannot be read as a picture.
        editor::writeFileAtomically(call.path, QByteArray("BM not really a bitmap"));
        return FileToolResult::ok();
    });
    EXPECT_EQ(result.status, HandOverStatus::Failed);
    // The error names the hand-over file.
    EXPECT_TRUE(result.error.contains("airbrush.bmp")) << result.error.toStdString();
    // The undo step was recorded before loading failed and stays; the working file is untouched
    // and the hand-over file is still removed.
    EXPECT_TRUE(result.undoRecorded);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(workingFileUnchanged());
    EXPECT_EQ(session().workingPicture().size(), QSize(40, 30));
    EXPECT_FALSE(QFile::exists(userFile("airbrush.bmp")));
}

TEST_F(FileHandOverTest, ExpertResultAsNewPictureIsListedWithoutAnUndoStep)
{
    session().setHighQuality(true);
    const auto result = editor::runFileHandOver(session(), FileTool::ExpertFunctions, [](const FileHandOverCall&) {
        FileToolResult r = FileToolResult::ok(solidPicture(16, 16, qRgb(1, 2, 3)));
        // asNewPicture adds the result as a second entry, which becomes current (index 1), with no
        // undo step on the first picture.
        r.asNewPicture = true;
        return r;
    });
    ASSERT_TRUE(result.done()) << result.error.toStdString();
    ASSERT_EQ(session().entries().size(), 2u);
    EXPECT_EQ(session().currentIndex(), 1);
    EXPECT_EQ(session().workingPicture().size(), QSize(16, 16));
    EXPECT_EQ(undoSteps(), 0);
    // HighQuality stays on though ExpertFunctions runs with it off.
    EXPECT_TRUE(session().highQuality());
    // The first picture's working file is as it was.
    EXPECT_EQ(fileBytes(session().entries()[0].workingFile), openedBytes());
}

TEST_F(FileHandOverTest, NoPictureNoHandOver)
{
    // A session in its own folder with no picture opened; the hand-over fails before calling the
    // tool.
    editor::EditorSession empty(path("other") + '/');
    bool ran = false;
    const auto result = editor::runFileHandOver(empty, FileTool::Morph, [&](const FileHandOverCall&) {
        ran = true;
        return FileToolResult::ok();
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(result.status, HandOverStatus::Failed);
}
