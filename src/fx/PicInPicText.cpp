/*
 * Draws a text object as a colour picture and a mask of equal size, measured with a font whose
 * point size comes from the character count. Both pictures draw the shadow first at offset (d, d)
 * and then the text at the origin, so the text covers the shadow where they overlap.
 */
#include "fx/PicInPicText.h"

#include "fx/PicInPicSymbol.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace fx {

int textObjectFontSize(int characters)
{
    if (characters <= 0)
        return 500;
    // Examples: 10 characters give 300 points, 3 give 1000, while 1 or 2 characters give 3000 or
    // 1500 and so fall back to 500.
    const int size = 3000 / characters;
    return size >= 1500 ? 500 : size;
}

namespace {

imaging::Picture drawnText(const TextObjectParameters& text, const QFont& font, QSize size, QRgb ground, QRgb shadow,
                           QRgb colour)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(ground);
    QPainter painter(&canvas);
    painter.setFont(font);
    // drawText takes the baseline as y, so adding the ascent puts the top of the text on row 0 and
    // the shadow's top on row d.
    const int ascent = QFontMetrics(font, &canvas).ascent();
    painter.setPen(QColor::fromRgb(shadow));
    painter.drawText(text.shadow, text.shadow + ascent, text.text);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(0, ascent, text.text);
    painter.end();
    return imaging::Picture::fromImage(canvas, 24);
}

} // namespace

TextObjectPictures drawTextObject(const TextObjectParameters& text)
{
    // A 1×1 image serves as paint device so the measurement uses the same kind of device that
    // drawnText draws on.
    QImage probe(1, 1, QImage::Format_RGB32);
    QFont font(text.fontFamily);
    font.setPointSize(textObjectFontSize(int(text.text.size())));
    const QFontMetrics metrics(font, &probe);
    // The floor of 1 keeps the canvas non-empty for empty text with no shadow.
    const QSize size(std::max(1, metrics.horizontalAdvance(text.text) + text.shadow),
                     std::max(1, metrics.height() + text.shadow));
    return {drawnText(text, font, size, 0xffffffff, text.shadowColour, text.fontColour),
            drawnText(text, font, size, 0xff000000, kSymbolMaskOutline, kSymbolMaskOutline)};
}

} // namespace fx
