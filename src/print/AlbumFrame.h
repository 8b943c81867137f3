#pragma once
// The album's frame around a printed picture: a silver border line, an outer band shaded blue,
// a raised inner band lit white and a grey drop shadow of 2 x 2, all drawn over the picture's own
// pixels; the two corner squares the drop shadow leaves open (bottom left, top right) take the
// page's colour: grey on a background picture, else white. Widths are in report pixels and grow
// with `scale` (copy pixels per report pixel).

#include "imaging/Picture.h"

namespace print {

void drawAlbumFrame(imaging::Picture& picture, double scale, bool onBackground);

} // namespace print
