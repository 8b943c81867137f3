#pragma once
// Writes the command line's result in the format its file name's extension names
// (imaging/FileFormats.h). Grey pictures are widened to 24 bits for every format but PNG.

#include "imaging/FileFormats.h"

namespace batch {

// Throws imaging::ImagingError for an unknown extension or a failed save.
void saveByExtension(const imaging::Picture& picture, const QString& path, const imaging::SaveSettings& settings);

} // namespace batch
