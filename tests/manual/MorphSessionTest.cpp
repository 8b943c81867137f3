// The morphing window's session: strokes, the repeat, strength, undo and reset.

#include "fx/FxTestPictures.h"
#include "manual/MorphSession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using fx::MorphButton;
using fx::MorphTool;
using manual::MorphSession;

// A 16-pixel brush at full pressure; other values, such as parameter, keep their defaults.
fx::MorphBrushParameters brushOf(MorphTool tool)
{
    fx::MorphBrushParameters brush;
    brush.tool = tool;
    brush.size = 16;
    brush.pressure = 100;
    return brush;
}

TEST(MorphSessionTest, WarpFollowsTheMotionOnlyAndHoldingStillChangesNothing)
{
    const imaging::Picture picture = fxtest::testPicture(40, 30);
    MorphSession session(picture);
    session.setBrush(brushOf(MorphTool::Warp));
    session.press(MorphButton::Left, {20, 15});
    // Warp has no repeat, so repeat() returns an empty rectangle.
    EXPECT_TRUE(session.repeat().isEmpty()) << "no repeat for Warp";
    session.move({20, 15});
    EXPECT_EQ(session.result(), picture) << "no motion, no change";

    session.move({24, 15});
    session.release();
    EXPECT_NE(session.result(), picture);
    // Drag average: (4 + 0) / 2 pixels, times the weight near the square's centre (0.9).
    EXPECT_NEAR(session.map().at(24, 15).x / 65536.0, -1.81, 0.01);
    // A horizontal drag leaves the vertical part at zero.
    EXPECT_EQ(session.map().at(24, 15).y, 0);
    EXPECT_TRUE(session.canUndo());
}

TEST(MorphSessionTest, RepeatAppliesAgainAtTheLastSpotAndUndoTakesBackTheWholeStroke)
{
    const imaging::Picture picture = fxtest::testPicture(150, 100);
    MorphSession session(picture);
    fx::MorphBrushParameters brush = brushOf(MorphTool::Twirl);
    brush.parameter = 100;
    session.setBrush(brush);
    session.press(MorphButton::Right, {70, 50});
    EXPECT_EQ(session.map().at(73, 50), fx::FixedVector{}) << "a press alone changes nothing";
    const QRect first = session.move({70, 50});
    // The returned square is the brush size, 16, centred on the spot: 70 - 8 = 62 and 50 - 8 = 42.
    EXPECT_EQ(first, QRect(62, 42, 16, 16));
    const fx::FixedVector once = session.map().at(73, 50);
    EXPECT_EQ(session.repeat(), first);
    // repeat() applies the twirl again at the last spot and returns the same square.
    EXPECT_NE(session.map().at(73, 50), once) << "the twirl goes on while the button is held";
    // The square here reaches past the 150 by 100 picture, and the later full undo must restore it
    // too.
    session.move({140, 95}); // a square over the corner of the picture
    session.release();
    EXPECT_TRUE(session.repeat().isEmpty()) << "nothing once let go";

    session.press(MorphButton::Left, {10, 10});
    session.move({10, 10});
    session.release();
    // Undo returns the rectangle of the last stroke and takes back only that stroke, so (10, 10)
    // clears while the twirl stays.
    EXPECT_NE(session.undo(), QRect());
    EXPECT_EQ(session.map().at(10, 10), fx::FixedVector{});
    EXPECT_NE(session.map().at(73, 50), fx::FixedVector{});
    session.undo();
    EXPECT_FALSE(session.canUndo());
    // The second undo removes the whole first stroke, including the repeat and the square over the
    // corner.
    EXPECT_EQ(session.result(), picture) << "every cell of the first stroke is back";

    session.press(MorphButton::Left, {70, 50});
    session.repeat();
    session.release();
    session.setScalePercent(0);
    EXPECT_EQ(session.result(), picture) << "strength 0 shows the picture";
    session.setScalePercent(100);
    // The map survives strength 0, so setting 100 shows the stroke again.
    EXPECT_NE(session.result(), picture);
    // reset restores the picture, sets strength back to 100 and empties the undo history.
    session.reset();
    EXPECT_EQ(session.result(), picture);
    EXPECT_EQ(session.scalePercent(), 100);
    EXPECT_FALSE(session.canUndo());
}

TEST(MorphSessionTest, NegativeStrengthReversesTheDisplacement)
{
    const imaging::Picture picture = fxtest::testPicture(60, 40);
    MorphSession session(picture);
    session.setBrush(brushOf(MorphTool::Warp));
    session.press(MorphButton::Left, {30, 20});
    session.move({36, 20});
    session.release();
    const fx::FixedVector v = session.map().at(36, 20);
    // A 6-pixel drag must give more than one pixel of displacement, so the reversed lookup lands
    // on another column.
    ASSERT_LT(v.x, -65536);
    session.setScalePercent(-100);
    const auto argb = [](const imaging::Picture& p, int x, int y) {
        // Reads the four bytes at pixel x as one quint32, so both pictures are compared as 32-bit
        // pixels.
        return reinterpret_cast<const quint32*>(p.scanLine(y))[x];
    };
    // With strength -100 the vector flips, so the destination at 36 reads the source at 36 minus
    // the stored x. A stored -2.5 pixels gives 36 + 3 = 39.
    const int from = 36 + int(std::lround(-double(v.x) / 65536.0));
    EXPECT_EQ(argb(session.destination(), 36, 20), argb(fx::morphSource(picture), from, 20));
}

} // namespace
