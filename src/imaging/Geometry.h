#pragma once
// Geometry operations. They change the picture in place, as the program expects of its imaging
// component; pixel kernels work on row pointers and may split rows across threads.

#include "imaging/Picture.h"

namespace imaging {

enum SizeFlags : int {
    SizeNearest = 0,  // pixel replication / dropping
    SizeResample = 2, // area-averaging (down) or bilinear (up) resampling
    SizeBicubic = 4,  // bicubic (Catmull-Rom), kernel widened when shrinking
};

// Scales to exactly width x height.
void sizePicture(Picture& picture, int width, int height, int flags);

// Turns clockwise by hundredths of a degree (negative: anticlockwise). With `resize` the canvas
// grows to hold the whole turned picture; uncovered corners take `fill`. Bilinear sampling;
// multiples of 90 degrees are exact pixel moves.
void rotatePicture(Picture& picture, int hundredths, bool resize, QRgb fill);

// Top row becomes bottom row.
void flipPicture(Picture& picture);
// Left column becomes right column (mirror).
void reversePicture(Picture& picture);
// Fills the region (or the whole picture) with a colour.
void fillPicture(Picture& picture, QRgb colour);
// Copies destRect.size() pixels of `source`, starting at sourceTopLeft, over `destination` at
// destRect.topLeft(); clipped to both pictures; depths are converted as needed.
void combinePicture(Picture& destination, const QRect& destRect, const Picture& source,
                    const QPoint& sourceTopLeft);
// A new picture holding the given rectangle (clipped to the picture).
Picture copyRect(const Picture& picture, const QRect& rect);

} // namespace imaging
