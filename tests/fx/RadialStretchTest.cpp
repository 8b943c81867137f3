// Radial stretch: nearest-pixel radial mapping per channel, black outside.

#include "FxTestPictures.h"
#include "fx/RadialStretch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The per-pixel rule written out once more, for one channel byte.
int referenceValue(const imaging::Picture& source, const fx::RadialCoefficients& k, int x, int y, int channel)
{
    const int w = source.width(), h = source.height();
    const int dx = x - w / 2, dy = y - h / 2;
    const double r = std::sqrt(double(dx * dx + dy * dy)) / (std::min(w, h) / 2.0);
    const double f = ((k.a * r + k.b) * r + k.c) * r + k.d;
    const int sx = int(std::nearbyint(dx * f)) + w / 2, sy = int(std::nearbyint(dy * f)) + h / 2;
    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
        return 0;
    return source.scanLine(sy)[3 * sx + channel];
}

} // namespace

TEST(RadialStretch, MatchesThePerPixelRule)
{
    const imaging::Picture source = fxtest::testPicture(41, 29);
    struct Case {
        const char* name;
        fx::RadialStretchParameters parameters;
    };
    const fx::RadialCoefficients identity{0, 0, 0, 1};
    const Case cases[] = {
        {"identity", fx::RadialStretchParameters::allChannels(identity)},
        {"a 0.5, d automatic", fx::RadialStretchParameters::allChannels({0.5, 0, 0, 0.5})},
        {"barrel", fx::RadialStretchParameters::allChannels({-0.3, 0.1, 0, 1.2})},
        {"outside", fx::RadialStretchParameters::allChannels({0, 0, 0, 3})},
        {"red only", {{0.2, 0, 0, 0.8}, identity, identity}},
    };
    for (const Case& c : cases) {
        const imaging::Picture result = fx::radialStretched(source, c.parameters);
        const fx::RadialCoefficients* byByte[3] = {&c.parameters.blue, &c.parameters.green, &c.parameters.red};
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(result.scanLine(y)[3 * x + ch], referenceValue(source, *byByte[ch], x, y, ch))
                        << c.name << " at " << x << "," << y << " channel " << ch;
    }
}

TEST(RadialStretch, EdgeCases)
{
    const imaging::Picture source = fxtest::testPicture(40, 30);
    // Identity reproduces the picture exactly.
    EXPECT_TRUE(fx::radialStretched(source, {}) == source);

    // a = 0.5, d = 0.5: a pixel at the reference radius (15 right of the centre) maps onto itself,
    // and the centre region is enlarged (the pixel 4 right of the centre shows a nearer one).
    const auto half = fx::RadialStretchParameters::allChannels({0.5, 0, 0, 0.5});
    const imaging::Picture bent = fx::radialStretched(source, half);
    EXPECT_EQ(fxtest::bgr(bent, 20 + 15, 15), fxtest::bgr(source, 20 + 15, 15));
    EXPECT_EQ(fxtest::bgr(bent, 20 + 4, 15), fxtest::bgr(source, 20 + 2, 15));

    // Mapping outside the picture leaves black.
    const imaging::Picture outside = fx::radialStretched(source, fx::RadialStretchParameters::allChannels({0, 0, 0, 3}));
    EXPECT_EQ(fxtest::bgr(outside, 0, 0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(fxtest::bgr(outside, 20, 15), fxtest::bgr(source, 20, 15));

    // Only red changed: green and blue stay, red shifts radially.
    const fx::RadialStretchParameters redOnly{{0.2, 0, 0, 0.8}, {}, {}};
    const imaging::Picture fringed = fx::radialStretched(source, redOnly);
    bool redMoved = false;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            ASSERT_EQ(fxtest::bgr(fringed, x, y)[0], fxtest::bgr(source, x, y)[0]);
            ASSERT_EQ(fxtest::bgr(fringed, x, y)[1], fxtest::bgr(source, x, y)[1]);
            redMoved |= fxtest::bgr(fringed, x, y)[2] != fxtest::bgr(source, x, y)[2];
        }
    EXPECT_TRUE(redMoved);
}

TEST(RadialStretch, AutomaticDKeepsTheScaleWithinTheSliderRange)
{
    EXPECT_EQ(fx::automaticD(0, 0, 0), 1000);
    EXPECT_EQ(fx::automaticD(500, 0, 0), 500);
    EXPECT_EQ(fx::automaticD(-1000, -1000, 0), 1000);
    EXPECT_EQ(fx::automaticD(1000, 1000, 1000), -1000);
}
