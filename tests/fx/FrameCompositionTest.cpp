// Frames around photos: the zoom range, the holes, the position and the quarter turn.

#include "fx/FrameComposition.h"

#include <gtest/gtest.h>

namespace {

imaging::Picture filled(int w, int h, QRgb colour)
{
    return imaging::Picture(w, h, 24, colour);
}

QRgb pixel(const imaging::Picture& p, int x, int y)
{
    const uchar* bgr = p.scanLine(y) + 3 * x;
    return qRgb(bgr[2], bgr[1], bgr[0]);
}

// The minimum zoom scales the photo to at least the frame on both sides: 3000 x 4000 at 1000 gives
// 1000 x 1333, and the square photo in a 500 x 1000 frame gets 1001, one above the frame's height.
TEST(FrameComposition, ZoomRangeCoversTheFrame)
{
    struct Case {
        QSize photo, frame;
        fx::FrameZoomRange range;
        QSize atMinimum;
    };
    const Case cases[] = {
        {{4000, 3000}, {800, 600}, {800, 3000, 1900}, {800, 600}},
        {{3000, 4000}, {1000, 500}, {1000, 3000, 2000}, {1000, 1333}},
        {{2000, 2000}, {500, 1000}, {1001, 3000, 2000}, {1001, 1001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.photo.width() << "x" << c.photo.height());
        const fx::FrameZoomRange range = fx::frameZoomRange(c.photo, c.frame);
        EXPECT_EQ(range, c.range);
        const QSize scaled = fx::scaledPhotoSize(c.photo, range.minimum);
        EXPECT_EQ(scaled, c.atMinimum);
        EXPECT_GE(scaled.width(), c.frame.width());
        EXPECT_GE(scaled.height(), c.frame.height());
    }
}

// Only red 255, green 0, blue 255 counts as a hole; the pixel with blue 254 and the black one stay
// frame, and in the holes the photo shows through, drawn at (5, 7).
TEST(FrameComposition, OnlyExactMagentaIsAHole)
{
    const imaging::Picture photo = filled(40, 30, qRgb(10, 200, 30));
    imaging::Picture frame = filled(20, 10, qRgb(255, 0, 255));
    uchar* row = frame.scanLine(0);
    // Bytes are blue, green, red, so row[0] is the first pixel's blue and row[3] to row[5] the
    // second pixel.
    row[0] = 254; // blue 254: red 255, green 0, blue 254 is frame
    row[3] = 0;
    row[4] = 0;
    row[5] = 0; // black frame pixel
    const fx::FramedPhoto framed = fx::framePhoto(photo, frame, {40, 5, 7});
    ASSERT_FALSE(framed.result.isNull());
    EXPECT_EQ(framed.result.size(), QSize(20, 10));
    EXPECT_EQ(pixel(framed.result, 0, 0), qRgb(255, 0, 254));
    EXPECT_EQ(pixel(framed.result, 1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(framed.result, 2, 0), qRgb(10, 200, 30)) << "the photo shows through";
    EXPECT_EQ(pixel(framed.scaled, 5, 7), qRgb(255, 0, 254)) << "drawn at the position";
    EXPECT_EQ(pixel(framed.scaled, 4, 7), qRgb(10, 200, 30));
}

TEST(FrameComposition, AFrameOutsideThePhotoDrawsNothing)
{
    const imaging::Picture photo = filled(40, 30, qRgb(10, 200, 30));
    const imaging::Picture frame = filled(20, 10, qRgb(0, 0, 0));
    // With a 40 x 30 photo and a 20 x 10 frame, x and y may run from 0 to 20; x 21, y 21 and x -1
    // give a null result and leave the scaled photo unchanged.
    for (const QPoint at : {QPoint(21, 0), QPoint(0, 21), QPoint(-1, 0)}) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        const fx::FramedPhoto framed = fx::framePhoto(photo, frame, {40, at.x(), at.y()});
        EXPECT_TRUE(framed.result.isNull());
        EXPECT_TRUE(framed.scaled == photo);
    }
    EXPECT_FALSE(fx::framePhoto(photo, frame, {40, 20, 20}).result.isNull()) << "the last place that fits";
    // The largest allowed position is photo side minus frame side: 40 - 20 = 20 and 30 - 10 = 20.
    const fx::FramePositionRange range = fx::framePositionRange({40, 30}, frame.size());
    EXPECT_EQ(range.maxX, 20);
    EXPECT_EQ(range.maxY, 20);
}

// The 800 x 600 frame turns clockwise to 600 x 800; its black top row becomes column x 599, and
// the magenta elsewhere stays exactly (255, 0, 255), so the holes still count as holes.
TEST(FrameComposition, TurningAFrameSwapsItsSidesAndKeepsItsHolesExact)
{
    imaging::Picture frame = filled(800, 600, qRgb(255, 0, 255));
    std::fill_n(frame.scanLine(0), 3 * 800, uchar(0)); // a black top edge
    const imaging::Picture turned = fx::turnedFrame(frame);
    EXPECT_EQ(turned.size(), QSize(600, 800));
    EXPECT_EQ(pixel(turned, 599, 0), qRgb(0, 0, 0)) << "clockwise: the top edge becomes the right one";
    EXPECT_EQ(pixel(turned, 598, 400), qRgb(255, 0, 255));
    EXPECT_EQ(pixel(turned, 0, 799), qRgb(255, 0, 255));
}

} // namespace
