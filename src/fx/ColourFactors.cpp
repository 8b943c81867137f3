/*
 * Builds a diagonal balance matrix from the percentages and leaves the pixel work to
 * imaging::balanceColors.
 */
#include "fx/ColourFactors.h"

#include "imaging/Filters.h"

#include <algorithm>

namespace fx {

void applyColourFactors(imaging::Picture& picture, const ColourFactors& factors)
{
    imaging::BalanceFactors balance;
    // Only the diagonal entries are set; a factor of 150 clamps to 100 and becomes 1.0.
    balance.red[0] = std::clamp(factors.red, 0, 100) / 100.0;
    balance.green[1] = std::clamp(factors.green, 0, 100) / 100.0;
    balance.blue[2] = std::clamp(factors.blue, 0, 100) / 100.0;
    imaging::balanceColors(picture, balance);
}

} // namespace fx
