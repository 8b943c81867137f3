#pragma once
// Text drawn into a picture with one of twelve 3-D looks: plain, inset and raised bevels of four
// strengths, a drop shadow, a block shadow and a block shadow with an outline. One or more lines
// (separated by "\n"), aligned in a rectangle, turned about the rectangle's centre, anti-aliased.

#include "imaging/Picture.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace imaging {

enum class TextLook {
    Normal,
    InsetLight,
    InsetExtraLight,
    InsetHeavy,
    InsetExtraHeavy,
    RaisedLight,
    RaisedHeavy,
    RaisedExtraHeavy,
    RaisedExtraLight,
    DropShadow,
    BlockShadow,
    OutlineBlock,
};
inline constexpr int kTextLooks = 12;
inline constexpr int kTextSizeMinimum = 6;
inline constexpr int kTextSizeMaximum = 2000;
inline constexpr int kTextShadowMaximum = 100;

enum class TextAlignment {
    Centred, // centred both ways in the rectangle
    LeftTop,
    RightTop,
};

struct Text3d {
    QString text;            // lines separated by "\n"; "&" is drawn as it is
    QFont font;              // the size in pixels of the picture (pixelSize) or points at 72 dpi
    QRect rect;              // in picture pixels
    int tenthsOfDegree = 0;  // anticlockwise, about the rectangle's centre
    TextLook look = TextLook::Normal;
    TextAlignment alignment = TextAlignment::Centred;
    QPoint shadow{2, 2};     // shadow distance of the shadow looks
    QRgb colour = qRgb(200, 0, 0);
    QRgb highlight = qRgb(255, 255, 255);
    QRgb shadowColour = qRgb(0, 0, 0);
};

// Draws into the picture's pixels (24 or 32 bits); what falls outside the picture is cut off.
void drawText3d(Picture& picture, const Text3d& text);

// The area the text covers (before clipping to the picture), shadows and bevels included.
QRect text3dBounds(const Text3d& text);

} // namespace imaging
