#pragma once
// Colour correction by channel factors: every pixel's red, green and blue multiplied by a
// percentage of its own, with no mixing between channels. Sepia is one set of factors.
//
// Works in place on a 24-bit picture (an 8-bit grey one becomes 24-bit first). A picture that
// shares its pixels with a copy gets its own before they change; the copy is untouched.
// Throws imaging::ImagingError on an empty picture. One picture per call; the rows are split
// across threads inside, with the result of one thread.

#include "imaging/Picture.h"

namespace fx {

// The range the adjustment dialog's sliders and korvani-cli's "colour" verb accept.
inline constexpr int kColourMinimum = 10;
inline constexpr int kColourMaximum = 100;

// Percent per channel; 100 leaves the channel as it is.
struct ColourFactors {
    int red = 100;
    int green = 100;
    int blue = 100;
    bool operator==(const ColourFactors&) const = default;
};

inline constexpr ColourFactors kSepiaFactors{100, 83, 34};

// Each channel times its percentage / 100, rounded half to even. Percentages are clamped to
// 0..100, so a channel can only get darker.
void applyColourFactors(imaging::Picture& picture, const ColourFactors& factors);

} // namespace fx
