#pragma once
// Finding the white point (in histogram bins, 0..8191) from the RAW histogram.

#include <cstdint>

namespace raw {

// `histogram` is 4 × 8192 counts, one channel after the other. Modes 1 and 2 read the first
// channel, mode 3 every channel; any other mode gives 0 (the library's own rule).
int findRawWhitePoint(const uint32_t* histogram, int mode, float clipFraction);

} // namespace raw
