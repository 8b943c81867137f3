#pragma once
// Red-eye removal: recolours the red pixels of a rectangle with an eye colour.
//
// The rule, per pixel of the rectangle (r, g, b its red, green and blue):
//   red      when  r * threshold > 256 * max(g, b)  and  r >= 40
//            so threshold 256 takes every pixel whose red outweighs green and blue, 128 only
//            those where red is at least twice the stronger of the two; a larger threshold never
//            takes fewer pixels. The floor of 40 leaves the near-black pupil alone.
//   shade    (g + b) / 2, the pixel's brightness without its red cast, so the eye keeps its
//            texture and highlights keep their place
//   new c    (eye_c + shade) * lightness / 200 for each channel c (truncated), lightness 0..100
// Pixels that are not red, and everything outside the rectangle, keep their bytes. Works on 24-
// and 32-bit pictures (alpha kept); an 8-bit picture has no red and is left as it is.
// Thread-safe for distinct pictures; each pixel depends on itself only.

#include "imaging/Picture.h"

namespace imaging {

struct RedEyeSettings {
    QRgb eyeColour = qRgb(0, 0, 0);
    int threshold = 143; // clamped to 0..256
    int lightness = 75;  // clamped to 0..100
};

// Returns how many pixels were recoloured. The rectangle is clipped to the picture; an empty one
// changes nothing.
int removeRedEye(Picture& picture, const QRect& area, const RedEyeSettings& settings);

// True when removeRedEye() would count the pixel as red (for callers that preview).
inline bool isRedEyePixel(int r, int g, int b, int threshold)
{
    const int strongest = g > b ? g : b;
    return r >= 40 && r * threshold > 256 * strongest;
}

} // namespace imaging
