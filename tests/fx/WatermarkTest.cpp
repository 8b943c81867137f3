// Watermarks: the seven places, the scaled JPEG watermark copied opaquely and cut off at the
// edge, and the PNG watermark drawn with its transparency at its own size.

#include "fx/Watermark.h"

#include <gtest/gtest.h>

namespace {

using fx::WatermarkPlace;

// Each pixel is three bytes in blue, green, red order. They are put back together here as a QRgb.
QRgb pixel(const imaging::Picture& p, int x, int y)
{
    const uchar* bgr = p.scanLine(y) + 3 * x;
    return qRgb(bgr[2], bgr[1], bgr[0]);
}

TEST(Watermark, SevenPlaces)
{
    const struct {
        WatermarkPlace place;
        QPoint corner;
    } cases[] = {
        {WatermarkPlace::TopLeft, {10, 10}},     {WatermarkPlace::TopRight, {890, 10}},
        {WatermarkPlace::BottomLeft, {10, 740}}, {WatermarkPlace::BottomRight, {890, 740}},
        {WatermarkPlace::Centre, {450, 375}},    {WatermarkPlace::TopCentre, {450, 10}},
        {WatermarkPlace::BottomCentre, {450, 740}},
    };
    // With a 1000 x 800 picture, a 100 x 50 mark and a margin of 10, the right corner is 1000 -
    // 100 - 10 = 890. The bottom is 800 - 50 - 10 = 740. The centre is (1000 - 100) / 2 = 450
    // across and (800 - 50) / 2 = 375 down.
    for (const auto& c : cases)
        EXPECT_EQ(fx::watermarkCorner({1000, 800}, {100, 50}, 10, c.place), c.corner) << int(c.place);
}

TEST(Watermark, JpegWatermarkIsScaledByItsLongerSide)
{
    // The longer side is set to the target and the shorter side follows in proportion: 90 x 300 at
    // 100 becomes 30 x 100. 3000 x 1 is enlarged to 3600 x 1, and 1000 x 1 at 1 keeps a shorter
    // side of 1 rather than 0.
    EXPECT_EQ(fx::scaledWatermarkSize({200, 100}, 100), QSize(100, 50));
    EXPECT_EQ(fx::scaledWatermarkSize({90, 300}, 100), QSize(30, 100));
    EXPECT_EQ(fx::scaledWatermarkSize({3000, 1}, 3600), QSize(3600, 1));
    EXPECT_EQ(fx::scaledWatermarkSize({1000, 1}, 1), QSize(1, 1));
}

TEST(Watermark, JpegWatermarkIsCopiedOpaquelyAndCutOffAtTheEdge)
{
    imaging::Picture picture(40, 30, 24, qRgb(0, 0, 0));
    const imaging::Picture mark(20, 10, 24, qRgb(200, 100, 50));
    // The 20 x 10 mark at size 10 becomes 10 x 5. With margin 2 in a 40 x 30 picture, its corner
    // is 40 - 10 - 2 = 28 and 30 - 5 - 2 = 23. It covers up to 37, 27.
    fx::stampWatermark(picture, mark, {false, 10, 2, WatermarkPlace::BottomRight});
    EXPECT_EQ(pixel(picture, 28, 23), qRgb(200, 100, 50)); // 10 x 5 at (28, 23)
    EXPECT_EQ(pixel(picture, 37, 27), qRgb(200, 100, 50));
    EXPECT_EQ(pixel(picture, 27, 23), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(picture, 38, 28), qRgb(0, 0, 0)) << "the margin stays free";

    imaging::Picture small(8, 8, 24, qRgb(0, 0, 0));
    // In the 8 x 8 picture the centred 10 x 5 stamp sticks out on the left and right. The part
    // that overlaps is copied, and row 7 below it stays black.
    fx::stampWatermark(small, mark, {false, 10, 0, WatermarkPlace::Centre}); // 10 x 5, wider than the picture
    EXPECT_EQ(pixel(small, 0, 3), qRgb(200, 100, 50));
    EXPECT_EQ(pixel(small, 7, 7), qRgb(0, 0, 0));
}

TEST(Watermark, PngWatermarkKeepsItsSizeAndTransparency)
{
    imaging::Picture picture(40, 30, 24, qRgb(0, 0, 100));
    // A 32-bit picture holds four bytes per pixel, with alpha at offset 3.
    imaging::Picture mark(3, 1, 32, qRgba(255, 255, 255, 255));
    uchar* row = mark.scanLine(0);
    row[4 + 3] = 128; // the middle pixel half transparent
    row[8 + 3] = 0;   // the last one transparent
    fx::stampWatermark(picture, mark, {true, 100, 5, WatermarkPlace::TopLeft}); // the size is ignored
    EXPECT_EQ(pixel(picture, 5, 5), qRgb(255, 255, 255));
    // White at alpha 128 over (0, 0, 100) gives 255 * 128 / 255 = 128 for red and green. Blue is
    // 100 + 155 * 128 / 255, about 178.
    EXPECT_EQ(pixel(picture, 6, 5), qRgb(128, 128, 178));
    EXPECT_EQ(pixel(picture, 7, 5), qRgb(0, 0, 100));
    // The mark is only 3 pixels wide, so column 8 stays at the background colour.
    EXPECT_EQ(pixel(picture, 8, 5), qRgb(0, 0, 100));
}

} // namespace
