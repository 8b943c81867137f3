#pragma once
// One entry of the manual effects list as a plain function: the entry's operation on a copy of
// the source picture, with the effect value of its slider and the hidden extra value. The window,
// series runs and korvani-cli all call applyManualEffect; what the entries are called and which
// values their sliders offer is in ManualEffectEntries.h.
//
// The result is a 24-bit picture of the source's size (1 x 1 for an empty source) that owns its
// pixels; the source is never changed. Runs on any thread; threads inside as in zudPaintFX.h.

#include "fx/Bitmap24.h"
#include "fx/PaintRandom.h"
#include "imaging/Picture.h"

#include <cstdint>

namespace fx {

enum class ManualEffect {
    LightSplit, Relief, Skew, Plasma, Solarize, Poster, Blur, ColourNoise, MonoNoise, Motion,
    Mosaic, Swirl, Fisheye, Red, Green, Blue, XRed, XGreen, XBlue, TilesSplit, TilesOverlap,
};

// The hidden extra value: range 1..300, starting at 1; "Plasma" lifts it to at least 10.
inline constexpr int kExtraMinimum = 1;
inline constexpr int kExtraMaximum = 300;
inline constexpr int kPlasmaLeastExtra = 10;

struct ManualEffectParameters {
    ManualEffect effect = ManualEffect::LightSplit;
    int value = 0;              // the effect slider, in the entry's range
    int extra = kExtraMinimum;  // lower bound of the colour bands, divisor of "Plasma"
    std::uint64_t seed = PaintRandom::defaultSeed; // starts the generator of the two noise entries
};

// Per entry: "Licht-Teilen" LightCurve(value); "Relief" ReliefShade; "Schräge" SkewRows(value);
// "Plasma" PlasmaWarp(value, extra); "Solarisieren" SolarizeAbove(value); "Poster-Effekt"
// PosterizeStep(value); "Unschärfe" RepeatedBlur(value); the two noise entries ColorNoise and
// MonoNoise(value); "Bewegung" EdgeWrapBlend(value); "Mosaik" BlockMosaic(value); "Wirbel"
// SwirlWarp(value); "Fischauge" FisheyeWarp(value / 100); the colour bands ChannelBand(extra,
// value), "Rot", "Grün", "Blau" clearing the other channels, the X entries keeping them;
// "Kacheln geteilt" TileGrid(value), "Kacheln überlappend" TileOverlap(value).
imaging::Picture applyManualEffect(const imaging::Picture& source, const ManualEffectParameters& p);

// The same, with the noise drawn from `random` instead of a generator started from p.seed, which
// is not read. The generator is left where the effect stopped, so a caller that keeps it shows
// new noise with every call.
imaging::Picture applyManualEffect(const imaging::Picture& source, const ManualEffectParameters& p,
                                   PaintRandom& random);

// Whether the entry changes each pixel by itself alone ("Solarisieren", "Poster-Effekt", the colour
// bands), so that it may run on any strip of rows with the result it has on the whole picture.
bool worksPixelByPixel(ManualEffect effect);
// Such an entry in place on the rows of `rows`; other entries are refused with
// std::invalid_argument.
void applyPixelEffect(Bitmap24 rows, const ManualEffectParameters& p);

} // namespace fx
