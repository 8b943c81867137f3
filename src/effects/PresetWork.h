#pragma once
// One use of "Preset Effekte": the small copy of the working picture (longer side 340), its
// preview with the preset last clicked, and that preset's values, which "OK" applies to the
// full picture. User-interface thread only.

#include "effects/PresetEffects.h"

#include <optional>

namespace effects {

inline constexpr int kPresetPreviewSide = 340;

class PresetWork {
public:
    void loadPicture(const imaging::Picture& picture);
    const imaging::Picture& original() const { return original_; }
    const imaging::Picture& preview() const { return preview_; }
    const std::optional<PresetValues>& values() const { return values_; }
    bool okEnabled() const { return values_.has_value(); }

    // A click on a tile. False (and nothing changes) when its ini file is missing or unreadable:
    // a preset without values must not leave "OK" to apply old or zero ones.
    bool choose(const PresetEntry& entry);

    // "OK": the last clicked preset on the full picture.
    imaging::Picture applyTo(const imaging::Picture& picture) const;

private:
    imaging::Picture original_;
    imaging::Picture preview_;
    std::optional<PresetValues> values_;
};

} // namespace effects
