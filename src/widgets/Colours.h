#pragma once
// Colours as the settings files keep them: one number with red in the lowest byte,
// then green, then blue (value = red + green*256 + blue*65536).

#include <QColor>
#include <QString>
#include <cstdint>

namespace widgets {

using ColourRef = std::uint32_t;

// The program's gradient colours while no colour scheme says otherwise.
inline constexpr ColourRef kDefaultStartColor = 16708578;  // #E2F3FE
inline constexpr ColourRef kDefaultEndColor = 15587527;    // #C7D8ED

inline constexpr ColourRef makeColourRef(int red, int green, int blue)
{
    return ColourRef(red & 0xFF) | ColourRef(green & 0xFF) << 8 | ColourRef(blue & 0xFF) << 16;
}
inline constexpr int redOf(ColourRef c) { return int(c & 0xFF); }
inline constexpr int greenOf(ColourRef c) { return int(c >> 8 & 0xFF); }
inline constexpr int blueOf(ColourRef c) { return int(c >> 16 & 0xFF); }

// Blank text gives 0; an optional "#", then three hexadecimal pairs red, green, blue (characters
// after them are ignored). Fewer than six characters or a non-hexadecimal one give 0.
ColourRef ColourFromHex(const QString& text);
// "#" and six upper-case hexadecimal digits red, green, blue.
QString ColourToHex(ColourRef colour);

QColor toQColor(ColourRef colour);
ColourRef fromQColor(const QColor& colour);

// The colour at row y of a vertical gradient from `top` (row 0) to `bottom` (row height-1):
// per channel top + (bottom - top) * y / (height - 1), truncated toward zero. A height of 1 or
// less gives `top`; y is held inside 0..height-1.
ColourRef GradientColourAt(ColourRef top, ColourRef bottom, int height, int y);

} // namespace widgets
