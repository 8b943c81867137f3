#pragma once
// The text window's settings and its rules that do not need the window: "text.ini", colour
// texts, the number fields' fallbacks, where the text goes when it is dragged and how big it is
// drawn into the picture.

#include "imaging/Text3d.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace composition {

// "text.ini", section "Text".
struct TextSettings {
    int size = 32;          // points in the view
    int rotation = 0;       // degrees
    int shadow = 2;         // shadow distance
    int effect = 9;         // entry of the style list
    QString fontName = QStringLiteral("Arial Black");
    QRgb fontColour = qRgb(200, 0, 0);
    QRgb highlightColour = qRgb(255, 255, 255);
    QRgb shadowColour = qRgb(0, 0, 0);
};
TextSettings readTextSettings(const QString& userDataFolder);
bool writeTextSettings(const QString& userDataFolder, const TextSettings& settings);

// Six upper-case hexadecimal digits, red, green, blue; reading takes the digits in pairs and
// gives black for an empty text.
QString colourText(QRgb colour);
QRgb colourFromText(const QString& text);

inline constexpr int kTextSizeFallback = 12;
inline constexpr int kTextRotationFallback = 0;
inline constexpr int kTextShadowFallback = 4;
inline constexpr int kTextSizeMin = 6;
inline constexpr int kTextSizeMax = 256;
inline constexpr int kTextShadowMax = 10;
inline constexpr int kTextRotationMax = 360;

// The number typed in a field, or the field's fallback when it is not a whole number.
int numberOrFallback(const QString& typed, int fallback);

// The text rectangle when the window opens: twice the picture's size, centred on it.
QRect startTextRect(QSize picture);
// The rectangle after a drag to `point` (picture pixels), as the alignment says: centred text
// centred on the point, left-aligned text from it, right-aligned text ending at it.
QRect draggedTextRect(QPoint point, QSize picture, imaging::TextAlignment alignment);

// The size the view shows the picture at (its fitted scale in the window's 705 x 527 view); the
// font's points are meant at that scale.
double viewScaleFor(QSize picture);
// The font's pixel size in the picture for a size in points seen in the view.
int pictureFontPixels(int points, QSize picture);

// A turned text must be a single line.
bool rotationAllowed(const QString& text, int degrees);

} // namespace composition
