/*
 * Writes a cut picture in the format its file name's extension picks, falling back to JPEG. An
 * unknown extension gets ".jpg" appended, so "shot" is written as "shot.jpg".
 */
#include "editor/CropSave.h"

#include "imaging/FileFormats.h"

namespace editor {

namespace {

constexpr int kCutQualityFactor = 4;
constexpr char kFallbackExtension[] = ".jpg";

} // namespace

QStringList cutPictureSaveFilters()
{
    return imaging::formatDialogFilters();
}

QString saveCutPicture(const imaging::Picture& picture, const QString& path)
{
    QString target = path;
    const imaging::FileFormatRow* row = imaging::fileFormatForName(target);
    if (!row) {
        target += QLatin1String(kFallbackExtension);
        row = imaging::fileFormatForExtension(QLatin1String(kFallbackExtension));
    }
    // Every format is written with the same settings: quality factor 4 and 24 bits.
    imaging::savePictureAs(picture, target, *row, imaging::SaveSettings{kCutQualityFactor, 24});
    return target;
}

} // namespace editor
