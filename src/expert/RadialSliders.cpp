/*
 * Holds twelve slider positions and reapplies the linking rules after each change. parameters
 * divides every position by 1000 to give the coefficients.
 */
#include "expert/RadialSliders.h"

#include <algorithm>

namespace expert {

void RadialSliders::moved(int index, int position)
{
    if (index < 0 || index >= 12)
        return;
    positions[index] = std::clamp(position, fx::kRadialSliderMinimum, fx::kRadialSliderMaximum);
    settle();
}

void RadialSliders::settle()
{
    // Copying runs before d is computed, so green and blue take red's a, b, c and then get their
    // own d. Without automatic d, red's d is copied as well.
    if (sameForAll) {
        for (int channel = 1; channel < 3; ++channel)
            for (int k = 0; k < (automaticD ? 3 : 4); ++k)
                positions[channel * 4 + k] = positions[k];
    }
    if (automaticD) {
        for (int channel = 0; channel < 3; ++channel) {
            const int* p = &positions[channel * 4];
            positions[channel * 4 + 3] = fx::automaticD(p[0], p[1], p[2]);
        }
    }
}

fx::RadialStretchParameters RadialSliders::parameters() const
{
    fx::RadialCoefficients sets[3];
    for (int channel = 0; channel < 3; ++channel) {
        const int* p = &positions[channel * 4];
        sets[channel] = {p[0] / 1000.0, p[1] / 1000.0, p[2] / 1000.0, p[3] / 1000.0};
    }
    return {sets[0], sets[1], sets[2]};
}

} // namespace expert
