/*
 * Checks colour balance, grey scale, sharpening, softening and Gaussian blur on small generated
 * pictures by computing each expected pixel in the test, or, where no exact value is set, by
 * measures such as edge contrast and channel means. A Pixel lists blue, green, red, alpha, as
 * qRgba(17, 200, 93, 40) coming back as {93, 200, 17, 40} shows. Further tests check that a region
 * set with setRegionRect limits every change, that results do not depend on setWorkerThreads, and
 * that null pictures throw ImagingError.
 */
#include "imaging/Filters.h"
#include "imaging/ParallelRows.h"
#include "PixelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace imaging;
using namespace pixeltest;

namespace {

// Sum of |difference| between horizontal neighbours across a vertical edge: a contrast measure.
int edgeContrast(const Picture& p, int y)
{
    // Uses the green channel only; on edgePicture every channel is equal, so a row gives 130, the
    // single 60-to-190 step.
    int total = 0;
    for (int x = 1; x < p.width(); ++x)
        total += std::abs(at(p, x, y)[1] - at(p, x - 1, y)[1]);
    return total;
}

// Dark left half, light right half.
Picture edgePicture(int bits = 24)
{
    // The alpha of 77 survives only at 32 bits; at 24 bits the sharpening test expects 255.
    return generate(20, 6, bits, [](int x, int) { int v = x < 10 ? 60 : 190; return Pixel{v, v, v, 77}; });
}

double channelMean(const Picture& p, int c)
{
    double sum = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            sum += at(p, x, y)[c];
    return sum / (p.width() * p.height());
}

} // namespace

TEST(Balance, ScalesEachChannelByItsOwnFactor)
{
    for (int bits : {24, 32}) {
        const Picture src = distinct(7, 5, bits);
        Picture p = src;
        // Defaults leave every channel as it was: the region test sets only red[0] and expects
        // green and blue unchanged. Index 0, 1, 2 of each row weighs the source red, green and
        // blue.
        BalanceFactors f;
        f.red[0] = 1;
        f.green[1] = 0.83;
        f.blue[2] = 0.34;
        balanceColors(p, f);
        EXPECT_TRUE(matches(p, 7, 5, [&](int x, int y) {
            Pixel s = at(src, x, y);
            // Each result is rounded to nearest and alpha is kept.
            return Pixel{int(std::nearbyint(0.34 * s[0])), int(std::nearbyint(0.83 * s[1])), s[2], s[3]};
        }));
    }
}

TEST(Balance, MixesChannelsAndClamps)
{
    const Picture src = distinct(7, 5);
    Picture p = src;
    BalanceFactors f;
    f.red[0] = 0.5, f.red[1] = 0.5, f.red[2] = 0.5; // red = (R + G + B) / 2, may exceed 255
    f.green[0] = 1, f.green[1] = -1, f.green[2] = 0; // green = R - G, may fall below 0
    f.blue[0] = 0.25, f.blue[1] = 0.25, f.blue[2] = 0.5;
    balanceColors(p, f);
    EXPECT_TRUE(matches(p, 7, 5, [&](int x, int y) {
        const Pixel s = at(src, x, y);
        const double r = s[2], g = s[1], b = s[0];
        // Rounded first, then clamped to 0..255: R = G = B = 200 gives red 300, stored as 255; R =
        // 10, G = 50 gives green -40, stored as 0.
        auto out = [](double v) { return int(std::clamp(std::nearbyint(v), 0.0, 255.0)); };
        return Pixel{out(0.25 * r + 0.25 * g + 0.5 * b), out(r - g), out(0.5 * (r + g + b)), 255};
    }));
}

TEST(Balance, OnlyTheRegionChanges)
{
    const Picture src = distinct(7, 5);
    Picture p = src;
    p.setRegionRect(QRect(2, 1, 3, 2));
    BalanceFactors f;
    f.red[0] = 0.1;
    balanceColors(p, f);
    EXPECT_TRUE(matches(p, 7, 5, [&](int x, int y) {
        Pixel s = at(src, x, y);
        // Only pixels in the 3 x 2 rectangle at (2, 1) get their red scaled by 0.1.
        if (QRect(2, 1, 3, 2).contains(x, y))
            s[2] = int(std::nearbyint(0.1 * s[2]));
        return s;
    }));
}

TEST(GrayScale, GivesEightBitsByTheLumaRule)
{
    for (int bits : {24, 32}) {
        const Picture src = distinct(7, 5, bits);
        Picture p = src;
        grayScale(p);
        // Both 24- and 32-bit inputs become 8 bits per pixel.
        ASSERT_EQ(p.bitsPerPixel(), 8);
        EXPECT_TRUE(matches(p, 7, 5, [&](int x, int y) {
            const Pixel s = at(src, x, y);
            // Integer luma with +500 rounding: R = 100, G = 50, B = 0 gives (29900 + 29350 + 500)
            // / 1000 = 59.
            const int v = (299 * s[2] + 587 * s[1] + 114 * s[0] + 500) / 1000;
            return Pixel{v, v, v, 255};
        }));
    }
}

TEST(Sharpen, ZeroChangesNothing)
{
    const Picture src = distinct(7, 5);
    Picture p = src;
    sharpenPicture(p, 0);
    EXPECT_TRUE(p == src);
}

TEST(Sharpen, PositiveRaisesAndNegativeLowersEdgeContrast)
{
    for (int bits : {24, 32}) {
        const Picture src = edgePicture(bits);
        const int before = edgeContrast(src, 3);
        int previous = before;
        // The larger amount must raise contrast above the smaller one's, not just above the
        // original's.
        for (int amount : {200, 1000}) {
            Picture p = src;
            sharpenPicture(p, amount);
            EXPECT_GT(edgeContrast(p, 3), previous) << amount;
            previous = edgeContrast(p, 3);
            // x = 0 lies ten pixels from the step at x = 10.
            EXPECT_EQ(at(p, 0, 0)[0], 60); // flat areas far from the edge stay as they were
            EXPECT_EQ(at(p, 5, 2)[3], bits == 32 ? 77 : 255);
        }
        Picture soft = src;
        sharpenPicture(soft, -1000);
        // Softening spreads the step over several pixels: the largest jump becomes smaller.
        int largestJump = 0;
        for (int x = 1; x < 20; ++x)
            largestJump = std::max(largestJump, std::abs(at(soft, x, 3)[1] - at(soft, x - 1, 3)[1]));
        // The original step is 190 - 60 = 130, so softening must leave no jump of 65 or more.
        EXPECT_LT(largestJump, 130 / 2);
        EXPECT_EQ(edgeContrast(soft, 3), before); // monotone step: total variation unchanged
    }
}

TEST(GaussianBlur, RadiusZeroAndFlatPicturesStayAsTheyAre)
{
    const Picture src = distinct(7, 5);
    Picture p = src;
    gaussianBlur(p, 0);
    EXPECT_TRUE(p == src);
    for (int radius : {1, 5, 200}) {
        // A uniform picture must come out unchanged even at radius 200, far beyond its 23 x 9
        // size.
        Picture flat(23, 9, 32, qRgba(17, 200, 93, 40));
        gaussianBlur(flat, radius);
        EXPECT_TRUE(matches(flat, 23, 9, [](int, int) { return Pixel{93, 200, 17, 40}; })) << radius;
    }
}

TEST(GaussianBlur, KeepsTheMeanAndSmoothsTheSpread)
{
    // Symmetric content, so repeating the edge pixels adds no bias.
    const Picture src = generate(40, 40, 24, [](int x, int y) {
        // A checkerboard of 4 x 4 squares, symmetric so that edge repetition does not shift the
        // means.
        const int v = ((x / 4 + y / 4) % 2) ? 220 : 30;
        return Pixel{v, 255 - v, v / 2, 255};
    });
    for (int radius : {1, 3, 10}) {
        Picture p = src;
        gaussianBlur(p, radius);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(channelMean(p, c), channelMean(src, c), 0.6) << radius << " channel " << c;
        // Row 20 crosses square boundaries, so blurring must lower its contrast.
        EXPECT_LT(edgeContrast(p, 20), edgeContrast(src, 20)) << radius;
    }
}

TEST(GaussianBlur, MatchesASampledGaussian)
{
    // One bright pixel spreads into the Gaussian's profile: sigma = radius / 2.
    Picture dot(41, 41, 24, qRgb(0, 0, 0));
    set(dot, 20, 20, {255, 255, 255, 255});
    gaussianBlur(dot, 8); // sigma 4
    const double sigma = blurSigmaForRadius(8);
    const double peak = at(dot, 20, 20)[0];
    for (int d : {2, 4, 6}) {
        const double expected = peak * std::exp(-d * d / (2 * sigma * sigma));
        // Allows 1.5 plus 3% of the peak; at d = 4 with sigma 4 the expected value is peak *
        // exp(-0.5), about 0.61 of the peak.
        EXPECT_NEAR(at(dot, 20 + d, 20)[0], expected, 1.5 + 0.03 * peak) << d;
        // The spread must be the same horizontally and vertically.
        EXPECT_EQ(at(dot, 20 + d, 20)[0], at(dot, 20, 20 - d)[0]);
    }
}

TEST(Filters, OnlyTheRegionChanges)
{
    // Alpha varies with x so that a change to alpha would also show.
    const Picture src = generate(30, 20, 32, [](int x, int y) { return Pixel{(x * 37) % 256, (y * 53) % 256, (x * y) % 256, 9 + x}; });
    const QRect region(5, 4, 12, 9);
    // Fails if any pixel outside the region changes or if nothing inside changes, so an operation
    // that does nothing cannot pass.
    auto check = [&](const char* name, auto&& op) {
        Picture p = src;
        p.setRegionRect(region);
        op(p);
        bool insideChanged = false;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                if (!region.contains(x, y))
                    ASSERT_EQ(at(p, x, y), at(src, x, y)) << name << " at " << x << "," << y;
                else
                    insideChanged |= at(p, x, y) != at(src, x, y);
            }
        EXPECT_TRUE(insideChanged) << name;
    };
    check("blur", [](Picture& p) { gaussianBlur(p, 4); });
    check("sharpen", [](Picture& p) { sharpenPicture(p, 700); });
    check("soften", [](Picture& p) { sharpenPicture(p, -700); });
}

TEST(Filters, SameResultWithAnyThreadCount)
{
    const Picture src = distinct(300, 400, 32);
    auto run = [&](int threads, auto&& op) {
        // The count is set back to 0 before returning so later tests do not inherit it.
        setWorkerThreads(threads);
        Picture p = src;
        op(p);
        setWorkerThreads(0);
        return p;
    };
    auto blur = [](Picture& p) { gaussianBlur(p, 37); };
    auto sharpen = [](Picture& p) { sharpenPicture(p, 650); };
    // Pictures are compared exactly, with a radius of 37 on 300 x 400.
    EXPECT_TRUE(run(1, blur) == run(6, blur));
    EXPECT_TRUE(run(1, sharpen) == run(3, sharpen));
}

TEST(Filters, NullPicturesAreRefused)
{
    Picture none;
    // {} passes default balance factors; only the null picture is at fault.
    EXPECT_THROW(balanceColors(none, {}), ImagingError);
    EXPECT_THROW(grayScale(none), ImagingError);
    EXPECT_THROW(sharpenPicture(none, 10), ImagingError);
    EXPECT_THROW(gaussianBlur(none, 3), ImagingError);
}
