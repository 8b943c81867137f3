#pragma once
// "Mehr Effekte" of the expert window: brightness and contrast, hue and saturation, blur,
// sharpen, posterize and colour balance in one parameter set, applied in that order. The
// neutral set (all zero, posterize off) changes nothing. 24-bit pictures, in place.

#include "imaging/Picture.h"

namespace fx {

struct MoreEffectsParameters {
    int brightness = 0; // -100..100: added, in percent of 255
    int contrast = 0;   // -100..100: (v - 128) * (1 + contrast / 100) + 128
    int hue = 0;        // -180..180 degrees
    int saturation = 0; // -100..100 percent (HSV)
    int blur = 0;       // 0..20: Gaussian, standard deviation blur / 2
    int sharpen = 0;    // 0..100: unsharp amount in percent against sigma 1
    int posterize = 0;  // 0 off, else 2..64 levels per channel
    int red = 0, green = 0, blue = 0; // -100..100: added, in percent of 255
    bool operator==(const MoreEffectsParameters&) const = default;
};

inline constexpr int kMoreEffectsPercentLimit = 100;
inline constexpr int kMoreEffectsHueLimit = 180;
inline constexpr int kMoreEffectsBlurMaximum = 20;
inline constexpr int kMoreEffectsPosterizeMaximum = 64;

void applyMoreEffects(imaging::Picture& picture, const MoreEffectsParameters& parameters);

} // namespace fx
