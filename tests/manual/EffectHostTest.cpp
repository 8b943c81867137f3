// The effect host: adjustments and every entry of the effect list against the library run by
// hand on a copy, no accumulation between calls, and the hidden extra value of the colour bands.

#include "manual/ZudDrawImage.h"

#include <gtest/gtest.h>

namespace {

using manual::ManualEffect;
using manual::TjanDrawImage;

imaging::Picture testPicture(int width = 23, int height = 17)
{
    imaging::Picture p(width, height, 24);
    for (int y = 0; y < height; ++y) {
        uchar* row = p.scanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = uchar(x * 11 + y * 3);
            row[3 * x + 1] = uchar(y * 15 + 40);
            row[3 * x + 2] = uchar((x * y * 7) % 256);
        }
    }
    return p;
}

TEST(EffectHost, AdjustmentsRunLightnessSaturationContrastInOrderFromThePicture)
{
    TjanDrawImage host;
    host.Picture() = testPicture();
    int told = 0;
    host.setPreviewChanged([&] { ++told; });

    host.ApplyAdjustments(0, 255, 0);
    EXPECT_EQ(host.WorkBitmap(), host.Picture()) << "factor 255 and zero shifts change nothing";
    host.ApplyAdjustments(0, 250, 0);
    EXPECT_NE(host.WorkBitmap(), host.Picture()) << "the window's neutral position desaturates slightly";

    imaging::Picture expected = testPicture();
    manual::TjanPaintFX fx;
    const manual::Bitmap24 view(expected);
    fx.LightnessShift(view, 40);
    fx.SaturationAdjust(view, 350);
    fx.ContrastAdjust(view, -30);
    host.ApplyAdjustments(40, 350, -30);
    host.ApplyAdjustments(40, 350, -30);
    EXPECT_EQ(host.WorkBitmap(), expected) << "twice gives the same, from the untouched picture";
    EXPECT_EQ(host.Picture(), testPicture());
    EXPECT_EQ(host.lastAdjustments(), (manual::AdjustValues{40, 350, -30}));
    EXPECT_EQ(told, 4);
}

TEST(EffectHost, EveryEntryRunsItsOperationOnAFreshCopy)
{
    manual::CurveTable curve;
    using Run = std::function<void(imaging::Picture&)>;
    const auto inPlace = [](std::function<void(manual::TjanPaintFX&, manual::Bitmap24)> f) -> Run {
        return [f](imaging::Picture& p) {
            manual::TjanPaintFX fx;
            f(fx, manual::Bitmap24(p));
        };
    };
    const auto warp = [](std::function<void(manual::TjanPaintFX&, manual::ConstBitmap24, manual::Bitmap24)> f) -> Run {
        return [f](imaging::Picture& p) {
            const imaging::Picture source = testPicture();
            manual::TjanPaintFX fx;
            f(fx, manual::ConstBitmap24(source), manual::Bitmap24(p));
        };
    };
    using manual::PaintChannel;
    struct Case {
        ManualEffect effect;
        int value;
        int extra;
        Run expected;
    };
    const Case cases[] = {
        {ManualEffect::LightSplit, 3, 1, [&](imaging::Picture& p) { manual::LightCurve(manual::Bitmap24(p), 3, curve); }},
        {ManualEffect::Relief, 50, 1, inPlace([](auto& fx, auto v) { fx.ReliefShade(v); })},
        {ManualEffect::Skew, 30, 1, [](imaging::Picture& p) { manual::SkewRows(p, 30); }},
        {ManualEffect::Plasma, 20, 10, warp([](auto& fx, auto s, auto t) { fx.PlasmaWarp(s, s, t, 20, 10); })},
        {ManualEffect::Solarize, 100, 1, inPlace([](auto& fx, auto v) { fx.SolarizeAbove(v, 100); })},
        {ManualEffect::Poster, 40, 1, inPlace([](auto& fx, auto v) { fx.PosterizeStep(v, 40); })},
        {ManualEffect::Blur, 2, 1, inPlace([](auto& fx, auto v) { fx.RepeatedBlur(v, 2); })},
        {ManualEffect::Motion, 5, 1, inPlace([](auto& fx, auto v) { fx.EdgeWrapBlend(v, 5); })},
        {ManualEffect::Mosaic, 4, 1, inPlace([](auto& fx, auto v) { fx.BlockMosaic(v, 4); })},
        {ManualEffect::Swirl, 192, 1, warp([](auto& fx, auto s, auto t) { fx.SwirlWarp(s, t, 192); })},
        {ManualEffect::Fisheye, 99, 1, warp([](auto& fx, auto s, auto t) { fx.FisheyeWarp(s, t, 0.99); })},
        {ManualEffect::Red, 128, 1, inPlace([](auto& fx, auto v) { fx.ChannelBand(v, PaintChannel::Red, 1, 128, true); })},
        {ManualEffect::Green, 90, 1, inPlace([](auto& fx, auto v) { fx.ChannelBand(v, PaintChannel::Green, 1, 90, true); })},
        {ManualEffect::Blue, 90, 7, inPlace([](auto& fx, auto v) { fx.ChannelBand(v, PaintChannel::Blue, 7, 90, true); })},
        {ManualEffect::XRed, 128, 1, inPlace([](auto& fx, auto v) { fx.ChannelBand(v, PaintChannel::Red, 1, 128, false); })},
        {ManualEffect::XGreen, 128, 1, inPlace([](auto& fx, auto v) { fx.ChannelBand(v, PaintChannel::Green, 1, 128, false); })},
        {ManualEffect::XBlue, 128, 1, inPlace([](auto& fx, auto v) { fx.ChannelBand(v, PaintChannel::Blue, 1, 128, false); })},
        {ManualEffect::TilesSplit, 3, 1, inPlace([](auto& fx, auto v) { fx.TileGrid(v, 3); })},
        {ManualEffect::TilesOverlap, 4, 1, inPlace([](auto& fx, auto v) { fx.TileOverlap(v, 4); })},
    };
    for (const Case& c : cases) {
        TjanDrawImage host;
        host.Picture() = testPicture();
        imaging::Picture expected = testPicture();
        c.expected(expected);
        host.ApplyEffect(c.effect, c.value, c.extra);
        EXPECT_EQ(host.WorkBitmap(), expected) << int(c.effect);
        host.ApplyEffect(c.effect, c.value, c.extra);
        EXPECT_EQ(host.WorkBitmap(), expected) << int(c.effect) << ": a second call accumulates";
        EXPECT_EQ(host.Picture(), testPicture()) << int(c.effect);
    }
}

TEST(EffectHost, NoiseDrawsNewValuesEachTimeAndFollowsTheSeed)
{
    TjanDrawImage a(7), b(7);
    a.Picture() = testPicture();
    b.Picture() = testPicture();
    for (ManualEffect noise : {ManualEffect::ColourNoise, ManualEffect::MonoNoise}) {
        a.ApplyEffect(noise, 100, 1);
        const imaging::Picture first = a.WorkBitmap();
        b.ApplyEffect(noise, 100, 1);
        EXPECT_EQ(b.WorkBitmap(), first) << "same seed, same noise";
        a.ApplyEffect(noise, 100, 1);
        EXPECT_NE(a.WorkBitmap(), first);
        b.ApplyEffect(noise, 100, 1);
    }
}

TEST(EffectHost, ChannelBandLowerBoundIsTheExtraValue)
{
    // Red values 2..127 with the start extra 1; 11..127 once "Plasma" has lifted it to 10.
    imaging::Picture ramp(256, 1, 24, qRgb(0, 0, 0));
    for (int x = 0; x < 256; ++x)
        ramp.scanLine(0)[3 * x + 2] = uchar(x);
    TjanDrawImage host;
    host.Picture() = ramp;
    const auto fullRed = [&](int extra) {
        host.ApplyEffect(ManualEffect::Red, 128, extra);
        std::vector<int> full;
        for (int x = 0; x < 256; ++x)
            if (host.WorkBitmap().scanLine(0)[3 * x + 2] == 255)
                full.push_back(x);
        return full;
    };
    const std::vector<int> withOne = fullRed(1);
    const std::vector<int> withTen = fullRed(10);
    ASSERT_FALSE(withOne.empty());
    ASSERT_FALSE(withTen.empty());
    EXPECT_EQ(withOne.front(), 2);
    EXPECT_EQ(withTen.front(), 11);
    EXPECT_EQ(withTen.back(), withOne.back());
}

TEST(EffectHost, TakingBackWithoutAHandOverFails)
{
    TjanDrawImage host;
    EXPECT_EQ(host.HandBack(false).status, editor::HandOverStatus::Failed);
}

} // namespace
