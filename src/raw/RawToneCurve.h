#pragma once
// The standard tone curve of the RAW import: the BT.709 transfer curve over the white level.

#include <cstdint>

namespace raw {

// `curve` has 65536 entries. `white` is in histogram bins (16-bit value / 8); white and
// brightness below 0.00001 are raised to it.
void buildStandardToneCurve(uint16_t* curve, int white, float brightness);

} // namespace raw
