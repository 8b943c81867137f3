/*
 * Maps each crop format to the width/height ratio its frame keeps, and reads a ratio the user
 * types. Photo formats, square and 16:9 have a fixed ratio that the orientation turns. Free, Other
 * and Perspective report -1 and show no orientation choice.
 */
#include "editor/CropFormats.h"

#include <cmath>

namespace editor {

bool cropFormatHasOrientation(CropFormat format)
{
    // Exactly the three formats without a fixed ratio lack the orientation choice.
    return format != CropFormat::Free && format != CropFormat::Other && format != CropFormat::Perspective;
}

double cropFormatRatio(CropFormat format, CropOrientation orientation)
{
    double longer = 0, shorter = 1;
    switch (format) {
    case CropFormat::Format9x13: longer = 13; shorter = 9; break;
    case CropFormat::Format10x15:
    case CropFormat::Format20x30:
    case CropFormat::Format2x3Inch:
    case CropFormat::Format4x6Inch: longer = 3; shorter = 2; break;
    case CropFormat::Format13x18: longer = 18; shorter = 13; break;
    case CropFormat::Format5x7Inch: longer = 7; shorter = 5; break;
    case CropFormat::Square: return 1.0;
    case CropFormat::Wide16x9: longer = 16; shorter = 9; break;
    case CropFormat::Free:
    case CropFormat::Other:
    case CropFormat::Perspective: return -1.0;
    }
    // Horizontal puts the longer side across: 10x15 gives 3/2 = 1.5 horizontal and 2/3 ≈ 0.667
    // vertical.
    return orientation == CropOrientation::Horizontal ? longer / shorter : shorter / longer;
}

std::optional<double> parseTypedRatio(const QString& text)
{
    QString t = text;
    // Commas become points before the check, so "1,5" reads as 1.5.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t = t.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.'))
            return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    // A ratio of zero would make the frame's height endless.
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace editor
