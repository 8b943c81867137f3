/*
 * Decides whether a picture needs its two greens evened out, and evens them by scaling channels 1
 * and 3 towards the mean of their two averages.
 */
#include "raw/GreenEqualisation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace raw {

bool greenEqualisationDue(const RawDecoderState& state)
{
    return state.colours == 3 && std::memcmp(state.colourFilter, "RGBG", 4) == 0;
}

void equaliseGreens(RawPixel* image, int64_t pixels)
{
    if (image == nullptr || pixels <= 0)
        return;
    uint64_t sum1 = 0, sum3 = 0;
    for (int64_t i = 0; i < pixels; ++i) {
        sum1 += image[i][1];
        sum3 += image[i][3];
    }
    // The averages run over all pixels, zeros included.
    const double mean1 = double(sum1) / double(pixels);
    const double mean3 = double(sum3) / double(pixels);
    if (mean1 <= 0 || mean3 <= 0)
        return;
    // With means of 1000 and 1200, m is 1100: a value of 2000 in channel 1 becomes 2200, and a
    // value of 2400 in channel 3 also becomes 2200.
    const double m = (mean1 + mean3) / 2;
    // Lookup tables for every 16-bit value, clamped at 65535, so the per-pixel pass does no
    // arithmetic.
    std::vector<uint16_t> table1(65536), table3(65536);
    for (int j = 0; j < 65536; ++j) {
        table1[j] = uint16_t(std::clamp(std::nearbyint(j * m / mean1), 0.0, 65535.0));
        table3[j] = uint16_t(std::clamp(std::nearbyint(j * m / mean3), 0.0, 65535.0));
    }
    for (int64_t i = 0; i < pixels; ++i) {
        if (image[i][1] != 0)
            image[i][1] = table1[image[i][1]];
        if (image[i][3] != 0)
            image[i][3] = table3[image[i][3]];
    }
}

} // namespace raw
