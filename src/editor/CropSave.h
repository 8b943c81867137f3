#pragma once
// "Bild speichern" of the crop window: the cut picture written elsewhere, in the format its
// file name's extension names.

#include "imaging/Picture.h"

#include <QString>
#include <QStringList>

namespace editor {

// The save dialog's file types, JPEG first.
QStringList cutPictureSaveFilters();
// ".jpg"/".jpeg" JPEG quality factor 4, ".bmp" 24-bit BMP, ".png", ".tif"/".tiff" TIFF LZW,
// ".gif"; a name without a known extension gets ".jpg". Returns the file written; throws
// imaging::ImagingError on failure (an existing file is then left as it was).
QString saveCutPicture(const imaging::Picture& picture, const QString& path);

} // namespace editor
