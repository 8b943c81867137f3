#pragma once
// Gaussian smoothing shared by the blur and sharpen filters: three extended box passes per
// direction (box widths with fractional end taps, so the variance matches sigma exactly), running
// sums in float, edges repeat the outermost pixel of the area. Cost does not depend on sigma.

#include "imaging/Picture.h"

namespace imaging {

// A picture of area.size() holding the smoothed area (area must lie inside the picture). Only
// the area's own pixels are read. At 32 bits the alpha of the area is copied unchanged.
Picture gaussianSmoothed(const Picture& picture, const QRect& area, double sigma);

// The whole picture smoothed over its own pixels, which saves a picture-sized allocation.
void gaussianSmoothInPlace(Picture& picture, double sigma);

} // namespace imaging
