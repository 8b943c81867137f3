/*
 * Tests the blur, relief, edge blend and mosaic operations by running each on a distinctPicture
 * copy and comparing it with a reference written straight from the operation's rule. The blur
 * reference works in place, so it reproduces passes that read pixels they have already changed.
 * The relief and mosaic references read only the original. EdgeWrapBlend's reference keeps its
 * three steps in order because each step reads what the one before wrote.
 */
#include "PaintFxTestSupport.h"

#include "fx/zudPaintFX.h"

#include <cmath>

using namespace fx;
using namespace paintfx_test;

namespace {

// In place, top to bottom, left to right, reading back what the pass has written. A mirrored
// index one past the picture (y or x = 0 on a picture of at most r rows or columns) is taken as
// the last row or column.
void referenceQuadBlur(Pixels& p, int r)
{
    const int w = p.width, h = p.height;
    for (int y = 0; y < h; ++y) {
        const int A = y - r >= 0 ? y - r : y;
        // Rows within r of the bottom mirror: on 5 rows with r 2, row 3 takes B = 5 - 3 = 2, a row
        // this pass has already blurred.
        int B = y + r < h ? y + r : h - y;
        if (B >= h)
            B = h - 1;
        for (int x = 0; x < w; ++x) {
            const int a = x - r >= 0 ? x - r : x;
            int b = x + r < w ? x + r : w - x;
            if (b >= w)
                b = w - 1;
            // Four corners averaged with a right shift; with r 0 all four are the pixel itself, so
            // it stays.
            for (int c = 0; c < 3; ++c)
                p.at(x, y, c) = (p.at(a, A, c) + p.at(a, B, c) + p.at(b, A, c) + p.at(b, B, c)) >> 2;
        }
    }
}

TEST(PaintFxNeighbour, QuadBlurReadsBackItsOwnWrites)
{
    struct Case { int w, h, r; };
    // 7x5 and 12x9 hit rows and columns that mirror onto themselves or onto blurred ones; the
    // small ones have r at or above the size.
    for (const Case& c : {Case{7, 5, 1}, Case{7, 5, 2}, Case{7, 5, 3}, Case{12, 9, 3}, Case{40, 30, 3},
                          Case{3, 2, 3}, Case{1, 4, 2}, Case{5, 1, 7}, Case{1, 1, 3}}) {
        const imaging::Picture original = distinctPicture(c.w, c.h);
        imaging::Picture p = original;
        TjanPaintFX().QuadBlur(Bitmap24(p), c.r);
        Pixels expected = toPixels(original);
        referenceQuadBlur(expected, c.r);
        EXPECT_EQ(firstDifference(p, expected), "") << c.w << "x" << c.h << " r " << c.r;
    }
}

TEST(PaintFxNeighbour, RepeatedBlurRunsCountPlusOnePassesOfDistanceThree)
{
    const imaging::Picture original = distinctPicture(13, 11);
    for (int n : {0, 2}) {
        imaging::Picture p = original;
        TjanPaintFX().RepeatedBlur(Bitmap24(p), n);
        Pixels expected = toPixels(original);
        for (int pass = 0; pass <= n; ++pass)
            referenceQuadBlur(expected, 3);
        EXPECT_EQ(firstDifference(p, expected), "") << "n " << n;
    }
}

TEST(PaintFxNeighbour, ReliefShadeKeepsBottomRowAndLastThreeColumns)
{
    for (auto [w, h] : {std::pair{7, 5}, std::pair{4, 2}, std::pair{3, 5}, std::pair{7, 1}}) {
        const imaging::Picture original = distinctPicture(w, h);
        imaging::Picture p = original;
        TjanPaintFX().ReliefShade(Bitmap24(p));
        const Pixels in = toPixels(original);
        Pixels expected = in;
        // Only pixels with a row below and a pixel three columns to the right change, and they are
        // read from the original, so 3 x 5 and 7 x 1 keep every pixel; the sum is at most 510, so
        // the shift keeps it a byte.
        for (int y = 0; y + 1 < h; ++y)
            for (int x = 0; x + 3 < w; ++x)
                for (int c = 0; c < 3; ++c)
                    expected.at(x, y, c) = (in.at(x, y, c) + 255 - in.at(x + 3, y + 1, c)) >> 1;
        EXPECT_EQ(firstDifference(p, expected), "") << w << "x" << h;
    }
}

// The three steps as written; with k = 1 the row band ends on the last row.
Pixels referenceEdgeWrap(Pixels p, int k)
{
    const int w = p.width, h = p.height;
    // h / k reaches h only with k 1, and the clamp keeps the blend's far row inside the picture;
    // with k 1 on 7 x 5, rows 0 to 3 end equal to row 4, and step three then spreads each row's
    // first pixel, so the whole picture takes the bottom-left colour.
    int rowBand = h / k;
    if (rowBand >= h)
        rowBand = h - 1;
    const int colBand = w / k;
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            p.at(x, 0, c) = p.at(x, h - 1, c);
    // This loop runs only when the band is at least 2 rows, so the division never meets zero; row
    // rowBand itself is not written.
    for (int r = 1; r < rowBand; ++r)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p.at(x, r, c) = static_cast<int>(std::nearbyint(
                    p.at(x, 0, c) + double(p.at(x, rowBand, c) - p.at(x, 0, c)) / rowBand * r));
    for (int y = 0; y < h; ++y) {
        for (int c = 0; c < 3; ++c)
            p.at(w - 1, y, c) = p.at(0, y, c);
        // The last step, g = colBand - 1, writes column w - colBand, the far end of the blend,
        // after reading it in the same expression.
        for (int g = 1; g < colBand; ++g)
            for (int c = 0; c < 3; ++c)
                p.at(w - 1 - g, y, c) = static_cast<int>(std::nearbyint(
                    p.at(w - 1, y, c) + double(p.at(w - colBand, y, c) - p.at(w - 1, y, c)) / colBand * g));
    }
    return p;
}

TEST(PaintFxNeighbour, EdgeWrapBlendFadesTopAndRightBands)
{
    struct Case { int w, h, k; };
    for (const Case& c : {Case{7, 5, 2}, Case{16, 16, 3}, Case{30, 20, 5}, Case{7, 5, 1}, Case{1, 1, 1}, Case{2, 1, 1}}) {
        const imaging::Picture original = distinctPicture(c.w, c.h);
        imaging::Picture p = original;
        TjanPaintFX().EdgeWrapBlend(Bitmap24(p), c.k);
        EXPECT_EQ(firstDifference(p, referenceEdgeWrap(toPixels(original), c.k)), "") << c.w << "x" << c.h << " k " << c.k;
    }

    // k above the height: rows 1.. stay, row 0 still copies the last row, the last column the first.
    const imaging::Picture original = distinctPicture(7, 5);
    imaging::Picture p = original;
    // k 9 gives bands of 0 rows and 0 columns, so neither blend loop runs.
    TjanPaintFX().EdgeWrapBlend(Bitmap24(p), 9);
    const Pixels in = toPixels(original), out = toPixels(p);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            for (int c = 0; c < 3; ++c) {
                const int expected = x == 6 ? in.at(0, y == 0 ? 4 : y, c) : in.at(x, y == 0 ? 4 : y, c);
                ASSERT_EQ(out.at(x, y, c), expected) << x << "," << y;
            }
}

TEST(PaintFxNeighbour, BlockMosaicFillsBlocksWithTheirTopLeftPixel)
{
    struct Case { int w, h, n; };
    for (const Case& c : {Case{7, 5, 2}, Case{7, 5, 3}, Case{16, 16, 15}, Case{7, 5, 30}}) {
        const imaging::Picture original = distinctPicture(c.w, c.h);
        imaging::Picture p = original;
        TjanPaintFX().BlockMosaic(Bitmap24(p), c.n);
        const Pixels in = toPixels(original);
        Pixels expected(c.w, c.h);
        // Integer division snaps each coordinate to its block's start; n 30 on 7 x 5 fills the
        // whole picture with pixel 0, 0.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    expected.at(x, y, ch) = in.at(x / c.n * c.n, y / c.n * c.n, ch);
        EXPECT_EQ(firstDifference(p, expected), "") << c.w << "x" << c.h << " n " << c.n;
    }
}

} // namespace
