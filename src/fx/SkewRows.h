#pragma once
// The skew of "Schräge": rows leaning to the right, in a new picture.

#include "imaging/Picture.h"

namespace fx {

// Replaces the picture by a 24-bit picture of the same size whose rows lean to the right by
// `percent` (0..100, values outside are brought into it) of the height, squeezed so the lowest
// row fits; the uncovered wedge at the left is white.
void SkewRows(imaging::Picture& picture, int percent);

} // namespace fx
