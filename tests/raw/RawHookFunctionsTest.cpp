// The default hooks the RAW library calls: tone curve, white point, histogram, green
// equalisation, area shrink, the live adjustment's 1 → 2 rule and the image store.

#include "raw/AreaShrink.h"
#include "raw/GreenEqualisation.h"
#include "raw/RawHistogram.h"
#include "raw/RawHookHost.h"
#include "raw/RawImageStore.h"
#include "raw/RawToneCurve.h"
#include "raw/RawWhitePoint.h"

#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// Bins per channel; every histogram below holds four channels, with channel c starting at c ×
// kBins.
constexpr int kBins = RAWDECODE_HISTOGRAM_BINS;

using Pixels = std::vector<std::array<uint16_t, 4>>;
// Lets the test's vector of four 16-bit channels be passed where the library expects its pixel
// array.
RawPixel* pixels(Pixels& v)
{
    return reinterpret_cast<RawPixel*>(v.data());
}

TEST(RawToneCurve, StandardCurveAtTheWhiteLevelAndInTheLinearPart)
{
    std::vector<uint16_t> curve(65536);
    // The curve already reaches 65535 at 16000. 288 is 0.018 × 16000, and 5308 ≈ 4.5 × 288 × 65535
    // / 16000, so the linear part has slope 4.5 up to that point.
    raw::buildStandardToneCurve(curve.data(), 2000, 1.0f);
    EXPECT_EQ(curve[16000], 65535);
    EXPECT_EQ(curve[65535], 65535);
    EXPECT_EQ(curve[0], 0);
    EXPECT_NEAR(curve[288], 5308, 1); // r = 0.018, the end of the linear part
    for (int i = 1; i < 65536; ++i)
        ASSERT_GE(curve[i], curve[i - 1]) << i;
}

TEST(RawToneCurve, ZeroWhiteAndBrightnessAreRaisedNotDividedBy)
{
    // Pre-filled with 7 so that any entry left unwritten would break the rising check or the value
    // at 65535.
    std::vector<uint16_t> curve(65536, 7);
    // A white level of 0 and a brightness of 0 must still give a full rising curve from 0 to
    // 65535.
    raw::buildStandardToneCurve(curve.data(), 0, 0.0f);
    EXPECT_EQ(curve[0], 0);
    for (int i = 1; i < 65536; ++i)
        ASSERT_GE(curve[i], curve[i - 1]) << i;
    EXPECT_EQ(curve[65535], 65535);
}

struct WhitePointCase {
    const char* name;
    int mode;
    // Counts are added to the first channel only, on top of whatever the case setup already put
    // there.
    std::vector<std::pair<int, uint32_t>> bins; // (bin, count) in the first channel
    float clip;
    int expected;
};

TEST(RawWhitePoint, ModesOnSmallHistograms)
{
    const std::vector<WhitePointCase> cases = {
        // Mode 2: 100 pixels, limit round(50 × 0.1) = 5; from the top 3 (bin 7000), then 4 more
        // at bin 6000 exceed it: the lowest bin passed before that one is 6001.
        {"clipped top", 2, {{100, 93}, {6000, 4}, {7000, 3}}, 0.1f, 6001},
        {"clipped top, first bin exceeds", 2, {{100, 90}, {7000, 10}}, 0.1f, kBins - 1},
        // Mode 3: more than 64 counts from the top in some colour.
        {"per colour", 3, {{5000, 65}, {10, 1000}}, 0.02f, 5000},
        {"per colour, never exceeded", 3, {{5000, 10}}, 0.02f, 30},
        {"unknown mode", 0, {{5000, 10}}, 0.02f, 0},
        // Mode 1: levels spread evenly over bins 1000..1999 (10 each); the top clip of what lies
        // above the median.
        {"median", 1, {}, 0.02f, 1989},
    };
    // Every case starts from a fresh zeroed four-channel histogram. Only the median case first
    // spreads 10 counts over each of bins 1000 to 1999.
    for (const WhitePointCase& c : cases) {
        std::vector<uint32_t> h(4 * kBins, 0);
        if (std::string(c.name) == "median")
            for (int b = 1000; b < 2000; ++b)
                h[b] = 10;
        for (auto [bin, count] : c.bins)
            h[bin] += count;
        EXPECT_EQ(raw::findRawWhitePoint(h.data(), c.mode, c.clip), c.expected) << c.name;
    }
}

TEST(RawHistogram, CentralModeCountsTheLargestChannelOfTheMiddleThird)
{
    // 6 × 6 pixels; the middle third is rows and columns 2..3.
    Pixels image(36);
    for (auto& p : image)
        p[0] = p[1] = p[2] = p[3] = 80; // bin 10
    image[2 * 6 + 2][1] = 800;          // bin 100, inside
    image[0][0] = 1600;                 // outside
    // Filled with 0xFFFF to show that the histogram is cleared before counting.
    std::vector<uint32_t> h(4 * kBins, 0xFFFF);
    int progressCalls = 0;
    // In central mode only the four middle pixels are counted, each once, in channel 0 at the bin
    // of its largest channel. That gives three counts at bin 10 and one at bin 100, while the
    // corner pixel is ignored.
    raw::buildRawHistogram(h.data(), pixels(image), 6, 6, 3, 0, 1, [&](int, int) { ++progressCalls; });
    EXPECT_EQ(h[10], 3u);
    EXPECT_EQ(h[100], 1u);
    EXPECT_EQ(h[200], 0u);
    EXPECT_EQ(h[kBins + 10], 0u);
    EXPECT_EQ(progressCalls, 1);

    // With 0 in place of 1, every pixel is counted in each of three channels separately, and the
    // histogram is cleared again first.
    raw::buildRawHistogram(h.data(), pixels(image), 6, 6, 3, 0, 0);
    EXPECT_EQ(h[200], 1u);               // channel 0 of the corner pixel
    EXPECT_EQ(h[kBins + 100], 1u);       // channel 1
    EXPECT_EQ(h[2 * kBins + 10], 36u);   // channel 2
    EXPECT_EQ(h[3 * kBins + 10], 0u);    // three colours only
}

TEST(GreenEqualisation, DueOnlyForThreeColourRGBG)
{
    RawDecoderState state{};
    // Five bytes copy the terminating zero as well. The filter must be exactly "RGBG" with three
    // colours.
    std::memcpy(state.colourFilter, "RGBG", 5);
    state.colours = 3;
    EXPECT_TRUE(raw::greenEqualisationDue(state));
    state.colours = 4;
    EXPECT_FALSE(raw::greenEqualisationDue(state));
    state.colours = 3;
    std::memcpy(state.colourFilter, "GMCY", 5);
    EXPECT_FALSE(raw::greenEqualisationDue(state));
}

TEST(GreenEqualisation, BothGreensMeetAtTheirCommonMeanAndZerosStay)
{
    Pixels image(4);
    const uint16_t g1[4] = {100, 300, 0, 400}; // mean 200
    const uint16_t g2[4] = {600, 600, 600, 600}; // mean 600
    for (int i = 0; i < 4; ++i) {
        image[i][0] = 11;
        image[i][1] = g1[i];
        image[i][3] = g2[i];
    }
    // Each green is scaled by m over its own mean. The first green is doubled (100 → 200, 400 →
    // 800), and the second is scaled by 400/600, so 600 becomes 400.
    raw::equaliseGreens(pixels(image), 4); // m = 400
    EXPECT_EQ(image[0][1], 200);
    EXPECT_EQ(image[1][1], 600);
    EXPECT_EQ(image[2][1], 0);
    EXPECT_EQ(image[3][1], 800);
    EXPECT_EQ(image[0][3], 400);
    EXPECT_EQ(image[0][0], 11);

    // With one green empty nothing changes.
    for (auto& p : image)
        p[3] = 0;
    raw::equaliseGreens(pixels(image), 4);
    // A green whose mean is zero leaves both channels unchanged, and no division by that zero mean
    // takes place.
    EXPECT_EQ(image[3][1], 800);
}

TEST(AreaShrink, SizesAndAverages)
{
    // Both sides are shifted right by 3: 1000 / 8 = 125 and 700 / 8 = 87.5, truncated to 87.
    EXPECT_EQ(raw::shrunkSize(1000, 700, 3), QSize(125, 87));

    // 4 × 4 → 2 × 2: each target pixel is the mean of its quad.
    Pixels image(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 4; ++c)
                image[y * 4 + x][c] = uint16_t((y / 2) * 2000 + (x / 2) * 1000 + (x % 2) * 4 + c);
    // Each 2 × 2 quad averages to one pixel, written row by row at the start of the buffer. Target
    // 0, channel 0 averages 0, 4, 0, 4 to 2; target 3, channel 3 averages 3003 and 3007 to 3005.
    ASSERT_TRUE(raw::shrinkByAreaAverage(pixels(image), 4, 4, 1));
    EXPECT_EQ(image[0][0], 2);
    EXPECT_EQ(image[1][0], 1002);
    EXPECT_EQ(image[2][1], 2003);
    EXPECT_EQ(image[3][3], 3005);

    // A uneven reduction of a flat picture stays flat.
    Pixels flat(1000 * 700);
    for (auto& p : flat)
        p[0] = p[1] = p[2] = p[3] = 12345;
    ASSERT_TRUE(raw::shrinkByAreaAverage(pixels(flat), 1000, 700, 3));
    for (int i = 0; i < 125 * 87; ++i)
        ASSERT_EQ(flat[i][2], 12345) << i;

    // 4 shifted right by 3 is 0, so no pixel would be left, and the call fails instead.
    EXPECT_FALSE(raw::shrinkByAreaAverage(pixels(image), 4, 4, 3)); // nothing left
}

TEST(RawLiveAdjustment, RenderAgainBecomesDecodeAgainWhenASettingChanged)
{
    RawLiveParams before{};
    before.brightness = 1;
    before.cameraWhiteBalance = 1;
    before.colourSpace = 1;
    before.quality = 1;
    struct Case {
        const char* name;
        void (*change)(RawLiveParams&);
        int verdict;
        int expected;
    };
    // Verdict 1 turns into 2 only when a setting that needs a new decode changes. Brightness does
    // not, nor does a multiplier change under 0.001. Verdict 0 stays 0 whatever changed.
    const Case cases[] = {
        {"nothing", [](RawLiveParams&) {}, 1, 1},
        {"brightness only", [](RawLiveParams& p) { p.brightness = 2; }, 1, 1},
        {"multiplier within 0.001", [](RawLiveParams& p) { p.customMultipliers[2] = 0.0005f; }, 1, 1},
        {"multiplier", [](RawLiveParams& p) { p.customMultipliers[3] = 0.01f; }, 1, 2},
        {"auto balance", [](RawLiveParams& p) { p.autoWhiteBalance = 1; }, 1, 2},
        {"colour space", [](RawLiveParams& p) { p.colourSpace = 2; }, 1, 2},
        {"noise", [](RawLiveParams& p) { p.noiseThreshold = 0.5f; }, 1, 2},
        {"quality", [](RawLiveParams& p) { p.quality = 3; }, 1, 2},
        {"finish stays finish", [](RawLiveParams& p) { p.quality = 3; }, 0, 0},
    };
    for (const Case& c : cases) {
        RawLiveParams after = before;
        c.change(after);
        EXPECT_EQ(raw::RawHookHost::escalate(c.verdict, before, after), c.expected) << c.name;
    }
}

TEST(RawHookHost, LiveAdjustmentRunsTheOverrideAndReportsToneValues)
{
    raw::RawHookHost host;
    RawHooks* hooks = host.hooks();
    // Tone values are global, so they are reset at the end of the test.
    raw::rawToneValues() = {0.5f, 1.5f, 0.25f};
    float gamma = 0, contrast = 0, offset = 0;
    // Asked without parameters: only the tone values.
    EXPECT_EQ(hooks->liveAdjust(hooks, nullptr, &gamma, &contrast, &offset), 0);
    EXPECT_FLOAT_EQ(gamma, 0.5f);
    EXPECT_FLOAT_EQ(contrast, 1.5f);

    int calls = 0;
    host.liveAdjust = [&](RawLiveParams& p) {
        ++calls;
        p.quality = 3;
        return 1;
    };
    RawLiveParams params{};
    // The override returns 1, but it changed quality against the incoming parameters, so the hook
    // returns the escalated 2.
    EXPECT_EQ(hooks->liveAdjust(hooks, &params, &gamma, &contrast, &offset), 2);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(offset, 0.25f);
    raw::rawToneValues() = {};
}

TEST(RawHookHost, PostInterpolationEqualisesUnlessVetoedAndShrinks)
{
    raw::RawHookHost host;
    RawHooks* hooks = host.hooks();
    RawDecoderState state{};
    std::memcpy(state.colourFilter, "RGBG", 5);
    state.colours = 3;
    hooks->decoderState = &state;
    auto picture = [] {
        Pixels image(4);
        for (auto& p : image) {
            p[1] = 100;
            p[3] = 300;
        }
        return image;
    };
    Pixels image = picture();
    RawPixel* data = pixels(image);
    // With RGBG and three colours both greens meet at their common mean: 100 and 300 become 200.
    EXPECT_EQ(hooks->postInterpolation(hooks, &data, 1, 2, 2), 0);
    EXPECT_EQ(image[0][1], 200);

    host.vetoGreenEqualisation = true;
    image = picture();
    data = pixels(image);
    EXPECT_EQ(hooks->postInterpolation(hooks, &data, 1, 2, 2), 0);
    // With the veto set the greens stay as they were.
    EXPECT_EQ(image[0][1], 100);

    state.options.shrink = 1;
    state.options.shrinkPower = 1;
    image = picture();
    image[1][1] = 300;
    data = pixels(image);
    // Shrinking by one power averages the 2 × 2 picture into one pixel, and the veto is still set.
    // Greens 100, 300, 100 and 100 average to 150.
    EXPECT_EQ(hooks->postInterpolation(hooks, &data, 1, 2, 2), 0);
    EXPECT_EQ(image[0][1], 150);
    state.options.shrinkPower = 3; // nothing would be left: the load is aborted
    EXPECT_NE(hooks->postInterpolation(hooks, &data, 1, 2, 2), 0);
    // state is a local variable, so the hooks must not keep a pointer to it after the test.
    hooks->decoderState = nullptr;
}

TEST(RawImageStore, SlowMemoryParksInASwapFileThatReleaseDeletes)
{
    // The memory test reports failure, so the store is pushed towards the swap file.
    raw::setMemoryTestForTesting([](size_t) { return false; });
    std::vector<uint8_t> picture(100000);
    // Bytes that vary with position, so that a restore from the wrong place or with a wrong length
    // shows up as a mismatch.
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = uint8_t(i * 13);
    RawImageStore store;
    raw::initialiseRawImageStore(&store);
    EXPECT_EQ(uint8_t(store.swapName[0]), 1);
    ASSERT_EQ(raw::parkRawImage(&store, picture.data(), picture.size()), 0);
    EXPECT_EQ(store.mode, 1);
    EXPECT_EQ(store.parkedIn, 1);
    const QString swap = QFile::decodeName(store.swapName);
    EXPECT_TRUE(swap.contains("RAWdecode"));
    EXPECT_TRUE(QFile::exists(swap));

    std::vector<uint8_t> back(picture.size(), 0);
    ASSERT_EQ(raw::restoreRawImage(&store, back.data(), back.size()), 0);
    EXPECT_EQ(back, picture);
    raw::releaseRawImage(&store);
    // Releasing the store deletes its swap file.
    EXPECT_FALSE(QFile::exists(swap));

    // Too little room in the temporary folder: memory instead.
    raw::setFreeSpaceForTesting([] { return int64_t(1000); });
    raw::initialiseRawImageStore(&store);
    ASSERT_EQ(raw::parkRawImage(&store, picture.data(), picture.size()), 0);
    EXPECT_EQ(store.mode, 2);
    EXPECT_EQ(store.parkedIn, 2);
    std::fill(back.begin(), back.end(), 0);
    ASSERT_EQ(raw::restoreRawImage(&store, back.data(), back.size()), 0);
    EXPECT_EQ(back, picture);
    raw::releaseRawImage(&store);
    // Both test overrides are reset so that later tests see the normal checks.
    raw::setFreeSpaceForTesting({});
    raw::setMemoryTestForTesting({});
}

} // namespace
