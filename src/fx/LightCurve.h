#pragma once
// The light curve of "Licht-Teilen": every channel through a sine curve that lifts dark and
// middle tones, as often as asked.

#include "fx/Bitmap24.h"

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

} // namespace fx
