// The plain effect functions: the adjustments and every entry of the effect list against the
// library run by hand on a copy, the source left as it was, any source depth, the seed of the
// noise and the hidden extra value of the colour bands.

#include "FxTestPictures.h"
#include "fx/Adjustments.h"
#include "fx/DrawImageOperations.h"
#include "fx/ManualEffect.h"
#include "fx/zudPaintFX.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using fx::ManualEffect;

using fxtest::testPicture;

// Takes the picture by value, so the caller's picture keeps its depth.
imaging::Picture withBits(imaging::Picture p, int bits)
{
    p.convertTo(bits);
    return p;
}

TEST(Adjustments, LightnessSaturationContrastInOrderOnACopy)
{
    const imaging::Picture source = testPicture();
    // The three values are the lightness shift, the saturation factor and the contrast shift, as
    // the hand-run steps below show.
    EXPECT_EQ(fx::applyAdjustments(source, {0, 255, 0}), source) << "factor 255 and zero shifts change nothing";
    EXPECT_NE(fx::applyAdjustments(source, fx::kNeutralAdjustValues), source)
        << "the window's neutral position desaturates slightly";

    imaging::Picture expected = testPicture();
    fx::TjanPaintFX paint;
    // The view writes into expected, so the three library calls, in the order lightness,
    // saturation, contrast, build the reference.
    const fx::Bitmap24 view(expected);
    paint.LightnessShift(view, 40);
    paint.SaturationAdjust(view, 350);
    paint.ContrastAdjust(view, -30);
    EXPECT_EQ(fx::applyAdjustments(source, {40, 350, -30}), expected);
    // A repeat gives the same result, so nothing carries over from one call to the next.
    EXPECT_EQ(fx::applyAdjustments(source, {40, 350, -30}), expected) << "twice gives the same";
    EXPECT_EQ(fx::applyAdjustments(withBits(source, 32), {40, 350, -30}), expected) << "from a 32-bit source";
    EXPECT_EQ(source, testPicture());
}

TEST(ManualEffects, EveryEntryRunsItsOperationOnACopy)
{
    fx::CurveTable curve;
    using Run = std::function<void(imaging::Picture&)>;
    // inPlace runs a library method on a view of the picture, with a fresh TjanPaintFX each time.
    const auto inPlace = [](std::function<void(fx::TjanPaintFX&, fx::Bitmap24)> f) -> Run {
        return [f](imaging::Picture& p) {
            fx::TjanPaintFX paint;
            f(paint, fx::Bitmap24(p));
        };
    };
    // warp reads from a freshly made test picture and writes into p, so the reference never reads
    // its own output.
    const auto warp = [](std::function<void(fx::TjanPaintFX&, fx::ConstBitmap24, fx::Bitmap24)> f) -> Run {
        return [f](imaging::Picture& p) {
            const imaging::Picture source = testPicture();
            fx::TjanPaintFX paint;
            f(paint, fx::ConstBitmap24(source), fx::Bitmap24(p));
        };
    };
    using fx::PaintChannel;
    struct Case {
        ManualEffect effect;
        int value;
        int extra;
        Run expected;
    };
    // Values pass through as library arguments: Fisheye's 99 becomes 0.99, Plasma's extra 10 and
    // Blue's extra 7 become arguments, and the X variants pass false where the plain colours pass
    // true.
    const Case cases[] = {
        {ManualEffect::LightSplit, 3, 1, [&](imaging::Picture& p) { fx::LightCurve(fx::Bitmap24(p), 3, curve); }},
        {ManualEffect::Relief, 50, 1, inPlace([](auto& fx, auto v) { fx.ReliefShade(v); })},
        {ManualEffect::Skew, 30, 1, [](imaging::Picture& p) { fx::SkewRows(p, 30); }},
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
    const imaging::Picture source = testPicture();
    for (const Case& c : cases) {
        imaging::Picture expected = testPicture();
        // Each expected picture starts from a fresh test picture, like the copy of the unchanged
        // source the effect works on.
        c.expected(expected);
        const fx::ManualEffectParameters p{c.effect, c.value, c.extra};
        EXPECT_EQ(fx::applyManualEffect(source, p), expected) << int(c.effect);
        EXPECT_EQ(fx::applyManualEffect(source, p), expected) << int(c.effect) << ": a second call accumulates";
        // The warps read a converted copy here instead of the source itself.
        EXPECT_EQ(fx::applyManualEffect(withBits(source, 32), p), expected) << int(c.effect) << " from 32 bits";
        // After every case the source must still equal a fresh test picture.
        EXPECT_EQ(source, testPicture()) << int(c.effect);
    }
}

TEST(ManualEffects, NoiseFollowsTheSeedOrGoesOnWithTheCallersGenerator)
{
    const imaging::Picture source = testPicture();
    for (ManualEffect noise : {ManualEffect::ColourNoise, ManualEffect::MonoNoise}) {
        // The fourth value is the noise seed; seed 8 instead of 7 must change the result.
        const fx::ManualEffectParameters p{noise, 100, 1, 7};
        const imaging::Picture first = fx::applyManualEffect(source, p);
        EXPECT_EQ(fx::applyManualEffect(source, p), first) << "same seed, same noise";
        EXPECT_NE(fx::applyManualEffect(source, {noise, 100, 1, 8}), first);

        fx::PaintRandom random(7);
        EXPECT_EQ(fx::applyManualEffect(source, p, random), first);
        // A generator seeded 7 matches the first result once, then goes on in its sequence, so a
        // second call with it differs.
        EXPECT_NE(fx::applyManualEffect(source, p, random), first) << "the generator goes on";
    }
}

TEST(ManualEffects, EmptySourceGivesAWhitePixel)
{
    const imaging::Picture white(1, 1, 24);
    // An empty source yields a 1 x 1 24-bit picture instead of a null one, both for an effect and
    // for the adjustments.
    EXPECT_EQ(fx::applyManualEffect(imaging::Picture(), {ManualEffect::Swirl, 192}), white);
    EXPECT_EQ(fx::applyAdjustments(imaging::Picture(), {0, 255, 0}), white);
}

TEST(ManualEffects, ChannelBandLowerBoundIsTheExtraValue)
{
    // Red values 2..127 with the start extra 1; 11..127 once "Plasma" has lifted it to 10.
    imaging::Picture ramp(256, 1, 24, qRgb(0, 0, 0));
    for (int x = 0; x < 256; ++x)
        ramp.scanLine(0)[3 * x + 2] = uchar(x);
    // Ramp red equals x, so the positions where the banded red is 255 are the red values the band
    // filled.
    const auto fullRed = [&](int extra) {
        const imaging::Picture banded = fx::applyManualEffect(ramp, {ManualEffect::Red, 128, extra});
        std::vector<int> full;
        for (int x = 0; x < 256; ++x)
            if (banded.scanLine(0)[3 * x + 2] == 255)
                full.push_back(x);
        return full;
    };
    const std::vector<int> withOne = fullRed(1);
    const std::vector<int> withTen = fullRed(10);
    ASSERT_FALSE(withOne.empty());
    ASSERT_FALSE(withTen.empty());
    // The band starts one above the extra value, 1 + 1 = 2 and 10 + 1 = 11, while its top end is
    // the same for both.
    EXPECT_EQ(withOne.front(), 2);
    EXPECT_EQ(withTen.front(), 11);
    EXPECT_EQ(withTen.back(), withOne.back());
}

} // namespace
