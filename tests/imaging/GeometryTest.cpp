/*
 * Checks rotation by hundredths of a degree (exact quarter turns, free angles turning clockwise,
 * with the canvas grown or kept), flipping, reversing, filling, combining and copying rectangles,
 * by comparing each pixel with a source pixel picked in the test. Filling honours a region set
 * with setRegionRect, while combinePicture and copyRect clip rectangles at the pictures' edges.
 * Free rotation must give the same bytes for any worker thread count, and null pictures must throw
 * ImagingError.
 */
#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"
#include "PixelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace imaging;
using namespace pixeltest;

namespace {

// The angle in hundredths of a degree, whether width and height trade places, and the source pixel
// that lands on each destination pixel.
struct QuarterCase {
    int hundredths;
    bool swapsCanvas;
    // Source coordinates of destination (x, y) for a w x h source.
    std::function<QPoint(int x, int y, int w, int h)> from;
};

} // namespace

TEST(Rotate, QuarterTurnsMovePixelsExactly)
{
    // 9000 and -27000 give one mapping, 27000 and -9000 the other, and 36000 none; for 9000 on 7 x
    // 5, destination (0, 0) takes source (0, 4), the bottom-left pixel.
    const QuarterCase cases[] = {
        {9000, true, [](int x, int y, int, int h) { return QPoint(y, h - 1 - x); }},
        {-27000, true, [](int x, int y, int, int h) { return QPoint(y, h - 1 - x); }},
        {18000, false, [](int x, int y, int w, int h) { return QPoint(w - 1 - x, h - 1 - y); }},
        {27000, true, [](int x, int y, int w, int) { return QPoint(w - 1 - y, x); }},
        {-9000, true, [](int x, int y, int w, int) { return QPoint(w - 1 - y, x); }},
        {36000, false, [](int x, int y, int, int) { return QPoint(x, y); }},
    };
    for (int bits : {8, 24, 32})
        for (const auto& c : cases) {
            const Picture src = distinct(7, 5, bits);
            Picture p = src;
            // A quarter turn covers the grown canvas completely, so the white background must
            // never show.
            rotatePicture(p, c.hundredths, true, qRgb(255, 255, 255));
            const int w = c.swapsCanvas ? 5 : 7, h = c.swapsCanvas ? 7 : 5;
            EXPECT_TRUE(matches(p, w, h, [&](int x, int y) {
                const QPoint s = c.from(x, y, 7, 5);
                return at(src, s.x(), s.y());
            })) << c.hundredths << " at " << bits << " bits";
        }
}

TEST(Rotate, QuarterTurnWithoutResizeKeepsTheCanvas)
{
    const Picture src = distinct(7, 3);
    Picture p = src;
    // The canvas stays 7 x 3; uncovered columns get qRgb(0, 0, 255), which reads as Pixel{255, 0,
    // 0, 255}.
    rotatePicture(p, 9000, false, qRgb(0, 0, 255));
    // The turned 3 x 7 picture sits centred on the 7 x 3 canvas: columns 2..4, rows 2..4 of it.
    EXPECT_TRUE(matches(p, 7, 3, [&](int x, int y) {
        if (x < 2 || x > 4)
            return Pixel{255, 0, 0, 255};
        // Destination (2, 0) takes source (2, 2), the source's bottom pixel of that column.
        return at(src, y + 2, 2 - (x - 2));
    }));
}

TEST(Rotate, FreeAngleWithResizeGrowsTheCanvasAndFillsTheCorners)
{
    for (int bits : {24, 32}) {
        Picture p(40, 20, bits, qRgb(10, 120, 30));
        rotatePicture(p, 4500, true, qRgb(255, 255, 255));
        // A 40 x 20 picture turned 45 degrees needs a square of side (40 + 20) * sin 45, about
        // 42.4, so 42.
        const int side = static_cast<int>(std::nearbyint(60 * std::sqrt(0.5)));
        ASSERT_EQ(p.size(), QSize(side, side));
        // The corners fall outside the turned rectangle and get the background.
        for (QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
            EXPECT_EQ(at(p, corner.x(), corner.y()), (Pixel{255, 255, 255, 255})) << corner.x() << "," << corner.y();
        // The centre keeps the picture's qRgb(10, 120, 30), read blue first.
        EXPECT_EQ(at(p, side / 2, side / 2), (Pixel{30, 120, 10, 255}));
    }
}

TEST(Rotate, FreeAngleTurnsClockwise)
{
    // A dark mark right of the centre moves below it after turning 60 degrees clockwise.
    Picture p(41, 41, 24, qRgb(255, 255, 255));
    fillPicture(p, qRgb(255, 255, 255));
    // A 3 x 3 black mark covering columns 30..32 and rows 19..21, centred on (31, 20).
    p.setRegionRect(QRect(30, 19, 3, 3));
    fillPicture(p, qRgb(0, 0, 0));
    // The region is freed so the rotation acts on the whole picture.
    p.freeRegion();
    rotatePicture(p, 6000, false, qRgb(255, 255, 255));
    ASSERT_EQ(p.size(), QSize(41, 41));
    // (31, 20) about the centre (20, 20) turned clockwise by 60 degrees: (25.5, 29.5).
    EXPECT_LT(at(p, 25, 29)[0], 60);
    // The mark's old place must now be white.
    EXPECT_EQ(at(p, 31, 20)[0], 255);
}

TEST(Rotate, FreeAngleSameResultWithAnyThreadCount)
{
    const Picture src = distinct(300, 200, 32);
    setWorkerThreads(1);
    Picture one = src;
    // A negative free angle with a background whose alpha is 4, on a 32-bit picture.
    rotatePicture(one, -3333, true, qRgba(1, 2, 3, 4));
    setWorkerThreads(7);
    Picture many = src;
    rotatePicture(many, -3333, true, qRgba(1, 2, 3, 4));
    setWorkerThreads(0);
    EXPECT_TRUE(one == many);
}

TEST(Geometry, FlipAndReverseMirrorEveryPixel)
{
    for (int bits : {24, 32}) {
        const Picture src = distinct(7, 5, bits);
        Picture flipped = src;
        flipPicture(flipped);
        // Flipping mirrors rows top to bottom, reversing mirrors columns left to right.
        EXPECT_TRUE(matches(flipped, 7, 5, [&](int x, int y) { return at(src, x, 4 - y); }));
        Picture reversed = src;
        reversePicture(reversed);
        EXPECT_TRUE(matches(reversed, 7, 5, [&](int x, int y) { return at(src, 6 - x, y); }));
    }
}

TEST(Geometry, FillHonoursTheRegion)
{
    const Picture src = distinct(7, 5, 32);
    Picture p = src;
    p.setRegionRect(QRect(5, 3, 10, 10)); // reaches past the picture: clipped
    fillPicture(p, qRgba(1, 2, 3, 4));
    EXPECT_TRUE(matches(p, 7, 5, [&](int x, int y) {
        // qRgba(1, 2, 3, 4) reads as Pixel{3, 2, 1, 4}.
        return x >= 5 && y >= 3 ? Pixel{3, 2, 1, 4} : at(src, x, y);
    }));
    p.freeRegion();
    fillPicture(p, qRgb(9, 8, 7));
    // With the region freed the fill covers every pixel.
    EXPECT_TRUE(matches(p, 7, 5, [](int, int) { return Pixel{7, 8, 9, 255}; }));
}

TEST(Geometry, CombineCopiesTheClippedRectangleAndConvertsDepth)
{
    const Picture src = distinct(7, 5, 24);
    Picture dst(6, 6, 32, qRgba(0, 0, 0, 0));
    // 4 x 4 from source (4, 2) to destination (3, 1): clipped to 3 x 3 by the source's edges.
    combinePicture(dst, QRect(3, 1, 4, 4), src, QPoint(4, 2));
    EXPECT_TRUE(matches(dst, 6, 6, [&](int x, int y) {
        if (x >= 3 && y >= 1 && y <= 3) {
            Pixel s = at(src, x + 1, y + 1);
            // The 24-bit source pixels get alpha 255 in the 32-bit destination.
            s[3] = 255;
            return s;
        }
        return Pixel{0, 0, 0, 0};
    }));
}

TEST(Geometry, CombineWithinOnePicture)
{
    const Picture src = distinct(7, 5);
    Picture p = src;
    // Source and destination overlap; the result must equal a copy from the untouched original, so
    // no copied pixel may be read again as source.
    combinePicture(p, QRect(1, 1, 4, 3), p, QPoint(0, 0));
    EXPECT_TRUE(matches(p, 7, 5, [&](int x, int y) {
        return x >= 1 && x <= 4 && y >= 1 && y <= 3 ? at(src, x - 1, y - 1) : at(src, x, y);
    }));
}

TEST(Geometry, CopyRectClipsAndRefusesEmpty)
{
    const Picture src = distinct(7, 5, 32);
    // Clipped to columns 4..6 and rows 0..2, a 3 x 3 picture.
    const Picture part = copyRect(src, QRect(4, -2, 10, 5));
    EXPECT_TRUE(matches(part, 3, 3, [&](int x, int y) { return at(src, x + 4, y); }));
    // A rectangle starting at x = 8 is empty once clipped to width 7 and is refused.
    EXPECT_THROW(copyRect(src, QRect(8, 0, 2, 2)), ImagingError);
}

TEST(Geometry, NullPicturesAreRefused)
{
    Picture none;
    EXPECT_THROW(rotatePicture(none, 4500, true, 0), ImagingError);
    EXPECT_THROW(flipPicture(none), ImagingError);
    EXPECT_THROW(reversePicture(none), ImagingError);
    EXPECT_THROW(fillPicture(none, 0), ImagingError);
    EXPECT_THROW(copyRect(none, QRect(0, 0, 1, 1)), ImagingError);
}
