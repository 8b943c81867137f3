#pragma once
// The brightness/contrast/colour adjustment and the automatic improvement as a plain function,
// called alike by the manual effects window, series runs and korvani-cli.

#include "fx/Bitmap24.h"
#include "imaging/Picture.h"

namespace fx {

// Brightness and contrast -255..255; colour is the slider position 0..500, 250 the neutral
// position of the window (the factor 250/255 desaturates very slightly, 255 changes nothing).
struct AdjustValues {
    int brightness = 0;
    int colour = 250;
    int contrast = 0;
    bool operator==(const AdjustValues&) const = default;
};
inline constexpr int kBrightnessMinimum = -255;
inline constexpr int kBrightnessMaximum = 255;
inline constexpr int kContrastMinimum = -255;
inline constexpr int kContrastMaximum = 255;
inline constexpr int kColourSliderMinimum = 0;
inline constexpr int kColourSliderMaximum = 500;
inline constexpr AdjustValues kNeutralAdjustValues{0, 250, 0};
// The automatic improvement: a colour boost shown as +100.
inline constexpr AdjustValues kAutoImproveValues{0, 350, 0};

// LightnessShift(brightness), SaturationAdjust(colour), ContrastAdjust(contrast) in this order
// (zudPaintFX.h) on a 24-bit copy of the source (1 x 1 for an empty source); the source is never
// changed. Runs on any thread.
imaging::Picture applyAdjustments(const imaging::Picture& source, const AdjustValues& values);
// The same in place on rows: every pixel is changed by itself alone, so any strip of rows gets
// what it gets as part of the whole picture.
void applyAdjustments(Bitmap24 rows, const AdjustValues& values);

} // namespace fx
