#pragma once
// Reduces the RAW library's picture by 2 to a power with an area average, in place.

#include "rawdecode/RawDecodeApi.h"

#include <QSize>

namespace raw {

// The reduced size: width and height shifted right by the power.
QSize shrunkSize(int width, int height, int power);
// Writes the reduced picture over the start of `image`; false when the picture is too small to
// reduce or memory runs out.
bool shrinkByAreaAverage(RawPixel* image, int width, int height, int power);

} // namespace raw
