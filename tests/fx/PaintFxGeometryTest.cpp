/*
 * Tests the row skew and the two tilings against reference versions written pixel by pixel on the
 * Pixels copy from the shared test support. Each reference reads only the original pixels. The
 * sizes include one-pixel sides and oversize amounts, so rounding and clipping decide which source
 * pixel lands where.
 */
#include "PaintFxTestSupport.h"

#include "fx/DrawImageOperations.h"
#include "fx/zudPaintFX.h"

#include <cmath>

using namespace fx;
using namespace paintfx_test;

namespace {

Pixels referenceSkew(const Pixels& in, int p)
{
    Pixels out(in.width, in.height, 255);
    // The squeeze makes the width plus a shift of p % of the height fit the original width: 7 x 5
    // at 50 % gives 7 / 9.5, about 0.74.
    const double scale = in.width / (p / 100.0 * in.height + in.width);
    for (int y = 0; y < in.height; ++y) {
        const double shift = std::nearbyint(p / 100.0 * y);
        for (int x = 0; x < in.width; ++x) {
            // Source pixels that round to the same column overwrite in turn, so the rightmost
            // wins, and columns nothing lands on stay white; nearbyint rounds halves to even in
            // the default mode.
            int nx = static_cast<int>(std::nearbyint(scale * (shift + x)));
            if (nx >= in.width) // tall narrow pictures: the last pixels land in the last column
                nx = in.width - 1;
            for (int c = 0; c < 3; ++c)
                out.at(nx, y, c) = in.at(x, y, c);
        }
    }
    return out;
}

TEST(PaintFxGeometry, SkewRowsLeansRowsAndLeavesAWhiteWedge)
{
    // 4 x 2 at 100 %: scale 2/3; row 0 lands on 0, 1, 1, 2 and row 1 (shift 1) on 1, 1, 2, 3.
    const imaging::Picture small = distinctPicture(4, 2);
    imaging::Picture p = small;
    SkewRows(p, 100);
    const Pixels in = toPixels(small);
    Pixels expected(4, 2, 255);
    const int placed[2][4] = {{0, 2, 3, -1}, {-1, 1, 2, 3}}; // source column per new column
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                if (placed[y][x] >= 0)
                    expected.at(x, y, c) = in.at(placed[y][x], y, c);
    EXPECT_EQ(firstDifference(p, expected), "");

    for (auto [w, h, pc] : {std::tuple{7, 5, 50}, std::tuple{16, 16, 100}, std::tuple{1, 10, 100},
                            std::tuple{3, 40, 77}, std::tuple{1, 1, 100}}) {
        const imaging::Picture original = distinctPicture(w, h);
        imaging::Picture q = original;
        SkewRows(q, pc);
        EXPECT_EQ(q.bitsPerPixel(), 24);
        EXPECT_EQ(firstDifference(q, referenceSkew(toPixels(original), pc)), "") << w << "x" << h << " p " << pc;
    }
}

// Tiles drawn one by one at their places, later ones over earlier ones, clipped at the edges.
Pixels referenceTiles(const Pixels& in, int n, bool overlap)
{
    // The tile side is at most half of each side and at most n: 20 x 9 with n 500 gives 4, while a
    // side of 1 or n 0 gives 0 and the picture is left as it was.
    const int b = std::min(in.height / 2, std::min(in.width / 2, n));
    Pixels out = in;
    if (b <= 0)
        return out;
    // Overlapping tiles advance two thirds of a side, rounded: 2 for a side of 3, 1 for a side of
    // 2, so later tiles cover parts of earlier ones.
    const int step = overlap ? static_cast<int>(std::nearbyint(2.0 * b / 3)) : b;
    // Tiles are laid in row order, and each one samples the original, never earlier tiles, by
    // integer division; with side 1 (11 x 8, n 1) every pixel takes the top-left one.
    for (int j = 0; j * step < in.height; ++j)
        for (int i = 0; i * step < in.width; ++i)
            for (int ty = 0; ty < b && j * step + ty < in.height; ++ty)
                for (int tx = 0; tx < b && i * step + tx < in.width; ++tx)
                    for (int c = 0; c < 3; ++c)
                        out.at(i * step + tx, j * step + ty, c) = in.at(tx * in.width / b, ty * in.height / b, c);
    return out;
}

TEST(PaintFxGeometry, TilingsCoverThePictureWithShrunkCopies)
{
    for (bool overlap : {false, true}) {
        for (auto [w, h, n] : {std::tuple{7, 5, 3}, std::tuple{16, 16, 5}, std::tuple{20, 9, 500},
                               std::tuple{11, 8, 1}, std::tuple{1, 9, 3}, std::tuple{9, 1, 3}, std::tuple{7, 5, 0}}) {
            const imaging::Picture original = distinctPicture(w, h);
            imaging::Picture p = original;
            if (overlap)
                TjanPaintFX().TileOverlap(Bitmap24(p), n);
            else
                TjanPaintFX().TileGrid(Bitmap24(p), n);
            EXPECT_EQ(firstDifference(p, referenceTiles(toPixels(original), n, overlap)), "")
                << (overlap ? "overlap " : "grid ") << w << "x" << h << " n " << n;
        }
    }
}

} // namespace
