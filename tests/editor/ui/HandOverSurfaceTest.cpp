// The drawing-surface hand-over: full and reduced loads, the take-backs, the tool runner.

#include "HandOverFixture.h"
#include "editor/DrawingSurface.h"
#include "editor/PictureTransfer.h"

#include <QFile>
#include <stdexcept>

using namespace editortest;
using editor::DrawingSurface;
using editor::DrawingSurfaceHandOver;
using editor::HandOverStatus;
using editor::SurfaceSize;
using editor::ToolOutcome;

namespace {

// The surface is shared by each hand-over built in a test; its picture and result fields are what
// the tool works on.
class DrawingSurfaceTest : public HandOverFixture {
protected:
    // Opens a picture of the given size instead of the fixture's 40 x 30 one.
    void openPicture(int width, int height)
    {
        // Replaces the fixture's 40 x 30 picture with big.jpg at the given size.
        ASSERT_TRUE(session().openSinglePicture(makeSource("big.jpg", width, height, 2)).opened);
    }
    bool assignLeft() const
    {
        // The assign file may be left under either extension, depending on HighQuality.
        return QFile::exists(userFile("Assign.jpg")) || QFile::exists(userFile("Assign.bmp"));
    }
    DrawingSurface surface;
};

} // namespace

TEST(SurfaceSizeTest, LongerSideAndProportionalOtherSide)
{
    // The shorter side becomes shorter x longer / longest side, rounded and at least 1, e.g. 1600
    // x 1200 at 1000 gives 1200 x 1000 / 1600 = 750; a zero side gives an empty QSize.
    struct Case {
        QSize in;
        int longer;
        QSize out;
    } const cases[] = {
        {{1600, 1200}, 1000, {1000, 750}},
        {{1200, 1600}, 1000, {750, 1000}},
        {{400, 100}, 1000, {1000, 250}},    // small pictures grow to the surface size
        {{1234, 567}, 1000, {1000, 459}},   // 459.48
        {{2000, 1}, 1000, {1000, 1}},       // 0.5 rounds to 0: kept at 1
        {{300, 300}, 1000, {1000, 1000}},
        {{0, 10}, 1000, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::sizeWithLongerSide(c.in, c.longer), c.out) << c.in.width() << "x" << c.in.height();
}

TEST_F(DrawingSurfaceTest, FullLoadAndTakeBackRecordOneStepAndCommit)
{
    // Runs for both settings; resetUndo at the start of each pass lets each expect exactly one
    // step.
    for (const bool highQuality : {false, true}) {
        SCOPED_TRACE(highQuality);
        session().resetUndo();
        session().setHighQuality(highQuality);
        DrawingSurfaceHandOver handOver(session(), surface);
        ASSERT_TRUE(handOver.LoadDrawingSurface().done());
        const QString assign = userFile(highQuality ? "Assign.bmp" : "Assign.jpg");
        // The assign file's name and format follow HighQuality: BMP when on, JPEG when off.
        EXPECT_EQ(handOver.assignFile(), assign);
        EXPECT_EQ(editor::holdsBmp(assign), highQuality);
        EXPECT_EQ(surface.picture.size(), QSize(40, 30));
        // The result starts as a copy of the loaded picture, and a full load notes no size.
        EXPECT_EQ(surface.result, surface.picture);
        EXPECT_FALSE(handOver.notedSize().isValid());

        surface.result = solidPicture(40, 30, qRgb(250, 250, 0));
        // Taking back records one undo step and commits the result to both the view and the
        // working file.
        const auto result = handOver.TakeBackFromDrawingSurface();
        ASSERT_TRUE(result.done()) << result.error.toStdString();
        EXPECT_EQ(undoSteps(), 1);
        EXPECT_TRUE(session().modified());
        EXPECT_TRUE(allNear(session().workingPicture(), qRgb(250, 250, 0)));
        EXPECT_TRUE(allNear(imaging::loadPicture(session().workingFile()), qRgb(250, 250, 0)));
    }
}

TEST_F(DrawingSurfaceTest, ReducedSurfaceIsEnlargedBackToTheNotedSize)
{
    openPicture(1600, 1200);
    DrawingSurfaceHandOver handOver(session(), surface);
    // A reduced load shrinks 1600 x 1200 to longer side 1000, 1000 x 750, writes the assign file
    // at that size and notes the original size.
    ASSERT_TRUE(handOver.LoadDrawingSurfaceReduced().done());
    EXPECT_EQ(handOver.notedSize(), QSize(1600, 1200));
    EXPECT_EQ(surface.picture.size(), QSize(1000, 750));
    const imaging::PictureInfo assign = imaging::readPictureInfo(userFile("Assign.jpg"));
    EXPECT_EQ(QSize(assign.width, assign.height), QSize(1000, 750));

    // Enlarging uses the noted 1600 x 1200, both in the view and in the working file.
    const auto result = handOver.TakeBackEnlarged();
    ASSERT_TRUE(result.done()) << result.error.toStdString();
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(session().workingPicture().size(), QSize(1600, 1200));
    const imaging::PictureInfo work = imaging::readPictureInfo(session().workingFile());
    EXPECT_EQ(QSize(work.width, work.height), QSize(1600, 1200));
}

TEST_F(DrawingSurfaceTest, EnlargingKeepsTheExactNotedSizeWhereRoundingWouldLoseAPixel)
{
    openPicture(1234, 567);
    DrawingSurfaceHandOver handOver(session(), surface);
    ASSERT_TRUE(handOver.LoadDrawingSurfaceReduced().done());
    // 567 x 1000 / 1234 = 459.48 gives 459; scaling back by ratio, 459 x 1.234 = 566.4, would give
    // 566, so the exact noted 567 is used.
    EXPECT_EQ(surface.picture.size(), QSize(1000, 459));
    ASSERT_TRUE(handOver.TakeBackEnlarged().done());
    EXPECT_EQ(session().workingPicture().size(), QSize(1234, 567));
}

TEST_F(DrawingSurfaceTest, ASurfaceThatTurnedGetsTheNotedLongerSide)
{
    openPicture(1600, 1200);
    DrawingSurfaceHandOver handOver(session(), surface);
    ASSERT_TRUE(handOver.LoadDrawingSurfaceReduced().done());
    // The tool turned the surface to 750 x 1000; the noted longer side 1600 goes to the result's
    // longer side, giving 1200 x 1600.
    surface.result = solidPicture(750, 1000, qRgb(9, 9, 9));
    ASSERT_TRUE(handOver.TakeBackEnlarged().done());
    EXPECT_EQ(session().workingPicture().size(), QSize(1200, 1600));
}

TEST_F(DrawingSurfaceTest, HighQualityMeansNoReduction)
{
    openPicture(1600, 1200);
    // With HighQuality on the reduced load keeps full size and writes a BMP assign file.
    session().setHighQuality(true);
    DrawingSurfaceHandOver handOver(session(), surface);
    ASSERT_TRUE(handOver.LoadDrawingSurfaceReduced().done());
    EXPECT_EQ(surface.picture.size(), QSize(1600, 1200));
    EXPECT_TRUE(editor::holdsBmp(userFile("Assign.bmp")));
    ASSERT_TRUE(handOver.TakeBackEnlarged().done());
    EXPECT_EQ(session().workingPicture().size(), QSize(1600, 1200));
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(DrawingSurfaceTest, EffectImageIsTakenBack)
{
    DrawingSurfaceHandOver handOver(session(), surface);
    ASSERT_TRUE(handOver.LoadDrawingSurface().done());
    // The effect image replaces the picture at its own size, 10 x 20, with one undo step.
    ASSERT_TRUE(handOver.TakeBackFromEffectImage(solidPicture(10, 20, qRgb(0, 128, 255))).done());
    EXPECT_EQ(session().workingPicture().size(), QSize(10, 20));
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(DrawingSurfaceTest, ATakeBackThatCannotWriteKeepsItsUndoStepAndTheWorkingFile)
{
    DrawingSurfaceHandOver handOver(session(), surface);
    ASSERT_TRUE(handOver.LoadDrawingSurface().done());
    // With the assign files removed, a folder named Assign.jpg blocks the write; the take-back
    // fails, but its undo step is kept and the working file unchanged.
    handOver.removeAssignFiles();
    ASSERT_TRUE(QDir().mkpath(userFile("Assign.jpg")));
    const auto result = handOver.TakeBackFromDrawingSurface();
    EXPECT_EQ(result.status, HandOverStatus::Failed);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(workingFileUnchanged());
}

TEST_F(DrawingSurfaceTest, RunnerOkCancelAndThrowWithHighQualityOffDuringTheCall)
{
    // The runner switches HighQuality off during the call, so the assign file is a JPEG, and
    // switches it back on afterwards.
    session().setHighQuality(true);
    const auto okResult = editor::runDrawingSurfaceTool(
        session(), surface, SurfaceSize::Full, true, [&](DrawingSurfaceHandOver& handOver) {
            EXPECT_FALSE(session().highQuality());
            EXPECT_TRUE(QFile::exists(userFile("Assign.jpg")));
            handOver.surface().result = solidPicture(40, 30, qRgb(255, 0, 0));
            // The tool takes the result back itself and then returns Ok.
            handOver.TakeBackFromDrawingSurface();
            return ToolOutcome::Ok;
        });
    ASSERT_TRUE(okResult.done()) << okResult.error.toStdString();
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(session().highQuality());
    // Committed while HighQuality was off, so the working file is JPEG.
    EXPECT_FALSE(editor::holdsBmp(session().workingFile())); // committed while HighQuality was off
    EXPECT_FALSE(assignLeft());

    const QByteArray afterOk = fileBytes(session().workingFile());
    const auto cancelled = editor::runDrawingSurfaceTool(session(), surface, SurfaceSize::Reduced, true,
                                                         [](DrawingSurfaceHandOver&) { return ToolOutcome::Cancel; });
    EXPECT_EQ(cancelled.status, HandOverStatus::Cancelled);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(fileBytes(session().workingFile()), afterOk);
    EXPECT_TRUE(session().highQuality());
    EXPECT_FALSE(assignLeft());

    // The exception passes out of the runner; HighQuality is restored, assign files removed and
    // the step count stays 1.
    EXPECT_THROW(editor::runDrawingSurfaceTool(session(), surface, SurfaceSize::Full, true,
                                               [](DrawingSurfaceHandOver&) -> ToolOutcome {
                                                   throw std::runtime_error("tool failed");
                                               }),
                 std::runtime_error);
    EXPECT_TRUE(session().highQuality());
    EXPECT_FALSE(assignLeft());
    EXPECT_EQ(undoSteps(), 1);
}
