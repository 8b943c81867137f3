// The layered view's picture: objects copied from the selection, stacking, merging and undo.

#include "widgets/LayeredPicture.h"

#include <gtest/gtest.h>

namespace {

// A 300 x 200 blue picture with a red 50 x 40 block at (30, 20). Each pixel is stored as blue,
// green, red bytes, which pixel() reads back into a QRgb.
imaging::Picture twoColours()
{
    imaging::Picture p(300, 200, 24, qRgb(0, 0, 200));
    for (int y = 20; y < 60; ++y)
        for (int x = 30; x < 80; ++x) {
            uchar* q = p.scanLine(y) + 3 * x;
            q[0] = 0; q[1] = 0; q[2] = 250; // red block
        }
    return p;
}

QRgb pixel(const imaging::Picture& p, int x, int y)
{
    const uchar* q = p.scanLine(y) + 3 * x;
    return qRgb(q[2], q[1], q[0]);
}

} // namespace

TEST(LayeredPicture, CopiedObjectLiesOffsetAndMergesIn)
{
    widgets::LayeredPicture view;
    view.setBackground(twoColours());
    // With nothing selected no layer is made and 0 is returned. In layerAt, 0 stands for the
    // background and objects are numbered from 1.
    EXPECT_EQ(view.copySelectionToLayer(), 0); // nothing selected

    view.mask().selectRectangle(QRect(30, 20, 50, 40), 255);
    ASSERT_EQ(view.copySelectionToLayer(), 1);
    // Copying clears the selection and places the copy 100 right and 100 down of the selected
    // rectangle, so (30, 20) becomes (130, 120).
    EXPECT_FALSE(view.mask().hasSelection());
    EXPECT_EQ(view.layer(1).frame, QRectF(130, 120, 50, 40));
    EXPECT_EQ(view.layerAt(QPointF(150, 140)), 1);
    EXPECT_EQ(view.layerAt(QPointF(50, 40)), 0);

    const imaging::Picture merged = view.merged();
    EXPECT_EQ(pixel(merged, 150, 140), qRgb(250, 0, 0)); // the copy
    EXPECT_EQ(pixel(merged, 50, 40), qRgb(250, 0, 0));   // the original stays
    EXPECT_EQ(pixel(merged, 200, 180), qRgb(0, 0, 200));

    // Half transparent: half way between object and background.
    view.layer(1).transparency = 128;
    // Transparency 128 of 255 mixes about half and half: red 250 becomes about 125 and blue 200
    // about 100, within 3 for rounding.
    const QRgb half = pixel(view.merged(), 150, 140);
    EXPECT_NEAR(qRed(half), 125, 3);
    EXPECT_NEAR(qBlue(half), 100, 3);
}

TEST(LayeredPicture, StackingDeletingAndUndo)
{
    widgets::LayeredPicture view;
    view.setBackground(twoColours());
    // Each saved step records the state before the next copy, so each undo below takes back one
    // copy.
    view.saveUndoStep();
    view.mask().selectRectangle(QRect(0, 0, 10, 10), 255);
    view.copySelectionToLayer();
    view.saveUndoStep();
    view.mask().selectRectangle(QRect(30, 20, 10, 10), 255);
    view.copySelectionToLayer();
    ASSERT_EQ(view.layerCount(), 2);
    // Both copies lie at (100..110, 100..110) and (130.., 120..): move the red one back.
    EXPECT_EQ(view.moveLayer(2, -1), 1);
    EXPECT_EQ(view.layer(1).frame.topLeft(), QPointF(130, 120));
    EXPECT_EQ(view.moveLayer(1, -1), 1); // already at the back
    view.removeLayer(1);
    EXPECT_EQ(view.layerCount(), 1);

    // Only the two saved steps exist. The first undo returns to the one-layer state saved before
    // the second copy, the second returns to the empty state, and a third undo fails.
    ASSERT_TRUE(view.undo());
    EXPECT_EQ(view.layerCount(), 1);
    ASSERT_TRUE(view.undo());
    EXPECT_EQ(view.layerCount(), 0);
    EXPECT_FALSE(view.undo());

    // With a limit of 2, five saved steps leave only the last two to undo.
    view.setUndoLimit(2);
    for (int i = 0; i < 5; ++i)
        view.saveUndoStep();
    int steps = 0;
    while (view.undo())
        ++steps;
    EXPECT_EQ(steps, 2);
}

TEST(LayeredPicture, TurnedLayerOutline)
{
    widgets::PictureLayer layer;
    layer.frame = QRectF(0, 0, 40, 20);
    layer.rotation = 90;
    // Turned 90° about its centre (20, 10), the 40 x 20 frame has a bounding box of 20 x 40.
    const QRectF box = layer.outline().boundingRect();
    EXPECT_NEAR(box.width(), 20, 1e-9);
    EXPECT_NEAR(box.height(), 40, 1e-9);
    // (20, -10) is 20 above the centre, inside the turned frame's 40-tall extent. (2, 10) is 18
    // left of the centre, outside its 20-wide extent.
    EXPECT_TRUE(layer.contains(QPointF(20, -10))); // above the frame, inside once turned
    EXPECT_FALSE(layer.contains(QPointF(2, 10)));
}
