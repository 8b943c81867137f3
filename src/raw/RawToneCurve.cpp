/*
 * Fills a 65536-entry table with the BT.709 transfer curve. Each input is scaled so that 8 × white
 * / brightness maps to full output.
 */
#include "raw/RawToneCurve.h"

#include <algorithm>
#include <cmath>

namespace raw {

void buildStandardToneCurve(uint16_t* curve, int white, float brightness)
{
    const double w = std::max(double(white), 0.00001);
    const double b = std::max(double(brightness), 0.00001);
    for (int i = 0; i < 65536; ++i) {
        // With white 1024 and brightness 1, i = 8192 gives r = 1 and y = 1. That entry, and every
        // one above it, clamps to 65535.
        const double r = i * b / (8.0 * w);
        const double y = r <= 0.018 ? 4.5 * r : 1.099 * std::pow(r, 0.45) - 0.099;
        curve[i] = uint16_t(std::clamp(std::nearbyint(65536.0 * y), 0.0, 65535.0));
    }
}

} // namespace raw
