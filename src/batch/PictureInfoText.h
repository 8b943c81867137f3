#pragma once
// The "Key: value" lines of `korvani-cli info`: camera data and the picture's format.

#include <QString>

namespace batch {

// Throws imaging::ImagingError when the file is not a picture we read.
QString pictureInfoText(const QString& path);

} // namespace batch
