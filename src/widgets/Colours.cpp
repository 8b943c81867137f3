/*
 * Converts between the packed red-lowest ColourRef, hexadecimal text and QColor, and interpolates
 * rows of a vertical gradient. Every result is packed through makeColourRef, which masks each
 * channel to its low byte.
 */
#include "widgets/Colours.h"

#include <algorithm>

namespace widgets {

namespace {

// Value of one hexadecimal digit in either case, or -1 for any other character.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The channel value is never negative, so truncation is floor division of the step.
int channelAt(int top, int bottom, int span, int y)
{
    const qint64 num = qint64(bottom - top) * y;
    qint64 step = num / span;
    // C++ division truncates toward zero, so an inexact negative quotient is stepped down one to
    // floor it. Top 200, bottom 100, span 3 and y 1 give -100/3 = -33, then -34, so the channel is
    // 166.
    if (num % span != 0 && num < 0)
        --step;
    return top + int(step);
}

} // namespace

ColourRef ColourFromHex(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    if (t.startsWith(u'#'))
        t.remove(0, 1);
    if (t.size() < 6)
        return 0;
    int channel[3];
    // Pairs are read red, green, blue: "#E2F3FE" gives 0xFEF3E2 = 16708578, which is
    // kDefaultStartColor.
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(t[2 * i]);
        const int low = hexDigit(t[2 * i + 1]);
        if (high < 0 || low < 0)
            return 0;
        channel[i] = high * 16 + low;
    }
    return makeColourRef(channel[0], channel[1], channel[2]);
}

QString ColourToHex(ColourRef colour)
{
    // Each channel is padded to two digits, so red 5 becomes "05".
    return QStringLiteral("#%1%2%3")
        .arg(redOf(colour), 2, 16, QLatin1Char('0'))
        .arg(greenOf(colour), 2, 16, QLatin1Char('0'))
        .arg(blueOf(colour), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor toQColor(ColourRef colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

ColourRef fromQColor(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return makeColourRef(rgb.red(), rgb.green(), rgb.blue());
}

ColourRef GradientColourAt(ColourRef top, ColourRef bottom, int height, int y)
{
    // This case also avoids dividing by a zero span when the height is 1.
    if (height <= 1)
        return top;
    const int row = std::clamp(y, 0, height - 1);
    const int span = height - 1;
    return makeColourRef(channelAt(redOf(top), redOf(bottom), span, row),
                         channelAt(greenOf(top), greenOf(bottom), span, row),
                         channelAt(blueOf(top), blueOf(bottom), span, row));
}

} // namespace widgets
