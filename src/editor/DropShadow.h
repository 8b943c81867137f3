#pragma once
// The series' drop shadow: the picture on a background of colour C with a shadow 4 pixels to
// the right and down.
//
// Geometry (the canvas grows, so no pixel of the picture is lost or resampled): a picture of
// w x h becomes (w + 4) x (h + 4).
//   (0, 0) .. (w-1, h-1)          the picture, unchanged
//   right strip x in [w, w+4), y in [4, h+4)   and
//   bottom strip y in [h, h+4), x in [4, w+4)   the shadow colour S
//   top-right corner x in [w, w+4), y in [0, 4)  and
//   bottom-left corner x in [0, 4), y in [h, h+4)   colour C
// S is C with each channel x 0.9, rounded half to even (exactly: 255 -> 230, 5 -> 4).
// The result is 24 bits whatever the input depth.

#include "imaging/Picture.h"

#include <QRgb>

namespace editor {

inline constexpr int kDropShadowOffset = 4;

// One channel of the shadow colour: round(c * 0.9), half to even, in integers.
int shadowChannel(int c);
QRgb shadowColourFor(QRgb colour);

// A new picture; the input stays as it was. Throws imaging::ImagingError for a null picture
// or when memory runs out.
imaging::Picture addDropShadow(const imaging::Picture& picture, QRgb colour);

} // namespace editor
