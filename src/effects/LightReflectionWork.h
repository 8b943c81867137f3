#pragma once
// One use of "Lichtreflex Effekte": the small copy of the photo the window works on, the chosen
// texture and its variant, the blend rule and strength, and the blended preview. "OK" repeats
// the same blend on the full-size picture (fullSizeResult).
//
// Textures are "01.jpg" .. "63.jpg" in the program folder's "colorblend/". Picture errors
// (a missing texture, say) throw imaging::ImagingError and leave the state as it was.
// User-interface thread only.

#include "fx/LightBlend.h"
#include "imaging/Picture.h"

#include <QString>

namespace effects {

// The preview copy is this many pixels wider than the window's photo view.
inline constexpr int kLightPreviewExtra = 5;

QString lightTexturePath(const QString& folder, int number); // folder ends in "/"

class LightReflectionWork {
public:
    // `folder` ends in "/"; `strength` is what the window kept from its last use.
    LightReflectionWork(QString folder, int strength);

    // The photo scaled to `width` (height in proportion); texture 1, variant 0, rule 2, blended.
    void loadPhoto(const imaging::Picture& picture, int width);

    const imaging::Picture& photo() const { return photo_; }
    const imaging::Picture& texture() const { return shownTexture_; } // in its variant
    const imaging::Picture& preview() const { return preview_; }
    int textureNumber() const { return number_; }
    const fx::LightBlendParameters& parameters() const { return parameters_; }

    // A thumbnail: its texture with variant 0.
    void chooseTexture(int number);
    // The variant button: the next variant (after 11 back to 0).
    void nextVariant();
    void setRule(fx::LightBlendRule rule);
    void setStrength(int strength);

    // The blend on a full-size picture with the current texture, variant, rule and strength.
    imaging::Picture fullSizeResult(const imaging::Picture& picture) const;

private:
    void prepare();
    void blend();

    QString folder_;
    imaging::Picture photo_;
    imaging::Picture source_; // the texture file as loaded
    imaging::Picture shownTexture_;
    imaging::Picture prepared_;
    imaging::Picture preview_;
    int number_ = 1;
    fx::LightBlendParameters parameters_;
};

} // namespace effects
