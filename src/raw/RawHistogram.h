#pragma once
// The RAW histogram: 4 channels × 8192 bins, a 16-bit value v counting in bin v / 8.

#include "rawdecode/RawDecodeApi.h"

#include <functional>

namespace raw {

// Every eighth row calls `rowProgress(total rows, current row)` when given.
// Modes 1 and 2 count the largest channel of each pixel of the middle third into the first
// channel; other modes count every channel. Rows and columns are exchanged for flips 5 and 6.
void buildRawHistogram(uint32_t* histogram, const RawPixel* image, int rows, int columns,
                       int colours, int flip, int mode,
                       const std::function<void(int, int)>& rowProgress = {});

} // namespace raw
