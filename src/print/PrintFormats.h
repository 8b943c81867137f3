#pragma once
// The print formats: the long side of a printed picture in report pixels (96 per inch; the
// metric formats use the scale 495 per 13 cm), the full-page and A5 formats, the photo cards
// and the free size "Andere Größe".

#include <QString>
#include <optional>
#include <span>

namespace print {

// What the print module prints: the numbers are the module's own.
enum class LayoutKind { List = 0, ListA5 = 1, Thumbnails = 2, Album = 3, Mail = 4, Cards = 5 };

struct PrintFormat {
    const char* caption; // "Format 9 x 13", "DIN A4", ...
    const char* name;    // short name for the command line: "9x13", "a4", ...
    bool inch = false;
    int longSide = 0;
    bool fullPage = false;
    bool a5 = false;     // printed by the A5 layout
};

struct CardFormat {
    const char* caption;
    const char* name;
    bool inch = false;
    int width = 0;    // CardWidth
    int longSide = 0; // LongSide: the card's height
};

// The list formats of one unit system, in the order the window offers them.
std::span<const PrintFormat> listFormats(bool inch);
std::span<const CardFormat> cardFormats(bool inch);
// By caption or short name, any case and blanks ignored ("9x13", "Format 9 x 13", "DIN A4").
std::optional<PrintFormat> findListFormat(const QString& name, bool inch);
std::optional<CardFormat> findCardFormat(const QString& name, bool inch);

// The album prints every picture on a long side of 445.
inline constexpr int kAlbumLongSide = 445;
// "Andere Größe": at most 19 cm or 7 inches.
inline constexpr double kOtherSizeMaxCm = 19.0;
inline constexpr double kOtherSizeMaxInch = 7.0;

// The long side for a typed width ("12,5" or "12.5"; larger widths count as the maximum);
// empty for a text that is not a positive number.
std::optional<int> otherSizeLongSide(const QString& typed, bool inch);

} // namespace print
