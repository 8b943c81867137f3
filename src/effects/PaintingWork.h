#pragma once
// One use of "Gemälde erzeugen": the working-size copy every preview starts from, the preview,
// the chosen effect and its strength, and the result handed back at the original size.
// User-interface thread only; picture errors throw imaging::ImagingError.

#include "effects/PaintingEffects.h"

#include <optional>

namespace effects {

class PaintingWork {
public:
    // Keeps the picture's size and makes the working copy (longer side 1500).
    void loadPicture(const imaging::Picture& picture);
    QSize originalSize() const { return originalSize_; }
    const imaging::Picture& working() const { return working_; }
    const imaging::Picture& preview() const { return preview_; }

    std::optional<PaintingEffect> effect() const { return effect_; }
    int value() const { return value_; }
    bool okEnabled() const { return okEnabled_; }

    // A radio button: the effect with its start value, computed.
    void chooseEffect(PaintingEffect effect);
    // The slider's value (clamped to the effect's range), computed; nothing without an effect.
    void setValue(int value);
    // The preview := the working copy with the paper pattern (see fillWithPattern).
    void fill(const imaging::Picture& pattern, bool own);

    // "OK": the preview at the original size.
    imaging::Picture handBack() const;

private:
    void recompute();

    QSize originalSize_;
    imaging::Picture working_;
    imaging::Picture preview_;
    std::optional<PaintingEffect> effect_;
    int value_ = 0;
    bool okEnabled_ = false;
};

} // namespace effects
