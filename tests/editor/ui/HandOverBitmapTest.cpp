// The bitmap copy: the tool's undo step and result take effect only on OK.

#include "HandOverFixture.h"
#include "editor/ToolHandOver.h"

#include <stdexcept>

using namespace editortest;
using editor::BitmapCopyReturn;
using editor::HandOverStatus;
using editor::ToolOutcome;

namespace {
// Fixture for the bitmap-copy hand-over, where the tool gets the picture in memory and answers
// through a BitmapCopyReturn.
class BitmapCopyTest : public HandOverFixture {};
const QRgb kResultColour = qRgb(30, 90, 250);
} // namespace

TEST_F(BitmapCopyTest, OkRecordsTheToolsUndoStepAndCommitsItsResult)
{
    // Snapshot of the picture before the call: the tool's copy must equal it, and undoing the
    // committed step must bring it back.
    const imaging::Picture opened = session().workingPicture();
    const auto result = editor::runBitmapCopy(session(), [&](const imaging::Picture& copy, BitmapCopyReturn& back) {
        EXPECT_EQ(copy, opened);
        // The tool asks for its undo step before returning Ok, so the result reports it as
        // recorded and the session holds exactly one step.
        back.recordUndoStep();
        back.setResult(solidPicture(8, 6, kResultColour));
        return ToolOutcome::Ok;
    });
    ASSERT_TRUE(result.done()) << result.error.toStdString();
    EXPECT_TRUE(result.undoRecorded);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(session().modified());
    // Reading the working file from disk shows the 8 x 6 result was written, not only held in
    // memory.
    EXPECT_EQ(imaging::loadPicture(session().workingFile()).size(), QSize(8, 6));
    ASSERT_TRUE(session().undoLastStep().written());
    EXPECT_EQ(session().workingPicture(), opened);
}

TEST_F(BitmapCopyTest, CancelDropsWhatTheToolAskedFor)
{
    const auto result = editor::runBitmapCopy(session(), [](const imaging::Picture&, BitmapCopyReturn& back) {
        back.recordUndoStep();
        back.setResult(solidPicture(8, 6, kResultColour));
        // The step and the result were both asked for, yet Cancel drops them: no step, the working
        // file unchanged and the picture still the fixture's 40 x 30.
        return ToolOutcome::Cancel;
    });
    EXPECT_EQ(result.status, HandOverStatus::Cancelled);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_FALSE(session().modified());
    EXPECT_TRUE(workingFileUnchanged());
    EXPECT_EQ(session().workingPicture().size(), QSize(40, 30));
}

TEST_F(BitmapCopyTest, UnderSuppressUndoTwoToolsMakeNoStepOfTheirOwn)
{
    // The step pushed by hand before suppressing undo stands for the whole operation; neither
    // tool's recordUndoStep adds one, so the count stays 1.
    session().pushUndoStep(); // the composite operation's one step
    session().setSuppressUndo(true);
    for (int i = 0; i < 2; ++i) {
        const auto result = editor::runBitmapCopy(session(), [](const imaging::Picture& copy, BitmapCopyReturn& back) {
            back.recordUndoStep();
            // Each run narrows the picture by one column, 40 -> 39 -> 38, so the final 38 x 30
            // shows the second run worked on the first run's committed result.
            back.setResult(solidPicture(copy.width() - 1, copy.height(), kResultColour));
            return ToolOutcome::Ok;
        });
        ASSERT_TRUE(result.done());
        EXPECT_FALSE(result.undoRecorded);
    }
    session().setSuppressUndo(false);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(session().workingPicture().size(), QSize(38, 30));
}

TEST_F(BitmapCopyTest, AThrowingToolLeavesEverythingAsItWas)
{
    // The tool's exception leaves runBitmapCopy unchanged; the undo step it had asked for is not
    // kept and the working file is not touched.
    EXPECT_THROW(editor::runBitmapCopy(session(),
                                       [](const imaging::Picture&, BitmapCopyReturn& back) -> ToolOutcome {
                                           back.recordUndoStep();
                                           throw std::runtime_error("tool failed");
                                       }),
                 std::runtime_error);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_TRUE(workingFileUnchanged());
}
