#pragma once
// Text objects for the picture in picture: the text with a drop shadow as colour picture and
// mask, sized by the number of characters.

#include "imaging/Picture.h"

#include <QFont>
#include <QRgb>
#include <QString>

namespace fx {

inline constexpr int kTextObjectShadowMinimum = 0;
inline constexpr int kTextObjectShadowMaximum = 25;

// 3000 div characters, or 500 when that would be 1500 or more (and for no characters).
int textObjectFontSize(int characters);

struct TextObjectParameters {
    QString text;
    QString fontFamily = QStringLiteral("Arial Black");
    QRgb fontColour = 0xffff0000;
    QRgb shadowColour = 0xff000000;
    int shadow = 8; // distance of the shadow, right and down
};

struct TextObjectPictures {
    imaging::Picture colour; // white ground, shadow at (d, d), text at (0, 0)
    imaging::Picture mask;   // black ground, both texts near-white
};
// Canvas: text width + d by text height + d. Needs a font system (a GUI application).
TextObjectPictures drawTextObject(const TextObjectParameters& text);

} // namespace fx
