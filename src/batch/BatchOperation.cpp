/*
 * Parses a batch resize width: the trimmed text must be a whole number from 1 to
 * imaging::kMaxPictureSide, otherwise the result is empty.
 */
#include "batch/BatchOperation.h"

#include "imaging/Geometry.h"

namespace batch {

std::optional<int> batchWidthFrom(const QString& text)
{
    bool ok = false;
    const int width = text.trimmed().toInt(&ok);
    if (!ok || width < 1 || width > imaging::kMaxPictureSide)
        return std::nullopt;
    return width;
}

} // namespace batch
