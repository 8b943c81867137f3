#pragma once
// Sharpness on one scale from soft to sharp: below 0 a Gaussian blur, from 0 sharpening.
//
// Works in place; a picture that shares its pixels with a copy gets its own first, the copy is
// untouched. Throws imaging::ImagingError on an empty picture. One picture per call; the rows
// are split across threads inside, with the result of one thread.

#include "imaging/Picture.h"

namespace fx {

// The range the adjustment dialog's slider and korvani-cli's "sharpness" verb accept.
inline constexpr int kSharpenMinimum = -1000;
inline constexpr int kSharpenMaximum = 1000;

struct Sharpness {
    // kSharpenMinimum..kSharpenMaximum (clamped): below 0 a blur of radius
    // blurRadiusForSharpness(level), from 0 sharpening with amount level (0 changes nothing).
    int level = 0;
    bool operator==(const Sharpness&) const = default;
};

void applySharpness(imaging::Picture& picture, const Sharpness& sharpness);

// round(-level / 5), half to even: -1000 gives 200, -2 gives 0. Only meaningful below 0.
int blurRadiusForSharpness(int level);

} // namespace fx
