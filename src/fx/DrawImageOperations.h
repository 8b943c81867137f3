#pragma once
// The two pixel operations the program counts to the effect host (TjanDrawImage) rather than to
// the effect library: the light curve, with its curve table, and the row skew, which makes a new
// picture.

#include "fx/Bitmap24.h"
#include "imaging/Picture.h"

#include <array>

namespace fx {

// entry i = Round(255 * sin(i * pi / 510)): 0 and 255 stay, dark and middle tones rise.
class CurveTable {
public:
    CurveTable();
    int operator[](int i) const { return entries_[i]; }

private:
    std::array<int, 256> entries_{};
};

// Replaces every channel by its curve entry, `count` times; 0 or less leaves the picture.
void LightCurve(Bitmap24 picture, int count, const CurveTable& curve);

// Replaces the picture by a 24-bit picture of the same size whose rows lean to the right by
// `percent` (0..100, values outside are brought into it) of the height, squeezed so the lowest
// row fits; the uncovered wedge at the left is white.
void SkewRows(imaging::Picture& picture, int percent);

} // namespace fx
