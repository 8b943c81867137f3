/*
 * Applies per-pixel changes or a Gaussian blur to a 24-bit picture, weighting each pixel by a
 * 0..255 selection mask, and builds colour splash and the stepped focus run on top of that.
 * applyThroughMask limits its work to the mask's bounding box. For each pixel it takes the changed
 * colour from a blurred copy of that box or from pointEffect, then blends it with the old colour
 * by the mask value, with rows split across threads. blendThroughMask does the same blend with a
 * finished changed picture. applyColorSplash and runFocus build an inverted, and possibly
 * feathered, copy of the selection and call applyThroughMask; runFocus repeats this with a mask
 * feathered further each step. The focus codes map each focus effect to a text code and back.
 */
#include "fx/MaskedEffects.h"

#include "imaging/GaussianCore.h"
#include "imaging/ParallelRows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fx {

namespace {

inline uchar clampByte(int v) { return static_cast<uchar>(std::clamp(v, 0, 255)); }

// Blue, green, red in place.
void moreSaturation(uchar* p)
{
    // The bytes run blue, green, red.
    const int r = p[2], g = p[1], b = p[0];
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    // A grey pixel has no hue, so it is left as it is.
    if (mx == mn)
        return;
    // HSL lightness in 0..1; for example, (r, g, b) = (150, 100, 50) gives l = 200 / 510 = 0.392.
    const double l = (mx + mn) / 510.0;
    const double s = 1.0; // saturation raised to the top
    // With s = 1, q is 2l below half lightness and 1 above it; in the example q = 0.784 and pp =
    // 0.
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double pp = 2 * l - q;
    // Hue as a fraction of a turn.
    double h;
    const double d = mx - mn;
    if (mx == r)
        h = std::fmod((g - b) / d + 6.0, 6.0);
    else if (mx == g)
        h = (b - r) / d + 2.0;
    else
        h = (r - g) / d + 4.0;
    h /= 6.0;
    auto channel = [&](double t) {
        // The three channel offsets can leave 0..1, so t is wrapped back by one turn.
        t = t < 0 ? t + 1 : t > 1 ? t - 1 : t;
        double v;
        // HSL to RGB per channel. In the example, red at t = 0.417 gives q = 200, green at t =
        // 0.083 gives 100, and blue at t = 0.75 gives pp = 0, so (150, 100, 50) becomes (200, 100,
        // 0).
        if (t < 1.0 / 6)
            v = pp + (q - pp) * 6 * t;
        else if (t < 0.5)
            v = q;
        else if (t < 2.0 / 3)
            v = pp + (q - pp) * (2.0 / 3 - t) * 6;
        else
            v = pp;
        return clampByte(static_cast<int>(std::nearbyint(v * 255)));
    };
    p[2] = channel(h + 1.0 / 3);
    p[1] = channel(h);
    p[0] = channel(h - 1.0 / 3);
}

void pointEffect(uchar* p, const MaskEffectParameters& k)
{
    switch (k.effect) {
    // The largest channel (the HSV value) is copied to all three.
    case MaskEffect::Grey: p[0] = p[1] = p[2] = std::max({p[0], p[1], p[2]}); break;
    case MaskEffect::Fill:
        p[0] = qBlue(k.colour);
        p[1] = qGreen(k.colour);
        p[2] = qRed(k.colour);
        break;
    case MaskEffect::Invert: p[0] = 255 - p[0]; p[1] = 255 - p[1]; p[2] = 255 - p[2]; break;
    case MaskEffect::MoreSaturation: moreSaturation(p); break;
    case MaskEffect::MoreContrast:
        for (int c = 0; c < 3; ++c)
            p[c] = clampByte(static_cast<int>(std::nearbyint((p[c] - 128) * 1.5 + 128)));
        break;
    // The byte is promoted to int before adding, so 200 + 128 = 328 clamps to 255 instead of
    // wrapping.
    case MaskEffect::AddRed: p[2] = clampByte(p[2] + 128); break;
    case MaskEffect::AddGreen: p[1] = clampByte(p[1] + 128); break;
    case MaskEffect::AddBlue: p[0] = clampByte(p[0] + 128); break;
    // A blur needs neighbours, so the caller takes its colours from the smoothed copy instead.
    case MaskEffect::Blur: break;
    }
}

inline uchar blend(int before, int after, int weight)
{
    // Weight 255 gives `after`, weight 0 gives `before`, and +127 rounds. For example, 0 toward
    // 255 at weight 128 gives 32767 / 255 = 128.
    return static_cast<uchar>((before * (255 - weight) + after * weight + 127) / 255);
}

} // namespace

void applyThroughMask(imaging::Picture& picture, const SelectionMask* mask, const MaskEffectParameters& parameters)
{
    if (picture.isNull())
        throw imaging::ImagingError("the effect needs a picture");
    if (picture.bitsPerPixel() != 24)
        picture.convertTo(24);
    // The mask counts only when it is present, not null, the picture's size and holding a
    // selection; otherwise every pixel of the picture has weight 255.
    const bool masked = mask && !mask->isNull() && mask->size() == picture.size() && mask->hasSelection();
    // Pixels outside the bounding box have mask value 0 anyway, so skipping them changes nothing.
    const QRect area = masked ? mask->bounds() : picture.rect();
    picture.detach();

    imaging::Picture blurred;
    if (parameters.effect == MaskEffect::Blur)
        blurred = imaging::gaussianSmoothed(picture, area, parameters.sigma);

    // Each range [begin, end) writes only its own rows, so the threads never write the same pixel.
    imaging::parallelRows(area.height(), 8LL * area.width(), [&](int begin, int end) {
        for (int row = begin; row < end; ++row) {
            const int y = area.top() + row;
            uchar* line = picture.scanLine(y) + 3 * area.left();
            // The mask holds one byte per pixel, read at the picture's absolute y and x.
            const uchar* weights = masked ? mask->values().scanLine(y) + area.left() : nullptr;
            const uchar* smooth = blurred.isNull() ? nullptr : blurred.scanLine(row);
            for (int x = 0; x < area.width(); ++x) {
                const int weight = weights ? weights[x] : 255;
                // A zero weight leaves the pixel as it is and saves computing the effect.
                if (weight == 0)
                    continue;
                uchar* p = line + 3 * x;
                // The effect goes into a copy so that the blend still has the old colour.
                uchar changed[3] = {p[0], p[1], p[2]};
                if (smooth) {
                    changed[0] = smooth[3 * x];
                    changed[1] = smooth[3 * x + 1];
                    changed[2] = smooth[3 * x + 2];
                } else {
                    pointEffect(changed, parameters);
                }
                if (weight == 255) {
                    p[0] = changed[0]; p[1] = changed[1]; p[2] = changed[2];
                } else {
                    for (int c = 0; c < 3; ++c)
                        p[c] = blend(p[c], changed[c], weight);
                }
            }
        }
    });
}

void blendThroughMask(imaging::Picture& picture, const SelectionMask* mask, const imaging::Picture& changed)
{
    if (picture.isNull() || changed.size() != picture.size())
        throw imaging::ImagingError("the blended pictures differ in size");
    if (picture.bitsPerPixel() != 24)
        picture.convertTo(24);
    const bool masked = mask && mask->size() == picture.size() && mask->hasSelection();
    if (!masked) {
        // Without a selection the picture is simply replaced, then brought to 24 bits if `changed`
        // was not.
        picture = changed;
        if (picture.bitsPerPixel() != 24)
            picture.convertTo(24);
        return;
    }
    picture.detach();
    // `changed` may have a different pixel size, so it is stepped by its own bytes per pixel and
    // only its first three bytes are read.
    const int bytes = changed.bytesPerPixel();
    for (int y = 0; y < picture.height(); ++y) {
        uchar* p = picture.scanLine(y);
        const uchar* c = changed.scanLine(y);
        const uchar* weights = mask->values().scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const int w = weights[x];
            if (w == 0)
                continue;
            for (int ch = 0; ch < 3; ++ch)
                p[3 * x + ch] = blend(p[3 * x + ch], c[bytes * x + ch], w);
        }
    }
}

bool applyColorSplash(imaging::Picture& picture, const SelectionMask& mask, bool soft)
{
    // Returns before touching the picture, as the header promises.
    if (!mask.hasSelection() || mask.size() != picture.size())
        return false;
    SelectionMask outside = mask;
    // After inversion the pixels outside the selection carry the weight, so they turn grey and the
    // selection keeps its colour.
    outside.invert(255);
    if (soft)
        outside.feather(5);
    applyThroughMask(picture, &outside, {MaskEffect::Grey});
    return true;
}

// ---- radial and focused effects ----------------------------------------------------------

namespace {

struct FocusRow {
    FocusEffect effect;
    const char* code;
};

// Codes are matched without regard to case, and the first row that matches wins.
constexpr std::array<FocusRow, 10> kFocusCodes{{
    {FocusEffect::Blur, "BLUR"},
    {FocusEffect::Vignette, "VIGNETTE"},
    {FocusEffect::Grey, "SW"},
    {FocusEffect::GreyInside, "SW-INV"},
    {FocusEffect::Colour, "COLOR"},
    {FocusEffect::Saturation, "MORECOLOR"},
    {FocusEffect::Contrast, "MOREKONTRAST"},
    {FocusEffect::Red, "RED"},
    {FocusEffect::Green, "GREEN"},
    {FocusEffect::Blue, "BLUE"},
}};

MaskEffectParameters stepOperation(const FocusParameters& k)
{
    switch (k.effect) {
    // The blur strength is clamped to 3..20 and used directly as sigma.
    case FocusEffect::Blur: return {MaskEffect::Blur, double(std::clamp(k.strength, kFocusStrengthMinimum, kFocusStrengthMaximum))};
    // The vignette fills with black; Colour fills with the chosen colour.
    case FocusEffect::Vignette: return {MaskEffect::Fill, 0, qRgb(0, 0, 0)};
    case FocusEffect::Grey:
    // These two differ only in runFocus, where GreyInside keeps the mask uninverted.
    case FocusEffect::GreyInside: return {MaskEffect::Grey};
    case FocusEffect::Colour: return {MaskEffect::Fill, 0, k.colour};
    case FocusEffect::Saturation: return {MaskEffect::MoreSaturation};
    case FocusEffect::Contrast: return {MaskEffect::MoreContrast};
    case FocusEffect::Red: return {MaskEffect::AddRed};
    case FocusEffect::Green: return {MaskEffect::AddGreen};
    case FocusEffect::Blue: return {MaskEffect::AddBlue};
    }
    // Reached only by a value outside the enum; it gives the default, a blur with sigma 3.
    return {};
}

} // namespace

QString focusEffectCode(FocusEffect effect)
{
    for (const FocusRow& row : kFocusCodes) {
        if (row.effect == effect)
            return QString::fromLatin1(row.code);
    }
    // Empty for a value that has no row.
    return {};
}

std::optional<FocusEffect> focusEffectFromCode(const QString& code)
{
    for (const FocusRow& row : kFocusCodes) {
        if (code.compare(QLatin1String(row.code), Qt::CaseInsensitive) == 0)
            return row.effect;
    }
    return std::nullopt;
}

int focusFeatherStep(const QRect& selectionBounds, int steps)
{
    const int smaller = std::min(selectionBounds.width(), selectionBounds.height());
    // The division is an integer division done first. For example, a smaller side of 203 and 5
    // steps give 203 / 5 = 40, and 40 * 0.8 = 32; max(1, ...) avoids dividing by zero.
    return static_cast<int>(std::nearbyint((smaller / std::max(1, steps)) * 0.8));
}

bool runFocus(imaging::Picture& picture, const SelectionMask& selection, const FocusParameters& parameters,
              const FocusProgress& progress)
{
    if (!selection.hasSelection() || selection.size() != picture.size())
        return false;
    // Out-of-range values are clamped, not refused; for example, 0 steps become 3.
    const int steps = std::clamp(parameters.steps, kFocusStepsMinimum, kFocusStepsMaximum);
    const int opacity = std::clamp(parameters.opacity, kFocusOpacityMinimum, kFocusOpacityMaximum);
    const int featherStep = focusFeatherStep(selection.bounds(), steps);
    const MaskEffectParameters operation = stepOperation(parameters);

    SelectionMask mask = selection;
    // The selection first takes the opacity as its strength; the inversion then gives the outside
    // that same opacity.
    mask.setIntensity(opacity);
    if (parameters.effect != FocusEffect::GreyInside)
        mask.invert(opacity);
    // Every pass feathers the same mask further and applies the effect again, so the soft edge
    // widens step by step and the effect builds up where all the passes reach.
    for (int step = 1; step <= steps; ++step) {
        // Progress is reported before the step's work starts.
        if (progress)
            progress(step, steps);
        mask.feather(featherStep);
        applyThroughMask(picture, &mask, operation);
    }
    return true;
}

} // namespace fx
