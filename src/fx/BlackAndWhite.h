#pragma once
// Black-and-white: the picture becomes an 8-bit grey picture of the levels
// (299 R + 587 G + 114 B + 500) / 1000; an 8-bit picture stays as it is.
//
// Works in place; a picture that shares its pixels with a copy gets its own first, the copy is
// untouched. Throws imaging::ImagingError on an empty picture.

#include "imaging/Picture.h"

namespace fx {

void applyBlackAndWhite(imaging::Picture& picture);

} // namespace fx
