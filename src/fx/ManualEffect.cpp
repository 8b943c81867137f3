/*
 * Runs one entry of the manual effects list on a working copy of the source picture and returns
 * that copy. The seeded applyManualEffect starts a generator and forwards to the overload that
 * takes one. That overload builds the working copy, lends the generator to a TjanPaintFX, lets
 * runEffect pick the entry's routine, and copies the generator back. Warps read an unaltered
 * 24-bit picture while they write the working copy. Solarize, Poster and the colour bands go
 * through applyPixelEffect, which can also run on a strip of rows and refuses every other entry.
 */
#include "fx/ManualEffect.h"

#include "fx/DrawImageOperations.h"
#include "fx/WorkingCopy.h"
#include "fx/zudPaintFX.h"

#include <stdexcept>

namespace fx {
namespace {

// Channel, whether the other two channels are cleared.
struct Band {
    PaintChannel channel;
    // True for Red, Green and Blue; false for the three X entries, which keep the other channels.
    bool clearOthers;
};

// The default branch also answers XBlue and any entry that is not a colour band, so callers must
// check worksPixelByPixel first, as applyPixelEffect does.
Band bandOf(ManualEffect effect)
{
    switch (effect) {
    case ManualEffect::Red: return {PaintChannel::Red, true};
    case ManualEffect::Green: return {PaintChannel::Green, true};
    case ManualEffect::Blue: return {PaintChannel::Blue, true};
    case ManualEffect::XRed: return {PaintChannel::Red, false};
    case ManualEffect::XGreen: return {PaintChannel::Green, false};
    default: return {PaintChannel::Blue, false};
    }
}

const CurveTable& curveTable()
{
    // A function-local static is built on first use and shared by every later LightSplit run; C++
    // makes that first construction thread-safe.
    static const CurveTable curve;
    return curve;
}

// `work` is the picture that gets changed; `source` is only read, by the warps.
void runEffect(TjanPaintFX& paint, const imaging::Picture& source, imaging::Picture& work, const ManualEffectParameters& p)
{
    const Bitmap24 view(work); // detaches the working copy from the source
    const int value = p.value;
    // The warps read an unaltered picture of the same size and write into the working copy: the
    // source itself when it already has 24 bits.
    const auto warp = [&](const auto& run) {
        if (source.bitsPerPixel() == 24) {
            run(ConstBitmap24(source));
            return;
        }
        // Otherwise a second copy of the working copy, which is already 24-bit and not yet
        // changed, gives the warp pixels that its own writes cannot disturb.
        imaging::Picture unaltered = work;
        const Bitmap24 unalteredView(unaltered); // detaches the copy from the working copy
        run(ConstBitmap24(unalteredView));
    };
    using E = ManualEffect;
    switch (p.effect) {
    case E::LightSplit: LightCurve(view, value, curveTable()); break;
    case E::Relief: paint.ReliefShade(view); break;
    // SkewRows takes the Picture itself rather than the 24-bit view.
    case E::Skew: SkewRows(work, value); break;
    case E::Plasma:
        // PlasmaWarp gets the same unaltered view twice, then the slider value and the extra value
        // as its divisor.
        warp([&](ConstBitmap24 from) { paint.PlasmaWarp(from, from, view, value, p.extra); });
        break;
    case E::Solarize:
    case E::Poster: applyPixelEffect(view, p); break;
    case E::Blur: paint.RepeatedBlur(view, value); break;
    case E::ColourNoise: paint.ColorNoise(view, value); break;
    case E::MonoNoise: paint.MonoNoise(view, value); break;
    case E::Motion: paint.EdgeWrapBlend(view, value); break;
    case E::Mosaic: paint.BlockMosaic(view, value); break;
    case E::Swirl: warp([&](ConstBitmap24 from) { paint.SwirlWarp(from, view, value); }); break;
    // The slider's 1..100 becomes a factor of 0.01..1.0; for example, the start value 99 gives
    // 0.99.
    case E::Fisheye: warp([&](ConstBitmap24 from) { paint.FisheyeWarp(from, view, value / 100.0); }); break;
    case E::Red:
    case E::Green:
    case E::Blue:
    case E::XRed:
    case E::XGreen:
    case E::XBlue: applyPixelEffect(view, p); break;
    case E::TilesSplit: paint.TileGrid(view, value); break;
    case E::TilesOverlap: paint.TileOverlap(view, value); break;
    }
}

} // namespace

// This list must match the cases that runEffect sends to applyPixelEffect; otherwise an entry
// would throw there.
bool worksPixelByPixel(ManualEffect effect)
{
    using E = ManualEffect;
    switch (effect) {
    case E::Solarize:
    case E::Poster:
    case E::Red:
    case E::Green:
    case E::Blue:
    case E::XRed:
    case E::XGreen:
    case E::XBlue: return true;
    default: return false;
    }
}

void applyPixelEffect(Bitmap24 rows, const ManualEffectParameters& p)
{
    // Each call makes its own TjanPaintFX with no generator handed in, so strips of one picture
    // can run independently.
    TjanPaintFX paint;
    switch (p.effect) {
    case ManualEffect::Solarize: paint.SolarizeAbove(rows, p.value); break;
    case ManualEffect::Poster: paint.PosterizeStep(rows, p.value); break;
    default: {
        // Guards bandOf, whose default branch would otherwise turn any other entry into an XBlue
        // band.
        if (!worksPixelByPixel(p.effect))
            throw std::invalid_argument("the manual effect does not work pixel by pixel");
        const Band band = bandOf(p.effect);
        // Per the header, `extra` is the lower bound of the band and `value` comes after it.
        paint.ChannelBand(rows, band.channel, p.extra, p.value, band.clearOthers);
        break;
    }
    }
}

imaging::Picture applyManualEffect(const imaging::Picture& source, const ManualEffectParameters& p)
{
    // A fresh generator per call, so the same seed gives the same noise every time.
    PaintRandom random(p.seed);
    return applyManualEffect(source, p, random);
}

imaging::Picture applyManualEffect(const imaging::Picture& source, const ManualEffectParameters& p,
                                   PaintRandom& random)
{
    imaging::Picture work = workingCopy(source);
    TjanPaintFX paint;
    // The generator is assigned in and read back afterwards, so the caller's generator moves on by
    // exactly the numbers this effect drew.
    paint.random() = random;
    runEffect(paint, source, work, p);
    random = paint.random();
    return work;
}

} // namespace fx
