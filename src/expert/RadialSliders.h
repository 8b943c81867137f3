#pragma once
// The twelve sliders of the radial stretch window (red, green, blue; a, b, c, d each, in
// thousandths) with its two options, and the rules a slider move follows.

#include "fx/RadialStretch.h"

#include <array>

namespace expert {

struct RadialSliders {
    // Index channel * 4 + coefficient: 0..3 red a..d, 4..7 green, 8..11 blue.
    std::array<int, 12> positions{0, 0, 0, 1000, 0, 0, 0, 1000, 0, 0, 0, 1000};
    bool sameForAll = true; // "R=G=B"
    bool automaticD = true; // '"d" ist automatisch'

    // A slider moved: with "R=G=B" green and blue take red's a, b, c (and d unless it is
    // automatic); with automatic d every channel's d becomes 1000 - a - b - c (in range).
    void moved(int index, int position);
    // The same rules without a move (after an option changed).
    void settle();
    fx::RadialStretchParameters parameters() const;
    // The field text of a slider: its value / 1000 with three decimals.
    static double fieldValue(int position) { return position / 1000.0; }
};

} // namespace expert
