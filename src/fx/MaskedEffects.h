#pragma once
// The expert window's effects, applied through a selection mask: each pixel moves from its old
// colour toward the effect's colour in proportion to its mask value (255 full, 0 none). Without
// a selection (an empty or null mask) they act on the whole picture. 24-bit pictures.
//
// ColorSplash and the radial (focus) run build on them. Functions change the picture in place
// and throw imaging::ImagingError on an empty picture.

#include "fx/SelectionMask.h"
#include "imaging/Picture.h"

#include <QRgb>
#include <QString>

#include <functional>
#include <optional>

namespace fx {

enum class MaskEffect {
    Blur,           // Gaussian blur, standard deviation `sigma`
    Grey,           // HSV saturation down by 100: every channel becomes the largest of the three
    Fill,           // the colour
    Invert,         // negative
    MoreSaturation, // HSL saturation up by 100: full saturation at the same hue and lightness
    MoreContrast,   // contrast 50: (v - 128) * 1.5 + 128
    AddRed,         // the channel + 128
    AddGreen,
    AddBlue,
};

struct MaskEffectParameters {
    MaskEffect effect = MaskEffect::Blur;
    double sigma = 3;              // Blur
    QRgb colour = qRgb(255, 255, 255); // Fill
};

// The effect through the mask; `mask` may be null or empty (whole picture).
void applyThroughMask(imaging::Picture& picture, const SelectionMask* mask, const MaskEffectParameters& parameters);

// Moves each pixel toward the same pixel of `changed` (same size) in proportion to its mask
// value; the whole picture becomes `changed` without a selection.
void blendThroughMask(imaging::Picture& picture, const SelectionMask* mask, const imaging::Picture& changed);

// Everything outside the selection becomes grey; with `soft` the inverted selection is
// feathered by 5 first, so the colour fades out. False (nothing changed) without a selection.
bool applyColorSplash(imaging::Picture& picture, const SelectionMask& mask, bool soft);

// ---- radial and focused effects ----------------------------------------------------------

inline constexpr int kFocusStepsMinimum = 3;
inline constexpr int kFocusStepsMaximum = 7;
inline constexpr int kFocusStepsDefault = 5;
inline constexpr int kFocusOpacityMinimum = 5;
inline constexpr int kFocusOpacityMaximum = 255;
inline constexpr int kFocusOpacityDefault = 128;
inline constexpr int kFocusStrengthMinimum = 3;
inline constexpr int kFocusStrengthMaximum = 20;
inline constexpr int kFocusStrengthDefault = 10;

enum class FocusEffect { Blur, Vignette, Grey, GreyInside, Colour, Saturation, Contrast, Red, Green, Blue };

// "BLUR", "VIGNETTE", "SW", "SW-INV", "COLOR", "MORECOLOR", "MOREKONTRAST", "RED", "GREEN", "BLUE".
QString focusEffectCode(FocusEffect effect);
std::optional<FocusEffect> focusEffectFromCode(const QString& code);

struct FocusParameters {
    FocusEffect effect = FocusEffect::Blur;
    int steps = kFocusStepsDefault;       // held inside 3..7
    int opacity = kFocusOpacityDefault;   // 5..255
    int strength = kFocusStrengthDefault; // 3..20, blur only
    QRgb colour = qRgb(0, 0, 0);          // Colour only
};

// round((s div steps) * 0.8) with s the smaller side of the selection's bounding box.
int focusFeatherStep(const QRect& selectionBounds, int steps);

// Called before each step with the step (1-based) and the number of steps.
using FocusProgress = std::function<void(int step, int steps)>;

// The radial run: the selection takes the opacity, is inverted (not for GreyInside), and then
// each step feathers it by the feather step and applies the effect through it. The drawn area
// stays untouched (GreyInside: only it changes). False (nothing changed) without a selection.
bool runFocus(imaging::Picture& picture, const SelectionMask& selection, const FocusParameters& parameters,
              const FocusProgress& progress = {});

} // namespace fx
