/*
 * Tests the crop frame's geometry under dragging, turning and aspect locks. It also covers the
 * perspective quad's corner moves, cutting a picture to a frame, and the picture undo stack's
 * limit. Each CropFrame test sets the bounds first, then a rect, ratio or angle. It drives a drag
 * as beginDrag followed by dragTo calls, with endDrag in some tests, and checks rect, size,
 * corners or grip positions after each step.
 */
#include "widgets/CropGeometry.h"
#include "widgets/PictureUndoStack.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

using widgets::CropFrame;
using widgets::CropGrip;

// Tolerance for bounds and minimum-size checks on computed, non-integer coordinates.
constexpr double kTight = 1e-6;

// True when every corner of the frame, turned or not, lies within 0..width and 0..height of the
// bounds, allowing kTight for rounding.
bool insideBounds(const CropFrame& f)
{
    for (const QPointF& c : f.corners())
        if (c.x() < -kTight || c.y() < -kTight || c.x() > f.bounds().width() + kTight || c.y() > f.bounds().height() + kTight)
            return false;
    return true;
}

// Each drag case starts from the same frame: 600 x 400 bounds, then the ratio lock, then a 150 x
// 100 rect near the middle.
CropFrame lockedFrame(double ratio)
{
    CropFrame f;
    f.setBounds({600, 400});
    f.setAspectRatio(ratio);
    f.setRect(QRectF(200, 150, 150, 100));
    return f;
}

// Maps each grip to the one across the frame. Left, and any other value such as Inside or Outside,
// falls to Right.
CropGrip opposite(CropGrip g)
{
    switch (g) {
    case CropGrip::TopLeft: return CropGrip::BottomRight;
    case CropGrip::Top: return CropGrip::Bottom;
    case CropGrip::TopRight: return CropGrip::BottomLeft;
    case CropGrip::Right: return CropGrip::Left;
    case CropGrip::BottomRight: return CropGrip::TopLeft;
    case CropGrip::Bottom: return CropGrip::Top;
    case CropGrip::BottomLeft: return CropGrip::TopRight;
    default: return CropGrip::Right;
    }
}

TEST(CropFrame, AspectLockHoldsAndTheOppositeGripStaysWhileEveryGripIsDragged)
{
    const CropGrip grips[] = {CropGrip::TopLeft, CropGrip::Top, CropGrip::TopRight, CropGrip::Right,
                              CropGrip::BottomRight, CropGrip::Bottom, CropGrip::BottomLeft, CropGrip::Left};
    // Small moves, moves inward, and moves far past the picture's edge.
    const QPointF moves[] = {{17, 9}, {-23, -31}, {40, -12}, {-500, 700}, {900, 900}, {-900, -900}};
    // A ratio of 2/3 is taller than the starting 150 x 100 frame and 16/9 is wider, so both
    // directions of lock are covered.
    for (double ratio : {1.5, 2.0 / 3.0, 16.0 / 9.0}) {
        for (CropGrip g : grips) {
            for (QPointF move : moves) {
                CropFrame f = lockedFrame(ratio);
                // Recorded before the drag so the checks below can compare the grip across from g
                // with where it started.
                const QPointF fixed = f.gripPosition(opposite(g));
                const QPointF start = f.gripPosition(g);
                f.beginDrag(g, start, true);
                f.dragTo(start + move);
                f.endDrag();
                const std::string what = "ratio " + std::to_string(ratio) + " grip " + std::to_string(int(g))
                                         + " move " + std::to_string(move.x()) + "," + std::to_string(move.y());
                // The ratio must hold to 1e-9 even when the bounds or the minimum side cut the
                // drag short.
                EXPECT_NEAR(f.size().width() / f.size().height(), ratio, 1e-9) << what;
                EXPECT_GE(f.size().width(), CropFrame::kDefaultMinimumSide - kTight) << what;
                EXPECT_GE(f.size().height(), CropFrame::kDefaultMinimumSide - kTight) << what;
                EXPECT_TRUE(insideBounds(f)) << what;
                // The fixed corner stays a corner (opposite, or another one when the drag
                // crossed over it); the fixed side's middle stays a side middle.
                const bool corner = g == CropGrip::TopLeft || g == CropGrip::TopRight
                                    || g == CropGrip::BottomRight || g == CropGrip::BottomLeft;
                // After a corner drag crosses the fixed corner and the frame flips, the fixed
                // point may sit at any of the four corners. For a side grip it is looked for only
                // at g or its opposite.
                const std::vector<CropGrip> candidates = corner
                    ? std::vector<CropGrip>{CropGrip::TopLeft, CropGrip::TopRight, CropGrip::BottomRight, CropGrip::BottomLeft}
                    : std::vector<CropGrip>{g, opposite(g)};
                bool kept = false;
                for (CropGrip c : candidates) {
                    const QPointF at = f.gripPosition(c);
                    kept = kept || std::hypot(at.x() - fixed.x(), at.y() - fixed.y()) < 1e-6;
                }
                EXPECT_TRUE(kept) << what;
                // Moves that stay on the grip's own side keep the opposite grip exactly.
                if (std::abs(move.x()) < 100) {
                    const QPointF now = f.gripPosition(opposite(g));
                    EXPECT_LT(std::hypot(now.x() - fixed.x(), now.y() - fixed.y()), 1e-6) << what;
                }
            }
        }
    }
}

TEST(CropFrame, FreeSideGripChangesOneSideOnly)
{
    CropFrame f;
    f.setBounds({600, 400});
    f.setRect(QRectF(100, 100, 200, 100));
    // With no ratio lock the Right grip moves only x, so the pointer's y of 180 is ignored.
    f.beginDrag(CropGrip::Right, f.gripPosition(CropGrip::Right), true);
    f.dragTo({350, 180});
    EXPECT_EQ(f.rect(), QRectF(100, 100, 250, 100));
    f.dragTo({700, 0}); // held at the picture's edge
    // The right edge stops at the bounds' width of 600, giving a width of 600 - 100 = 500.
    EXPECT_EQ(f.rect(), QRectF(100, 100, 500, 100));
    f.dragTo({101, 0}); // not below the minimum
    EXPECT_EQ(f.rect(), QRectF(100, 100, CropFrame::kDefaultMinimumSide, 100));
    f.dragTo({40, 0}); // across the fixed side: the frame flips over
    // Once the pointer at 40 crosses the left side at 100, it becomes the new left edge and the
    // old left side becomes the right edge, giving a width of 100 - 40 = 60.
    EXPECT_EQ(f.rect(), QRectF(40, 100, 60, 100));
}

TEST(CropFrame, NewFrameFollowsThePointerAndTheLock)
{
    CropFrame f;
    f.setBounds({600, 400});
    f.setAspectRatio(2.0);
    EXPECT_TRUE(f.isEmpty());
    f.beginDrag(CropGrip::Outside, {300, 200}, true); // no frame yet: a new one, even with rotation on
    f.dragTo({200, 180});                              // up and left; width leads
    // From the anchor (300, 200) the pointer went 100 left and 20 up. At ratio 2 the width leads,
    // giving 100 x 50 spreading up and left, with its top at 200 - 50 = 150.
    EXPECT_EQ(f.rect(), QRectF(200, 150, 100, 50));
    f.dragTo({100, 390}); // height leads (190 -> 380 wide), held by the left edge at 300 wide
    // The pointer at (100, 390) is 200 across and 190 down from the anchor. Height leads, asking
    // for 380 wide, but only 300 lies between the anchor and the left edge, so the frame is 300 x
    // 150 below y 200.
    EXPECT_EQ(f.rect(), QRectF(0, 200, 300, 150));
}

TEST(CropFrame, DraggingOutsideTurnsAboutTheCentre)
{
    CropFrame f;
    f.setBounds({600, 400});
    f.setRect(QRectF(250, 175, 100, 50));
    // (500, 200) lies outside the frame, and with rotation allowed the drag from there turns the
    // frame.
    f.beginDrag(f.hitTest({500, 200}, 4), {500, 200}, true);
    ASSERT_TRUE(f.turning());
    f.dragTo({300, 400}); // the pointer swept a quarter turn clockwise about (300, 200)
    EXPECT_NEAR(f.angle(), 90.0, 1e-9);
    EXPECT_EQ(f.centre(), QPointF(300, 200));
    EXPECT_NEAR(f.size().width(), 100.0, kTight);
    const imaging::Quad c = f.corners();
    // Turned 90° about (300, 200), the top-left corner (250, 175), at offset (-50, -25) from the
    // centre, moves to offset (25, -50), which is (325, 150).
    EXPECT_NEAR(c[0].x(), 325.0, 1e-9); // top-left went to the right
    EXPECT_NEAR(c[0].y(), 150.0, 1e-9);

    // A frame filling the picture shrinks about its centre, keeping its ratio, to stay inside.
    f.setRect(QRectF(0, 0, 600, 400));
    f.beginDrag(CropGrip::Outside, {700, 200}, true);
    // The pointer at (700, 200) is 400 right of the centre, so moving it down by 400 tan 10°
    // sweeps exactly 10° about (300, 200).
    f.dragTo({700, 200 + 400 * std::tan(10 * M_PI / 180)});
    EXPECT_NEAR(f.angle(), 10.0, 1e-9);
    EXPECT_NEAR(f.size().width() / f.size().height(), 1.5, 1e-9);
    EXPECT_LT(f.size().width(), 600.0);
    EXPECT_TRUE(insideBounds(f));
    f.dragTo({700, 200}); // turning back gives the whole frame back
    // Back at 0° the frame is the full 600 again, so the shrink needed at 10° did not stick.
    EXPECT_NEAR(f.size().width(), 600.0, 1e-9);

    // With rotation off the same drag draws a new frame.
    f.beginDrag(CropGrip::Outside, {10, 10}, false);
    f.dragTo({60, 50});
    EXPECT_EQ(f.angle(), 0.0);
    EXPECT_EQ(f.rect(), QRectF(10, 10, 50, 40));
}

TEST(CropFrame, TurnedFrameResizesInsideThePicture)
{
    CropFrame f;
    f.setBounds({600, 400});
    f.setAspectRatio(1.5);
    // A 150 x 100 frame centred on (300, 200), turned 20° before the drag starts.
    f.setRect(QRectF(225, 150, 150, 100));
    f.setAngle(20);
    const QPointF fixed = f.gripPosition(CropGrip::TopLeft);
    f.beginDrag(CropGrip::BottomRight, f.gripPosition(CropGrip::BottomRight), true);
    // Dragging the bottom-right grip far past the picture must grow the turned frame only until it
    // meets the bounds. The ratio and the top-left corner must stay as they were.
    f.dragTo({900, 900});
    EXPECT_TRUE(insideBounds(f));
    EXPECT_NEAR(f.size().width() / f.size().height(), 1.5, 1e-9);
    EXPECT_NEAR(f.gripPosition(CropGrip::TopLeft).x(), fixed.x(), 1e-6);
    EXPECT_NEAR(f.gripPosition(CropGrip::TopLeft).y(), fixed.y(), 1e-6);
    EXPECT_GT(f.size().width(), 150.0);
}

TEST(CropFrame, MovingStaysInsideAndHitTestFindsGrips)
{
    CropFrame f;
    f.setBounds({600, 400});
    f.setRect(QRectF(100, 100, 200, 100));
    EXPECT_EQ(f.hitTest({100, 100}, 5), CropGrip::TopLeft);
    // (203, 197) is within 5 of the bottom edge at y 200 but far from any corner, so the side grip
    // is found.
    EXPECT_EQ(f.hitTest({203, 197}, 5), CropGrip::Bottom);
    EXPECT_EQ(f.hitTest({150, 150}, 5), CropGrip::Inside);
    EXPECT_EQ(f.hitTest({50, 50}, 5), CropGrip::Outside);
    f.beginDrag(CropGrip::Inside, {150, 150}, true);
    // The frame stays 200 x 100 and is pushed against the right and top edges: x = 600 - 200 =
    // 400, y = 0.
    f.dragTo({1000, -1000});
    EXPECT_EQ(f.rect(), QRectF(400, 0, 200, 100));
    // The move follows the pointer's offset from where the drag began at (150, 150). The offset
    // (+10, +20) puts the frame at (110, 120), so the earlier clamp did not shift that starting
    // point.
    f.dragTo({160, 170});
    EXPECT_EQ(f.rect(), QRectF(110, 120, 200, 100));
}

TEST(CropFrame, NewRatioApplesToTheFrameAboutItsCentre)
{
    CropFrame f;
    f.setBounds({600, 400});
    f.setRect(QRectF(0, 0, 600, 400));
    f.setAspectRatio(1.0 / 3.0); // 600 x 1800 would not fit: shrinks about the centre
    EXPECT_NEAR(f.size().width() / f.size().height(), 1.0 / 3.0, 1e-9);
    EXPECT_TRUE(insideBounds(f));
    EXPECT_EQ(f.centre(), QPointF(300, 200));
}

TEST(PerspectiveQuad, CornersMoveInsideThePictureAndStayConvex)
{
    widgets::PerspectiveQuad q;
    // After reset, corner 1 lies at the picture's top-right, (300, 0).
    q.reset({300, 200});
    EXPECT_EQ(q.cornerAt({297, 4}, 6), 1);
    EXPECT_EQ(q.cornerAt({150, 100}, 6), -1);
    // A point outside the picture is clamped rather than refused: x -50 becomes 0 and moveCorner
    // still returns true.
    EXPECT_TRUE(q.moveCorner(0, {-50, 20}));
    EXPECT_EQ(q.corners()[0], QPointF(0, 20));
    EXPECT_FALSE(q.moveCorner(0, {290, 190})); // past the opposite corner: crossed quad
    EXPECT_EQ(q.corners()[0], QPointF(0, 20));
    EXPECT_FALSE(q.moveCorner(4, {10, 10}));
}

TEST(CropCutToFrame, UprightFrameCutsWholePixelsAndTurnedFrameResamples)
{
    imaging::Picture p(100, 80, 24, qRgb(1, 2, 3));
    CropFrame f;
    f.setBounds({100, 80});
    // A frame with bounds but no rect is empty, and cutting to it throws.
    EXPECT_THROW(widgets::cutToFrame(p, f), imaging::ImagingError);
    f.setRect(QRectF(10.4, 20.6, 30.2, 9.8));
    // The upright cut rounds each edge to the nearest pixel. Horizontally 10.4 becomes 10 and 40.6
    // becomes 41, giving 31 wide. Vertically 20.6 becomes 21 and 30.4 becomes 30, giving 9 high.
    EXPECT_EQ(widgets::cutToFrame(p, f).size(), QSize(31, 9)); // edges 10 .. 41, 21 .. 30
    f.setAngle(15);
    // Turned 15°, the result takes the frame's own size, 30.2 x 9.8, rounded to 30 x 10.
    EXPECT_EQ(widgets::cutToFrame(p, f).size(), QSize(30, 10));
}

TEST(PictureUndoStack, KeepsAtMostItsLimit)
{
    // With limit 1, pushing b drops a. The one pop gives b, and a second pop returns a null
    // picture.
    widgets::PictureUndoStack stack(1);
    const imaging::Picture a(2, 2, 24, qRgb(1, 1, 1)), b(3, 3, 24, qRgb(2, 2, 2));
    stack.push(a);
    stack.push(b);
    EXPECT_EQ(stack.size(), 1);
    EXPECT_EQ(stack.pop(), b);
    EXPECT_FALSE(stack.canUndo());
    EXPECT_TRUE(stack.pop().isNull());
    // A limit of 0 keeps nothing.
    widgets::PictureUndoStack none(0);
    none.push(a);
    EXPECT_FALSE(none.canUndo());
    widgets::PictureUndoStack three(3);
    three.push(a);
    three.push(b);
    three.push(a);
    // Lowering the limit to 2 drops the oldest of the three entries, the first a. Pops then come
    // newest first: a, then b.
    three.setLimit(2);
    EXPECT_EQ(three.pop(), a);
    EXPECT_EQ(three.pop(), b);
    EXPECT_FALSE(three.canUndo());
}

} // namespace
