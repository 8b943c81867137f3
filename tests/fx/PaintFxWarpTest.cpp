/*
 * Tests the wrapped bilinear sampler and the swirl, fisheye and plasma warps against float
 * references written here. referenceSample spells out the sampler's weights, its wrapping and the
 * edge taps. referenceSwirl and referenceFisheye map each destination pixel to a source position
 * and pass it to referenceSample, and the warp results must match them exactly. The plasma test
 * checks a uniform shift and the minimums applied to amplitude and divisor.
 */
#include "PaintFxTestSupport.h"

#include "fx/PaintFxSampling.h"
#include "fx/zudPaintFX.h"

#include <cmath>

using namespace fx;
using namespace paintfx_test;

namespace {

// Bilinear sample with wrap-around, step by step as defined, for positions of ordinary size.
std::array<int, 3> referenceSample(const Pixels& p, float sx, float sy)
{
    const int w = p.width, h = p.height;
    // The cast truncates toward zero, so a negative non-integer position gets the integer above
    // it. For example, -0.25 gives ix = 0 and fx = -0.25.
    int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
    const float fx = sx - ix, fy = sy - iy;
    // For negative positions the weights swap roles. At sx = -0.25 they are {0.25, 0.75} on
    // columns {0, 1}, so column 1 gets most of the weight.
    const float wx[2] = {sx >= 0 ? 1 - fx : -fx, sx >= 0 ? fx : 1 + fx};
    const float wy[2] = {sy >= 0 ? 1 - fy : -fy, sy >= 0 ? fy : 1 + fy};
    // A negative index becomes w - ((-ix) % w) - 1. With w = 7, -1 gives 5 and -7 gives 6. An
    // index past the far edge is taken modulo w, so 9 gives 2.
    if (ix < 0)
        ix = w - ((-ix) % w) - 1;
    else if (ix > w - 1)
        ix = ix % w;
    if (iy < 0)
        iy = h - ((-iy) % h) - 1;
    else if (iy > h - 1)
        iy = iy % h;
    // The second tap of the last column is w - ix - 1, which is 0, so column w - 1 blends with
    // column 0.
    const int cols[2] = {ix, ix + 1 == w ? w - ix - 1 : ix + 1};
    const int rows[2] = {iy, iy + 1 == h ? h - iy - 1 : iy + 1};
    std::array<int, 3> out{};
    for (int c = 0; c < 3; ++c) {
        float sum = 0;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                sum += wx[i] * wy[j] * p.at(cols[i], rows[j], c);
        // nearbyint rounds under the current rounding mode, which is to-nearest-even by default.
        out[c] = static_cast<int>(std::nearbyint(sum));
    }
    return out;
}

std::array<int, 3> sample(const imaging::Picture& p, float sx, float sy)
{
    std::uint8_t out[3];
    SampleWrapped(ConstBitmap24(p), sx, sy, out);
    return {out[0], out[1], out[2]};
}

TEST(PaintFxWarp, SampleWrappedTapsAndWeights)
{
    const imaging::Picture p = distinctPicture(7, 5);
    const Pixels px = toPixels(p);
    auto pixel = [&](int x, int y) { return std::array<int, 3>{px.at(x, y, 0), px.at(x, y, 1), px.at(x, y, 2)}; };
    // Integer positions inside the picture give a zero weight to the second tap, so they return
    // the pixel itself.
    EXPECT_EQ(sample(p, 3, 2), pixel(3, 2));
    EXPECT_EQ(sample(p, 6, 4), pixel(6, 4));
    EXPECT_EQ(sample(p, 9, 7), pixel(2, 2));   // beyond the far edges: modulo the size
    EXPECT_EQ(sample(p, -1, -1), pixel(6, 4)); // column -1 wraps to W - 2 with weight 0 beside W - 1
    EXPECT_EQ(sample(p, -7, 2), pixel(0, 2)); // -7 wraps to 6, whose right tap is column 0
    // 70000 is a multiple of 7, so it gives column 0. For -50001, 50001 % 5 = 1 gives row 5 - 1 -
    // 1 = 3, and the weights {0, 1} then select row 4.
    EXPECT_EQ(sample(p, 70000, -50001), pixel(0, 4));
    for (auto [sx, sy] : {std::pair{2.5f, 1.25f}, std::pair{6.5f, 4.5f}, std::pair{-0.25f, 3.0f},
                          std::pair{-2.75f, -1.5f}, std::pair{13.1f, -9.9f}})
        EXPECT_EQ(sample(p, sx, sy), referenceSample(px, sx, sy)) << sx << "," << sy;
    EXPECT_EQ(sample(p, NAN, INFINITY), pixel(0, 0));
}

// Centres on ((w - 1) / 2, (h - 1) / 2). Each destination pixel at radius r and angle theta
// samples the source at the same radius and angle theta - r / a + pi / 2. The pixel at the centre
// samples the centre itself.
Pixels referenceSwirl(const Pixels& src, int a)
{
    const float pi = static_cast<float>(M_PI), halfPi = static_cast<float>(M_PI / 2);
    Pixels out(src.width, src.height);
    const float cx = (src.width - 1) / 2.0f, cy = (src.height - 1) / 2.0f;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const float dx = x - cx, dy = y - cy;
            const float r = std::sqrt(dx * dx + dy * dy);
            float sx = cx, sy = cy;
            if (r != 0) {
                // atan alone covers only half the circle; adding pi when dx < 0 gives the full
                // angle, and dx == 0 is treated as straight up or straight down.
                float theta = dx == 0 ? (dy > 0 ? halfPi : -halfPi) : std::atan(dy / dx) + (dx < 0 ? pi : 0.0f);
                const float phi = theta - r / float(a) + halfPi;
                sx = cx + r * std::cos(phi);
                sy = cy + r * std::sin(phi);
            }
            const auto v = referenceSample(src, sx, sy);
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = v[c];
        }
    return out;
}

TEST(PaintFxWarp, SwirlSamplesTheTurnedPosition)
{
    for (auto [w, h, a] : {std::tuple{7, 5, 1}, std::tuple{7, 5, 3}, std::tuple{16, 16, 192}, std::tuple{9, 12, 500}}) {
        const imaging::Picture source = distinctPicture(w, h);
        imaging::Picture target = source;
        TjanPaintFX().SwirlWarp(ConstBitmap24(source), Bitmap24(target), a);
        EXPECT_EQ(firstDifference(target, referenceSwirl(toPixels(source), a)), "") << w << "x" << h << " a " << a;
    }
}

TEST(PaintFxWarp, SwirlWithHugeAmountTurnsASquareAQuarterTurn)
{
    // With an amount this large, r / a is near 0 and phi is theta + pi / 2. For the 7 x 7 picture
    // centred at (3, 3), destination (x, y) then reads source (6 - y, x).
    const imaging::Picture source = distinctPicture(7, 7);
    imaging::Picture target = source;
    TjanPaintFX().SwirlWarp(ConstBitmap24(source), Bitmap24(target), 2000000000);
    // Where float rounding puts the turned position a hair below 0, the sampler's weights for
    // negative positions take row or column 1; everywhere else the turn is exact.
    const Pixels in = toPixels(source), out = toPixels(target);
    int exact = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const int sx = 6 - y, sy = x;
            const bool same = out.at(x, y, 0) == in.at(sx, sy, 0) && out.at(x, y, 1) == in.at(sx, sy, 1);
            exact += same;
            // Only positions with both coordinates above 0 must match exactly. Across all 49
            // pixels, at most 4 may differ. Only the first two channels are compared.
            if (sx > 0 && sy > 0) {
                EXPECT_TRUE(same) << x << "," << y;
            }
        }
    EXPECT_GE(exact, 7 * 7 - 4);
}

// The pass as written: s and k start at 0 and carry over where their conditions fail.
Pixels referenceFisheye(const Pixels& src, double f)
{
    // Centres on (w / 2, h / 2), which differs from the swirl's (w - 1) / 2. The radius is R = f *
    // w.
    Pixels out(src.width, src.height);
    const float cx = src.width / 2.0f, cy = src.height / 2.0f;
    const float R = static_cast<float>(f) * static_cast<float>(src.width);
    // Declared outside both loops, so a value that is not updated carries over from the previous
    // pixel, even across rows.
    float s = 0, k = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const float dx = x - cx, dy = y - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            float sx = cx, sy = cy;
            if (d != 0) {
                // Where R is 0 or d equals R, s keeps its earlier value. Where s is 0, k keeps its
                // earlier value. With f = 0 both stay 0, so every pixel off the centre samples
                // (cx, cy).
                if (R != 0 && d != R)
                    s = 1 / (1 - d / R) - 1;
                if (s != 0)
                    k = (R / 2) * s;
                sx = dx * k / d + cx;
                sy = dy * k / d + cy;
            }
            const auto v = referenceSample(src, sx, sy);
            for (int c = 0; c < 3; ++c)
                out.at(x, y, c) = v[c];
        }
    return out;
}

TEST(PaintFxWarp, FisheyeFollowsThePassIncludingCarriedTerms)
{
    // 0.1 x 30 puts pixels exactly on d = R; factor 0 never sets s; 0.99 is the window's start.
    for (auto [w, h, f] : {std::tuple{7, 5, 0.99}, std::tuple{30, 24, 0.1}, std::tuple{12, 9, 0.0},
                           std::tuple{16, 16, 2.5}, std::tuple{8, 6, -0.5}}) {
        const imaging::Picture source = distinctPicture(w, h);
        imaging::Picture target = source;
        TjanPaintFX().FisheyeWarp(ConstBitmap24(source), Bitmap24(target), f);
        EXPECT_EQ(firstDifference(target, referenceFisheye(toPixels(source), f)), "") << w << "x" << h << " f " << f;
    }
}

TEST(PaintFxWarp, PlasmaWithUniformIndexShiftsByOneVectorAndKeepsTheRest)
{
    const int w = 12, h = 10;
    const imaging::Picture colour = distinctPicture(w, h);
    imaging::Picture index(w, h, 24, qRgb(0, 0, 20)); // blue 20
    // The index value 20 divided by the divisor 20 gives an angle of 1 radian. Then -7 * sin 1 is
    // about -5.89, which rounds to -6, and 7 * cos 1 is about 3.78, which rounds to 4.
    const int dx = static_cast<int>(std::nearbyint(-7 * std::sin(20 / 20.0)));
    const int dy = static_cast<int>(std::nearbyint(7 * std::cos(20 / 20.0)));
    ASSERT_EQ(dx, -6);
    ASSERT_EQ(dy, 4);
    imaging::Picture target = colour;
    TjanPaintFX().PlasmaWarp(ConstBitmap24(colour), ConstBitmap24(index), Bitmap24(target), 7, 20);
    const Pixels in = toPixels(colour);
    Pixels expected = in;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x + dx >= 0 && y + dy < h)
                for (int c = 0; c < 3; ++c)
                    expected.at(x, y, c) = in.at(x + dx, y + dy, c);
    EXPECT_EQ(firstDifference(target, expected), "");

    // Amplitude and divisor below 5 and 10 count as 5 and 10; every index value has its vector.
    const imaging::Picture ramp = distinctPicture(16, 16, 3);
    imaging::Picture low = colour, least = colour;
    TjanPaintFX().PlasmaWarp(ConstBitmap24(colour), ConstBitmap24(ramp), Bitmap24(low), 1, 2);
    TjanPaintFX().PlasmaWarp(ConstBitmap24(colour), ConstBitmap24(ramp), Bitmap24(least), 5, 10);
    EXPECT_TRUE(sameBytes(low, least));
    EXPECT_FALSE(sameBytes(low, colour));
}

} // namespace
