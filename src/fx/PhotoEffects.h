#pragma once
// The eight one-click photographic effects of "Fotografische Effekte" as plain functions, called
// alike by the window, the effect list's replay and korvani-cli's "effect" verb.
//
// Each works in place on a 24-bit picture (another depth is converted first; a picture sharing
// its pixels with a copy gets its own first). Every effect but the soft filter maps each channel
// value through a table; the soft filter reads pixels it has already written and so runs
// strictly row by row, left to right. Runs on any thread, one picture per call.

#include "imaging/Picture.h"

#include <QStringView>

#include <span>
#include <vector>

namespace fx {

enum class PhotoEffect {
    HigherExposure, // "HB": v := round(255 sin(v/255 * pi/2))
    LowerExposure,  // "NB": darken by 60/255, then spread away from 127 by 300/255
    SoftFilter,     // "SO": each inner pixel := mean of its four neighbours, in place
    ColourFilter1,  // "FF1": v := round(255 sin(v/255 * pi))
    ColourFilter2,  // "FF2": the same mapping twice
    RedLight,       // "RL": light tint 150 on red
    GreenLight,     // "GL": on green
    BlueLight,      // "BL": on blue
};

// The amount of the three light tints.
inline constexpr int kLightTintAmount = 150;

struct PhotoEffectEntry {
    PhotoEffect effect;
    const char* code;    // what the effect list stores
    const char* caption; // German caption of the window's button
};

// In the order of the window's buttons.
std::span<const PhotoEffectEntry> photoEffectEntries();
// Null for an unknown code (compared exactly, after trimming spaces).
const PhotoEffectEntry* findPhotoEffect(QStringView code);

// A light tint per channel: c := clamp(c + (amount * (255 - c)) div 255); amount 0 leaves it.
struct LightTint {
    int blue = 0;
    int green = 0;
    int red = 0;
};
void applyLightTint(imaging::Picture& picture, const LightTint& tint);

// One click of an effect.
void applyPhotoEffect(imaging::Picture& picture, PhotoEffect effect);

// An effect list as the replay applies it: each effect once, first to last.
struct PhotoEffectList {
    std::vector<PhotoEffect> effects;
};
void applyPhotoEffects(imaging::Picture& picture, const PhotoEffectList& list);

} // namespace fx
