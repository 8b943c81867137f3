#pragma once
// The 21 entries of the manual effects list: their names, the range and start value of the
// effect slider, and which operation of the effect host each one runs.

#include <QString>

#include <span>

namespace manual {

enum class ManualEffect {
    LightSplit, Relief, Skew, Plasma, Solarize, Poster, Blur, ColourNoise, MonoNoise, Motion,
    Mosaic, Swirl, Fisheye, Red, Green, Blue, XRed, XGreen, XBlue, TilesSplit, TilesOverlap,
};

struct ManualEffectEntry {
    ManualEffect effect;
    const char* name; // German, context "ManualEffects"
    int minimum;
    int maximum;
    int start;
};

// In list order; the list index is the effect's tag in the editor's effects sub-menu.
std::span<const ManualEffectEntry> manualEffectEntries();
// nullptr for an index outside the list.
const ManualEffectEntry* manualEffectEntry(int index);
// The entry whose German name is `name`; nullptr when there is none.
const ManualEffectEntry* findManualEffect(const QString& name);

// The hidden extra value: range 1..300, starting at 1; "Plasma" lifts it to at least 10.
inline constexpr int kExtraMinimum = 1;
inline constexpr int kExtraMaximum = 300;
inline constexpr int kPlasmaLeastExtra = 10;

} // namespace manual
