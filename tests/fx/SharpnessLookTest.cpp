// What a photographer sees of the sharpness slider on a straight edge: sharpening adds a halo
// whose height grows smoothly with the amount and leaves flat areas alone; softening widens the
// edge in proportion to the radius, without halo.

#include "fx/Sharpness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 400;
constexpr int kEdge = kWidth / 2; // first bright column
constexpr int kDark = 60;
constexpr int kBright = 160;

imaging::Picture edgePicture()
{
    imaging::Picture picture(kWidth, 3);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int i = 0; i < kWidth * 3; ++i)
            row[i] = i / 3 < kEdge ? kDark : kBright;
    }
    return picture;
}

// The green channel along the middle row after the slider position is applied.
std::vector<int> profile(int position)
{
    imaging::Picture picture = edgePicture();
    fx::applySharpness(picture, {position});
    std::vector<int> values(kWidth);
    const uchar* row = picture.scanLine(1);
    for (int x = 0; x < kWidth; ++x)
        values[x] = row[3 * x + 1];
    return values;
}

// Distance in pixels between the 10 % and 90 % points of the rise.
double riseWidth(const std::vector<int>& v)
{
    const auto crossing = [&](double level) {
        for (int x = 1; x < kWidth; ++x)
            if (v[x] >= level)
                return x - 1 + (level - v[x - 1]) / double(v[x] - v[x - 1]);
        return double(kWidth);
    };
    const double span = kBright - kDark;
    return crossing(kDark + 0.9 * span) - crossing(kDark + 0.1 * span);
}

} // namespace

TEST(SharpnessLook, SharpeningHaloGrowsSmoothlyWithTheAmountAndSparesFlatAreas)
{
    std::vector<int> halo;
    for (int amount = 100; amount <= 1000; amount += 100) {
        const std::vector<int> v = profile(amount);
        const int overshoot = v[kEdge] - kBright;
        const int undershoot = kDark - v[kEdge - 1];
        EXPECT_GT(overshoot, 0) << amount;
        EXPECT_NEAR(overshoot, undershoot, 1) << amount; // symmetric about the edge
        EXPECT_EQ(v[20], kDark) << amount;               // flat areas untouched
        EXPECT_EQ(v[kWidth - 20], kBright) << amount;
        EXPECT_LE(std::abs(v[kEdge + 6] - kBright), 1) << amount; // the halo stays narrow
        halo.push_back(overshoot);
    }
    // Every step of 100 adds about the same: no jumps, no saturation.
    const double step = (halo.back() - halo.front()) / 9.0;
    EXPECT_GT(step, 1.0);
    for (size_t i = 1; i < halo.size(); ++i) {
        EXPECT_GT(halo[i], halo[i - 1]) << i;
        EXPECT_NEAR(halo[i] - halo[i - 1], step, 1.5) << i;
    }
}

TEST(SharpnessLook, SofteningWidensTheEdgeWithTheRadiusWithoutHalo)
{
    double previous = riseWidth(profile(0));
    EXPECT_LT(previous, 1.0);
    for (int position : {-25, -50, -100, -200, -400}) { // radius 5, 10, 20, 40, 80
        const std::vector<int> v = profile(position);
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_GE(v[x], kDark) << position << " at " << x;
            ASSERT_LE(v[x], kBright) << position << " at " << x;
        }
        const double width = riseWidth(v);
        const int radius = fx::blurRadiusForSharpness(position);
        // A Gaussian's 10-90 % rise is 2.56 sigma; sigma grows in proportion to the radius.
        EXPECT_NEAR(width / radius, riseWidth(profile(-100)) / 20.0, 0.15 * width / radius) << position;
        EXPECT_GT(width, previous * 1.5) << position;
        previous = width;
    }
}
