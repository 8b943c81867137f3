/*
 * Holds one preset session. It keeps a small 24-bit preview copy whose longer side is
 * kPresetPreviewSide, the preview with the chosen preset applied, and the chosen values. applyTo
 * later applies those values to a full picture.
 */
#include "effects/PresetWork.h"

#include "imaging/Geometry.h"

#include <algorithm>
#include <cmath>

namespace effects {

void PresetWork::loadPicture(const imaging::Picture& picture)
{
    imaging::Picture small = picture;
    small.convertTo(24);
    const int longer = std::max(small.width(), small.height());
    // An empty picture is kept as it is.
    if (longer > 0) {
        // The shorter side in proportion, at least 1: a 4000 by 1000 picture gives
        // kPresetPreviewSide by a quarter of it.
        const int shorter = int(std::nearbyint(double(kPresetPreviewSide) * std::min(small.width(), small.height()) / longer));
        const int w = small.width() >= small.height() ? kPresetPreviewSide : std::max(1, shorter);
        const int h = small.width() >= small.height() ? std::max(1, shorter) : kPresetPreviewSide;
        imaging::sizePicture(small, w, h, imaging::SizeResample);
    }
    original_ = small;
    preview_ = small;
    values_.reset();
}

bool PresetWork::choose(const PresetEntry& entry)
{
    const std::optional<PresetValues> values = readPresetValues(entry.iniPath);
    // An unreadable preset leaves both the preview and the previous choice unchanged.
    if (!values)
        return false;
    preview_ = applyPreset(original_, *values);
    values_ = values;
    return true;
}

imaging::Picture PresetWork::applyTo(const imaging::Picture& picture) const
{
    // With no preset chosen, the picture comes back as given, not converted.
    return values_ ? applyPreset(picture, *values_) : picture;
}

} // namespace effects
