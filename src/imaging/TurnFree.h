#pragma once
// Turning by an angle that is not a quarter turn: every destination pixel is mapped back into the
// source and blends its four neighbours; neighbours outside the source count as the fill colour
// (which also smooths the turned picture's edges against the fill).

#include "imaging/Picture.h"

namespace imaging {

// Clockwise by `degrees`; `resize` grows the canvas to hold the whole turned picture, otherwise
// it keeps the source's size. Throws ImagingError when the grown canvas would be too large.
Picture turnFree(const Picture& src, double degrees, bool resize, QRgb fill);

} // namespace imaging
