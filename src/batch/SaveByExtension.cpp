#include "batch/SaveByExtension.h"

#include "imaging/Codecs.h"

#include <QFileInfo>

namespace batch {

void saveByExtension(const imaging::Picture& picture, const QString& path, const SaveOptions& options)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    imaging::Picture out = picture;
    if (out.bitsPerPixel() == 8 && ext != QLatin1String("png"))
        out.convertTo(24);
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) {
        imaging::savePicture(out, path, imaging::SaveJpeg, 24, options.qualityFactor);
    } else if (ext == QLatin1String("bmp")) {
        imaging::savePicture(out, path, imaging::SaveBmp, options.bmpBits, 0);
    } else if (ext == QLatin1String("tif") || ext == QLatin1String("tiff")) {
        imaging::savePicture(out, path, imaging::SaveTiffLzw, 24, 0);
    } else if (ext == QLatin1String("gif")) {
        imaging::savePicture(out, path, imaging::SaveGif, 8, 0);
    } else if (ext == QLatin1String("png")) {
        imaging::savePng(out, path);
    } else {
        throw imaging::ImagingError(
            QStringLiteral("Cannot tell the format of '%1': use .jpg, .jpeg, .bmp, .tif, .tiff, .gif or .png.")
                .arg(path).toStdString());
    }
}

} // namespace batch
