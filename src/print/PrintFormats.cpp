/*
 * Holds the list and card formats of each unit system as constant tables and looks one up by a
 * forgiving name match; otherSizeLongSide turns a typed width into a long side on the same scale.
 */
#include "print/PrintFormats.h"

#include <algorithm>
#include <cmath>

namespace print {
namespace {

// Fields: caption, short name, inch, long side, full page, A5 layout.
constexpr PrintFormat kMetric[] = {
    {"Format 9 x 13", "9x13", false, 495, false, false},
    {"Format 10 x 15", "10x15", false, 571, false, false},
    {"Format 13 x 18", "13x18", false, 686, false, false},
    {"DIN A4", "a4", false, 982, true, false},
    {"DIN A5", "a5", false, 600, true, true},
};
constexpr PrintFormat kInch[] = {
    {"Format 2 x 3", "2x3", true, 290, false, false},
    {"Format 4 x 6", "4x6", true, 580, false, false},
    {"Format 5 x 7", "5x7", true, 677, false, false},
    {"Letter", "letter", true, 890, true, false},
};
constexpr CardFormat kMetricCards[] = {
    {"Format 9 x 13", "9x13", false, 340, 489},
    {"Format 10 x 15", "10x15", false, 378, 567},
    {"Format 13 x 18", "13x18", false, 492, 681},
};
constexpr CardFormat kInchCards[] = {
    {"Format 2 x 3", "2x3", true, 193, 290},
    {"Format 4 x 6", "4x6", true, 387, 580},
    {"Format 5 x 7", "5x7", true, 484, 677},
};

QString squeezed(const QString& text)
{
    // Only spaces are removed; tabs and other blanks stay.
    QString s = text.toLower();
    s.remove(QLatin1Char(' '));
    return s;
}

template <typename Format>
std::optional<Format> findIn(std::span<const Format> formats, const QString& name)
{
    const QString wanted = squeezed(name);
    for (const Format& f : formats) {
        // The typed name matches the squeezed caption, the short name or "format" plus the short
        // name, so "FORMAT 9x13" finds the 9 x 13 entry; the first match wins.
        if (wanted == squeezed(QLatin1String(f.caption)) || wanted == QLatin1String(f.name)
            || wanted == QLatin1String("format") + QLatin1String(f.name))
            return f;
    }
    return std::nullopt;
}

} // namespace

std::span<const PrintFormat> listFormats(bool inch)
{
    if (inch)
        return kInch;
    return kMetric;
}

std::span<const CardFormat> cardFormats(bool inch)
{
    if (inch)
        return kInchCards;
    return kMetricCards;
}

std::optional<PrintFormat> findListFormat(const QString& name, bool inch)
{
    return findIn(listFormats(inch), name);
}

std::optional<CardFormat> findCardFormat(const QString& name, bool inch)
{
    return findIn(cardFormats(inch), name);
}

std::optional<int> otherSizeLongSide(const QString& typed, bool inch)
{
    QString text = typed.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double width = text.toDouble(&ok);
    // Rejects text that is not a number, NaN, infinity, zero and negatives.
    if (!ok || !std::isfinite(width) || width <= 0)
        return std::nullopt;
    if (inch)
        return int(std::nearbyint(std::min(width, kOtherSizeMaxInch) * 495.0 / 13.0 / 0.393701));
    return int(std::nearbyint(std::min(width, kOtherSizeMaxCm) * 495.0 / 13.0));
}

} // namespace print
