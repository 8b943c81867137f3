#pragma once
// Evens out the two greens of a Bayer picture after interpolation.

#include "rawdecode/RawDecodeApi.h"

namespace raw {

// Due for a three-colour "RGBG" picture only.
bool greenEqualisationDue(const RawDecoderState& state);
// Scales the non-zero values of channels 1 and 3 to their common mean; nothing happens unless
// both means are positive.
void equaliseGreens(RawPixel* image, int64_t pixels);

} // namespace raw
