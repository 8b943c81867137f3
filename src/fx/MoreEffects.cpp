/*
 * Applies the "Mehr Effekte" set to a 24-bit picture in place: first the blur, then sharpening,
 * then one point pass for everything else. pointPass folds brightness, contrast, colour shift and
 * posterize into one 256-entry table per channel. It then turns hue and saturation for each pixel
 * before mapping it through those tables. applyMoreEffects clamps the parameters first and skips
 * the point pass for a neutral set.
 */
#include "fx/MoreEffects.h"

#include "imaging/Filters.h"
#include "imaging/GaussianCore.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fx {

namespace {

// Rounds to the nearest value first, then clamps to 0..255.
inline uchar clampByte(double v) { return static_cast<uchar>(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

// Turns the hue by `turn` (a fraction of a full turn) and scales the HSV saturation; blue,
// green, red in place.
void turnHueAndSaturation(uchar* p, float turn, float saturationFactor)
{
    const float r = p[2] / 255.0f, g = p[1] / 255.0f, b = p[0] / 255.0f;
    const float v = std::max({r, g, b});
    const float d = v - std::min({r, g, b});
    // Grey pixels have no hue, so even a raised saturation leaves them grey.
    if (d <= 0)
        return; // grey: no hue, nothing to turn or saturate
    float h;
    if (v == r)
        h = (g - b) / d;
    else if (v == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    // The turn is added to the hue. For example, pure red (h = 0) turned by 120 degrees gives h =
    // 1/3, sector 2, which is pure green.
    h = h / 6 + turn;
    // Wraps the hue into 0..1 in both directions.
    h -= std::floor(h);
    // Saturation -100 gives the factor 0, so s = 0 and the pixel turns grey at its own value.
    const float s = std::clamp(d / v * saturationFactor, 0.0f, 1.0f);
    const float sector = h * 6;
    // min(5, ...) keeps a sector that rounds up to 6 in the last case.
    const int i = std::min(5, static_cast<int>(sector));
    const float f = sector - i;
    const float pv = v * (1 - s), qv = v * (1 - s * f), tv = v * (1 - s * (1 - f));
    float rr, gg, bb;
    switch (i) {
    case 0: rr = v; gg = tv; bb = pv; break;
    case 1: rr = qv; gg = v; bb = pv; break;
    case 2: rr = pv; gg = v; bb = tv; break;
    case 3: rr = pv; gg = qv; bb = v; break;
    case 4: rr = tv; gg = pv; bb = v; break;
    default: rr = v; gg = pv; bb = qv; break;
    }
    p[2] = clampByte(rr * 255);
    p[1] = clampByte(gg * 255);
    p[0] = clampByte(bb * 255);
}

void pointPass(imaging::Picture& picture, const MoreEffectsParameters& k)
{
    // Brightness, contrast and balance per channel as tables; hue and saturation per pixel.
    std::array<std::array<uchar, 256>, 3> table; // blue, green, red
    const int shift[3] = {k.blue, k.green, k.red};
    const double gain = 1 + k.contrast / 100.0;
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v) {
            // Order: brightness, then contrast, then channel shift. For example, v = 100 with
            // brightness 10 gives 125.5; contrast 50 makes that (125.5 - 128) * 1.5 + 128 =
            // 124.25; red +20 adds 51 for 175.25, which rounds to 175.
            double x = v + k.brightness * 2.55;
            x = (x - 128) * gain + 128;
            x += shift[c] * 2.55;
            if (k.posterize >= 2) {
                // For example, 4 levels give a step of 85, so 175 becomes round(2.06) * 85 = 170.
                const double step = 255.0 / (k.posterize - 1);
                x = std::nearbyint(std::clamp(x, 0.0, 255.0) / step) * step;
            }
            table[c][v] = clampByte(x);
        }
    const bool colourTurn = k.hue != 0 || k.saturation != 0;
    for (int y = 0; y < picture.height(); ++y) {
        uchar* p = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, p += 3) {
            // Hue and saturation act before the tables, so brightness and balance work on the
            // turned colour.
            if (colourTurn)
                turnHueAndSaturation(p, k.hue / 360.0f, 1 + k.saturation / 100.0f);
            p[0] = table[0][p[0]];
            p[1] = table[1][p[1]];
            p[2] = table[2][p[2]];
        }
    }
}

} // namespace

void applyMoreEffects(imaging::Picture& picture, const MoreEffectsParameters& k)
{
    if (picture.isNull())
        throw imaging::ImagingError("the effect needs a picture");
    if (picture.bitsPerPixel() != 24)
        picture.convertTo(24);
    picture.freeRegion();
    const int blur = std::clamp(k.blur, 0, kMoreEffectsBlurMaximum);
    // The picture is replaced by a smoothed copy; for example, blur 5 means sigma 2.5.
    if (blur > 0)
        picture = imaging::gaussianSmoothed(picture, picture.rect(), blur / 2.0);
    if (k.sharpen > 0)
        imaging::sharpenPicture(picture, std::clamp(k.sharpen, 0, 100) * 5);
    MoreEffectsParameters point = k;
    point.brightness = std::clamp(k.brightness, -kMoreEffectsPercentLimit, kMoreEffectsPercentLimit);
    point.contrast = std::clamp(k.contrast, -kMoreEffectsPercentLimit, kMoreEffectsPercentLimit);
    // Posterize 1 or less means off; above that it is capped at 64 levels.
    point.posterize = k.posterize >= 2 ? std::min(k.posterize, kMoreEffectsPosterizeMaximum) : 0;
    // The comparison covers every field, blur and sharpen included, so a set with only a blur
    // still runs the pass, whose tables are then the identity.
    if (point != MoreEffectsParameters{} || point.hue != 0) {
        picture.detach();
        pointPass(picture, point);
    }
}

} // namespace fx
