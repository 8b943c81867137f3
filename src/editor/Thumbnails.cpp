/*
 * Makes the file-list thumbnails. makeThumbnail treats a file as JPEG by its name and a content
 * check, and it decodes such files at a reduced scale chosen from the file size. It then resamples
 * every picture to the size from thumbnailSizeFor, converts its colours to sRGB and saves it as
 * JPEG.
 */
#include "editor/Thumbnails.h"

#include "editor/PictureTransfer.h"
#include "imaging/Codecs.h"
#include "imaging/ColourProfile.h"
#include "imaging/FileFormats.h"
#include "imaging/Geometry.h"

#include <QFileInfo>
#include <cmath>

namespace editor {

int thumbnailDenominatorForSize(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    // A 200 KiB file is decoded with denominator 4, and a 50 KiB file with 1, that is whole.
    if (bytes >= 300 * kKiB)
        return 8;
    if (bytes >= 150 * kKiB)
        return 4;
    if (bytes >= 80 * kKiB)
        return 2;
    return 1;
}

QSize thumbnailSizeFor(int width, int height, int longerSide)
{
    if (width <= 0 || height <= 0)
        return {};
    if (width >= height)
        return {longerSide, std::max(1, int(std::nearbyint(double(height) / width * longerSide)))};
    return {std::max(1, int(std::nearbyint(double(width) / height * longerSide))), longerSide};
}

void makeThumbnail(const QString& workingFile, const QString& thumbnailPath, bool force, const QByteArray& iccProfile)
{
    if (!force && QFileInfo::exists(thumbnailPath))
        return;
    const imaging::FileFormatRow* named = imaging::fileFormatForName(workingFile);
    const bool jpegFile = named && named->format == imaging::FileFormat::Jpeg && !holdsBmp(workingFile);
    imaging::Picture picture = jpegFile
        ? imaging::loadPictureScaled(workingFile, thumbnailDenominatorForSize(QFileInfo(workingFile).size()))
        : imaging::loadPicture(workingFile, 24);
    const QSize size = thumbnailSizeFor(picture.width(), picture.height());
    imaging::sizePicture(picture, size.width(), size.height(), imaging::SizeResample);
    imaging::convertToSrgb(picture, iccProfile);
    if (jpegFile)
        writeFileAtomically(thumbnailPath, imaging::encodeJpeg(picture, kThumbnailJpegQuality));
    else
        imaging::savePicture(picture, thumbnailPath, imaging::SaveJpeg, 24, 4);
}

} // namespace editor
