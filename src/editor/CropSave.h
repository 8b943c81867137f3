#pragma once
// "Bild speichern" of the crop window: the cut picture written elsewhere, in the format its
// file name's extension names.

#include "imaging/Picture.h"

#include <QString>
#include <QStringList>

namespace editor {

// The save dialog's file types, one per format, JPEG first.
QStringList cutPictureSaveFilters();
// In the format of the name's extension (imaging/FileFormats.h) with JPEG quality factor 4 and
// 24-bit BMP; a name without a known extension gets ".jpg". Returns the file written; throws
// imaging::ImagingError on failure (an existing file is then left as it was).
QString saveCutPicture(const imaging::Picture& picture, const QString& path);

} // namespace editor
