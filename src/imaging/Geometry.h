#pragma once
// Geometry operations. They change the picture in place, as the program expects of its imaging
// component; pixel kernels work on row pointers and may split rows across threads.

#include "imaging/Picture.h"

namespace imaging {

// No side of a picture made by sizing, turning or cutting may be longer than this.
inline constexpr int kMaxPictureSide = 25000;

enum SizeFlags : int {
    SizeNearest = 0,  // pixel replication / dropping
    SizeResample = 2, // area-averaging (down) or bilinear (up) resampling
    SizeBicubic = 4,  // bicubic (Catmull-Rom), kernel widened when shrinking
};

// Scales to exactly width x height at the same depth (8, 24 or 32 bits; alpha is scaled like a
// colour). Bicubic is Catmull-Rom, widened by the scale factor when shrinking. Throws
// ImagingError for a side below 1 or above 25,000 pixels, or when memory runs out.
void sizePicture(Picture& picture, int width, int height, int flags);

// Turns clockwise by hundredths of a degree (negative: anticlockwise) about the centre. With
// `resize` the canvas becomes the turned picture's bounding box (round(|w cos| + |h sin|) by
// round(|w sin| + |h cos|)); without it the canvas keeps its size. Uncovered area takes `fill`
// (at 32 bits with the fill's own alpha). Bilinear sampling, edges blended against the fill;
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
// A new picture holding the given rectangle (clipped to the picture); ImagingError when nothing
// of it lies inside.
Picture copyRect(const Picture& picture, const QRect& rect);

} // namespace imaging
