#pragma once
// Writing and reading the files through which pictures travel to tools and back.

#include "imaging/Picture.h"

#include <QString>
#include <exception>

namespace editor {

// The hand-over files' JPEG quality factor.
inline constexpr int kHandOverQualityFactor = 4;

// Writes `picture` as 32-bit BMP (`bmp32`) or as JPEG, 24 bits, quality factor 4. Throws
// imaging::ImagingError.
void writeHandOverPicture(const imaging::Picture& picture, const QString& path, bool bmp32);
// Writes a result picture in the format the file's extension names: ".bmp" as BMP (32 bits
// when the picture has them, else 24), anything else as JPEG quality factor 4.
void writeResultPicture(const imaging::Picture& picture, const QString& path);
// Writes `picture` as JPEG with libjpeg quality `quality`, through a temporary file.
void writeJpegWithQuality(const imaging::Picture& picture, const QString& path, int quality);
// Deletes a file, making it writable first; a missing file is no error.
void removeHandOverFile(const QString& path);

// The one sentence shown for a failure.
QString failureText(const std::exception& error);

} // namespace editor
