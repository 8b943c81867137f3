/*
 * Picks a white-point bin from a 4 × 8192-count histogram by one of three rules chosen by mode.
 * The rules are a clip measured above the median of the trimmed levels, a clip counted down from
 * the highest non-empty bin, or, per channel, the bin where more than 64 pixels lie above it.
 * findRawWhitePoint dispatches on the mode, and a null histogram gives 0.
 */
#include "raw/RawWhitePoint.h"

#include "rawdecode/RawDecodeApi.h"

#include <cmath>

namespace raw {

namespace {

constexpr int kBins = RAWDECODE_HISTOGRAM_BINS;

int64_t roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is half-to-even by default, so 2.5
    // becomes 2.
    return int64_t(std::nearbyint(value));
}

// The median of the middle of the picture's levels, then the clip fraction of what lies above.
int medianWhitePoint(const uint32_t* h, float clip)
{
    int64_t total = 0;
    for (int i = 0; i < kBins; ++i)
        total += h[i];
    // tail is a twentieth of all pixels; for example, 1000 pixels give a tail of 50, trimmed from
    // each end.
    const int64_t tail = total / 20;

    // Bin 0 is skipped. low becomes the first bin where the running count from bin 1 exceeds tail.
    int low = 1;
    int64_t sum = 0;
    for (; low < kBins; ++low)
        if ((sum += h[low]) > tail)
            break;
    // The top scan starts at 8190, leaving out the last bin, unless low ran off the end, in which
    // case it starts at 8191.
    int high = low >= kBins ? kBins - 1 : kBins - 2;
    if (low >= kBins)
        low = kBins - 1;
    sum = 0;
    for (; high > 0; --high)
        if ((sum += h[high]) > tail)
            break;

    int64_t middle = 0;
    for (int i = low; i <= high; ++i)
        middle += h[i];
    // median is the first bin in low..high where the running count passes half of the trimmed
    // middle.
    int median = low;
    sum = 0;
    for (; median < high; ++median)
        if ((sum += h[median]) > middle / 2)
            break;

    int64_t above = 0;
    for (int i = median; i <= kBins - 2; ++i)
        above += h[i];
    // limit is the clip fraction of the pixels from median up to 8190; for example, 2000 pixels
    // with a clip of 0.01 give 20.
    const int64_t limit = roundHalfEven(double(above) * clip);
    int bin = kBins - 2;
    sum = 0;
    for (; bin > 0; --bin)
        if ((sum += h[bin]) > limit)
            break;
    // If bin 8190 alone already exceeds the limit, the result is 8191.
    return bin == kBins - 2 ? kBins - 1 : bin;
}

// From the top: the lowest bin passed before the clipped half of the pixels is exceeded.
int clippedTopWhitePoint(const uint32_t* h, float clip)
{
    int64_t total = 0;
    int top = -1;
    for (int i = 0; i < kBins; ++i) {
        total += h[i];
        if (h[i] != 0)
            top = i;
    }
    if (top < 0)
        return kBins - 1;
    // total is halved with integer division before clip is applied, so 9 pixels and a clip of 1
    // give a limit of 4.
    const int64_t limit = roundHalfEven(double(total / 2) * clip);
    int64_t sum = 0;
    int passed = kBins - 1;
    // passed lags one bin above the bin being added. For example, if the top bin 8000 holds 10
    // pixels and the limit is 5, the sum exceeds the limit on its first step and the result is
    // 8191.
    for (int bin = top; bin >= 0; --bin) {
        sum += h[bin];
        if (sum > limit)
            return passed;
        passed = bin;
    }
    return passed;
}

int perColourWhitePoint(const uint32_t* histogram)
{
    int white = 0;
    for (int c = 0; c < 4; ++c) {
        const uint32_t* h = histogram + c * kBins;
        int bin = kBins - 1;
        int64_t sum = 0;
        // The scan stops at bin 30, so a channel never contributes less than 30; the largest
        // result across the four channels wins.
        for (; bin > 30; --bin)
            if ((sum += h[bin]) > 64)
                break;
        if (bin > white)
            white = bin;
    }
    return white;
}

} // namespace

int findRawWhitePoint(const uint32_t* histogram, int mode, float clipFraction)
{
    if (histogram == nullptr)
        return 0;
    switch (mode) {
    case 1: return medianWhitePoint(histogram, clipFraction);
    case 2: return clippedTopWhitePoint(histogram, clipFraction);
    case 3: return perColourWhitePoint(histogram);
    default: return 0;
    }
}

} // namespace raw
