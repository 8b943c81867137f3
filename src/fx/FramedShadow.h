#pragma once
// The batch run's shadow: the picture becomes a framed card lying on a background of colour C,
// with a drop shadow to the right and down. The picture keeps its size; nothing is resampled.
//
// For a picture of W x H and the shadow offset d (4):
//   the card       x in [0, W-d), y in [0, H-d): from its edge inwards a solid border
//                  (1 pixel, silver), a raised outer band (5 pixels: highlight on the top and
//                  left sides, blue on the bottom and right) and a raised inner band (5 pixels,
//                  white on every side); the picture's own pixels inside that
//   the shadow     the card moved by (d, d), where the card does not cover it: C darkened to
//                  90 % per channel (round(0.9 c), half to even: 255 -> 230, 51 -> 46)
//   the corners    the d x d squares at the bottom left and the top right: C
// In a band's corner a pixel belongs to the top or left side unless it lies nearer to the
// bottom or right edge. A picture too small for the frame is covered by it as far as it goes.
// The result is 24 bits whatever the input's depth.

#include "imaging/Picture.h"

#include <QRgb>

namespace fx {

struct FramedShadowParameters {
    QRgb background = qRgb(255, 255, 255);
    int shadowOffset = 4;
    int borderWidth = 1;
    QRgb borderColour = qRgb(192, 192, 192);
    int outerWidth = 5;
    QRgb outerHighlight = qRgb(255, 255, 255);
    QRgb outerShadow = qRgb(0, 0, 255);
    int innerWidth = 5;
    QRgb innerHighlight = qRgb(255, 255, 255);
    QRgb innerShadow = qRgb(255, 255, 255);
};

// One channel of the shadow colour: round(c * 0.9), half to even, in integers.
int shadowChannel(int c);
QRgb shadowColourFor(QRgb background);

// Draws the frame, shadow and corners into `picture` (converted to 24 bits first). Throws
// imaging::ImagingError for a null picture.
void applyFramedShadow(imaging::Picture& picture, const FramedShadowParameters& parameters);

} // namespace fx
