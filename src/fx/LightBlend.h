#pragma once
// The light-reflection blend of "Lichtreflex Effekte": a texture (lens flare, light leak, ...)
// turned into one of twelve variants, stretched to the photo's size and blended over it with
// one of two rules at a strength.
//
// Per pixel and channel, F the texture and B the photo:
//   modulation (rule 2): m = (F * B) >> 8
//   division (rule 1):   m = 255 when F = 0, else min(255, (B * 256) div F)
//   result = B + (m - B) * s / 255, rounded to the nearest (s the strength, 0..255)
// The photo is changed in place (24 bits); the texture is only read. Runs on any thread; the rows
// are split across threads inside, with the result of one thread.

#include "imaging/Picture.h"

#include <QSize>

namespace fx {

enum class LightBlendRule { Division = 1, Modulation = 2 };

inline constexpr int kLightVariantCount = 12;
inline constexpr int kLightStrengthMaximum = 255;
inline constexpr int kLightStrengthStart = 200;
inline constexpr int kLightTextureCount = 63;

struct LightBlendParameters {
    int variant = 0; // 0..11, see applyTextureVariant
    LightBlendRule rule = LightBlendRule::Modulation;
    int strength = kLightStrengthStart; // 0..255
};

// 0 none; 1..3 turned clockwise by 90, 180, 270 degrees; 4 flipped top to bottom; 5 mirrored left
// to right; 6..8 flipped, then turned by 90, 180, 270; 9..11 mirrored, then turned. Variants
// outside 0..11 count modulo 12.
void applyTextureVariant(imaging::Picture& texture, int variant);

// The texture in its variant, resampled to exactly `size` (24 bits).
imaging::Picture prepareLightTexture(const imaging::Picture& texture, int variant, QSize size);

// Blends a prepared texture of the photo's size over the photo. Throws imaging::ImagingError
// when the sizes differ or either picture is empty.
void blendLight(imaging::Picture& photo, const imaging::Picture& prepared, LightBlendRule rule, int strength);

// Both steps: prepare the texture for the photo's size, then blend.
void applyLightReflection(imaging::Picture& photo, const imaging::Picture& texture, const LightBlendParameters& p);

} // namespace fx
