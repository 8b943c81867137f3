#pragma once
// Writes a picture in the format its file name's extension names.

#include "imaging/Picture.h"

#include <QString>

namespace batch {

struct SaveOptions {
    int qualityFactor = 4; // JPEG only; lower is better
    int bmpBits = 24;      // BMP only: 24 or 32
};

// Throws imaging::ImagingError for an unknown extension or a failed save.
void saveByExtension(const imaging::Picture& picture, const QString& path, const SaveOptions& options);

} // namespace batch
