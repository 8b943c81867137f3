#pragma once
// "Gemälde erzeugen" without its window: the five strength effects with their slider ranges,
// the working size every preview is computed at, and the paper-texture fill.
//
// The window works on a copy scaled so that its longer side is 1500 pixels (larger or smaller
// pictures alike) and scales the result back to the original size on "OK"; series runs and
// korvani-cli's "paint" and "underlay" do the same through paintAtWorkingSize. The filters
// themselves are in imaging/PaintFilters.h.

#include "imaging/Picture.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <span>

namespace effects {

inline constexpr int kPaintingWorkingSide = 1500;
inline constexpr int kLeastPatternSide = 128;

enum class PaintingEffect { Posterize, Oilify, Median, Emboss, Gradient };

struct PaintingEffectRange {
    PaintingEffect effect;
    const char* name; // "POSTERIZE", "OILIFY", "MEDIAN", "EMBOSS", "GRADIENT"
    int minimum;
    int maximum;
    int start;
};

std::span<const PaintingEffectRange> paintingEffects();
const PaintingEffectRange& paintingEffectRange(PaintingEffect effect);
// By name, compared without regard to case; null when unknown.
const PaintingEffectRange* findPaintingEffect(QStringView name);

// round(w x) by round(h x), x = 1500 / max(w, h).
QSize paintingWorkingSize(QSize original);

// The named filter with the slider's value, in place.
void applyPaintingEffect(imaging::Picture& picture, PaintingEffect effect, int value);

// The side of the tiled pattern square: max(128, longer side div 10).
int tiledPatternSide(QSize picture);
// A pattern of the texture folder: resampled to the square and tiled. An own pattern (`own`):
// stretched over the picture as it is.
void fillWithPattern(imaging::Picture& picture, const imaging::Picture& pattern, bool own);

// The textures of a folder: every "*.jpg" file, sorted by name, as full paths.
QStringList patternFiles(const QString& folder);

// The source scaled to the working size, `work` applied, and the result scaled back to the
// source's size (resampled): what the window's preview and "OK" together do.
imaging::Picture paintAtWorkingSize(const imaging::Picture& source, const std::function<void(imaging::Picture&)>& work);

} // namespace effects
