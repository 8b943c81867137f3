// The picture-in-picture scene: placement of new objects, turning from the reference, the
// object commands and the merge with transparency.

#include "composition/PicInPicScene.h"

#include <gtest/gtest.h>

namespace {

using composition::PicInPicScene;

// Reads one pixel straight from the raw row bytes: each pixel takes three bytes, and they are
// taken here as blue, green, red, so p[2] is the red channel.
QRgb pixelAt(const imaging::Picture& picture, int x, int y)
{
    const uchar* p = picture.scanLine(y) + 3 * x;
    return qRgb(p[2], p[1], p[0]);
}

TEST(PicInPicScene, NewObjectsArePlacedAndSelected)
{
    widgets::LayeredPicture layers;
    PicInPicScene scene(layers);
    // A freshly set base counts as unchanged; only the insert below makes changed() true.
    scene.setBase(imaging::Picture(3000, 2000, 24, qRgb(0, 0, 0)));
    EXPECT_FALSE(scene.changed());
    // The nullptr second argument is passed as it stands. The new object becomes the selection at
    // once.
    const int first = scene.insertObject(imaging::Picture(40, 30, 24, qRgb(255, 0, 0)), nullptr);
    EXPECT_TRUE(scene.changed());
    EXPECT_EQ(scene.selected(), first);
    // On a 3000 x 2000 base the frame spans 990 x 990 while the pixels are only 50 x 50. The frame
    // is kept in base coordinates and does not follow the pixel size.
    EXPECT_EQ(scene.picture().layer(first).frame, QRectF(QPointF(10, 10), QPointF(1000, 1000)));
    EXPECT_EQ(scene.picture().layer(first).pixels.size(), QSize(50, 50));
    // Right after insertion the reference equals the layer's pixels, so the first turn starts from
    // the picture as inserted.
    EXPECT_EQ(scene.reference(), scene.picture().layer(first).pixels);
    // Without the canvas (the line) the object keeps its own size.
    const int line = scene.insertObject(imaging::Picture(500, 500, 24, qRgb(0, 0, 0)), nullptr, false);
    // With false as the third argument the 500 x 500 picture keeps its size instead of getting the
    // 50 x 50 canvas, and it is still selected.
    EXPECT_EQ(scene.picture().layer(line).pixels.size(), QSize(500, 500));
    EXPECT_EQ(scene.selected(), line);
}

TEST(PicInPicScene, TurningStartsFromTheReferenceUntilAnotherObjectIsSelected)
{
    widgets::LayeredPicture layers;
    PicInPicScene scene(layers);
    scene.setBase(imaging::Picture(400, 300, 24, qRgb(0, 0, 0)));
    const int a = scene.insertObject(imaging::Picture(60, 20, 24, qRgb(250, 250, 0)), nullptr);
    const QImage original = scene.picture().layer(a).pixels;
    // Each setRotation works from the reference and not from the pixels already turned. So 45 and
    // then 0 gives back exactly the original image rather than one turned twice.
    scene.setRotation(45);
    EXPECT_NE(scene.picture().layer(a).pixels, original);
    scene.setRotation(0);
    EXPECT_EQ(scene.picture().layer(a).pixels, original);

    scene.setRotation(45);
    const QImage turned = scene.picture().layer(a).pixels;
    // Inserting b moves the selection away from a.
    const int b = scene.insertObject(imaging::Picture(10, 10, 24, qRgb(0, 0, 255)), nullptr);
    EXPECT_EQ(scene.selected(), b);
    // Selecting a again takes its current, turned pixels as the new reference. The later turn to 0
    // therefore leaves the 45-degree picture in place.
    scene.select(a);
    EXPECT_EQ(scene.reference(), turned);
    scene.setRotation(0);
    EXPECT_EQ(scene.picture().layer(a).pixels, turned);
}

TEST(PicInPicScene, CommandsOnTheSelectedObject)
{
    widgets::LayeredPicture layers;
    PicInPicScene scene(layers);
    scene.setBase(imaging::Picture(400, 300, 24, qRgb(0, 0, 0)));
    const int a = scene.insertObject(imaging::Picture(20, 20, 24, qRgb(255, 0, 0)), nullptr);
    // The frame is set directly through the layer, so turnRight below works on a known 80 x 40
    // rectangle.
    scene.picture().layer(a).frame = QRectF(100, 100, 80, 40);
    scene.turnRight();
    // The width and height swap about the centre: 100 + 80/2 = 140 and 100 + 40/2 = 120. The new
    // 40 x 80 frame then starts at 140 - 20 = 120 and 120 - 40 = 80.
    EXPECT_EQ(scene.picture().layer(a).frame, QRectF(120, 80, 40, 80)); // same centre (140, 120)

    const int b = scene.insertObject(imaging::Picture(20, 20, 24, qRgb(0, 255, 0)), nullptr);
    // b is the top layer, so it can only go down.
    EXPECT_FALSE(scene.canRaise());
    EXPECT_TRUE(scene.canLower());
    // Lowering swaps b with a. The selection follows b to index 1, where it is now the bottom
    // object.
    scene.lower();
    EXPECT_EQ(scene.selected(), 1);
    EXPECT_FALSE(scene.canLower());
    // The green pixel proves that layer 1 now holds b's pixels, not just a changed index.
    EXPECT_EQ(qGreen(scene.picture().layer(1).pixels.pixel(15, 15)), 255);
    // Removing deletes the selected object and leaves selected() at 0, which the steps below treat
    // as no selection.
    scene.remove();
    EXPECT_EQ(scene.selected(), 0);
    EXPECT_EQ(scene.picture().layerCount(), 1);
    // Commands without a selection do nothing.
    scene.turnRight();
    // With nothing selected, the transparency of the one remaining object stays at its initial
    // 255.
    scene.setTransparency(0);
    EXPECT_EQ(scene.picture().layer(1).transparency, 255);
    (void)b;

    // Mirroring changes the picture and its reference alike.
    scene.select(1);
    // A copy is taken, because mirror() changes the layer in place.
    QImage marked = scene.picture().layer(1).pixels;
    scene.mirror();
    // Two mirrors cancel out exactly.
    scene.mirror();
    EXPECT_EQ(scene.picture().layer(1).pixels, marked);
    // flip() changes the reference as well, so a later turn starts from the flipped picture.
    scene.flip();
    EXPECT_EQ(scene.reference(), scene.picture().layer(1).pixels);
}

TEST(PicInPicScene, MergeKeepsTheBaseSizeAndHonoursTransparency)
{
    struct Case {
        int transparency;
        int red;
    };
    // A white object over a black base: the red channel of the merge follows the transparency, 255
    // to 255, 128 to about 128, 0 to 0.
    const Case cases[] = {{255, 255}, {128, 128}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transparency);
        widgets::LayeredPicture layers;
        PicInPicScene scene(layers);
        scene.setBase(imaging::Picture(200, 100, 24, qRgb(0, 0, 0)));
        scene.insertObject(imaging::Picture(30, 40, 24, qRgb(255, 255, 255)), nullptr);
        scene.setTransparency(c.transparency);
        const imaging::Picture merged = scene.merged();
        // The merge keeps the base size, whatever the object's canvas.
        ASSERT_EQ(merged.size(), QSize(200, 100));
        // The object's canvas covers (10, 10)-(50, 50); its picture the middle of it.
        EXPECT_NEAR(qRed(pixelAt(merged, 30, 30)), c.red, 1);
        // (150, 80) lies outside the object's canvas, so it keeps the black base at every
        // transparency.
        EXPECT_EQ(pixelAt(merged, 150, 80), qRgb(0, 0, 0));
    }
}

} // namespace
