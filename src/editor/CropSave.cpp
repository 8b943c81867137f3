#include "editor/CropSave.h"

#include "imaging/Codecs.h"

#include <QFileInfo>

namespace editor {

QStringList cutPictureSaveFilters()
{
    return {QStringLiteral("JPG (*.jpg *.jpeg)"), QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("PNG (*.png)"),
            QStringLiteral("TIFF (*.tif *.tiff)"), QStringLiteral("GIF (*.gif)")};
}

QString saveCutPicture(const imaging::Picture& picture, const QString& path)
{
    QString target = path;
    QString suffix = QFileInfo(target).suffix().toLower();
    static const QStringList known{"jpg", "jpeg", "bmp", "png", "tif", "tiff", "gif"};
    if (!known.contains(suffix)) {
        target += QStringLiteral(".jpg");
        suffix = QStringLiteral("jpg");
    }
    if (suffix == QLatin1String("bmp"))
        imaging::savePicture(picture, target, imaging::SaveBmp, 24, 0);
    else if (suffix == QLatin1String("png"))
        imaging::savePng(picture, target);
    else if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        imaging::savePicture(picture, target, imaging::SaveTiffLzw, 24, 0);
    else if (suffix == QLatin1String("gif"))
        imaging::savePicture(picture, target, imaging::SaveGif, 8, 0);
    else
        imaging::savePicture(picture, target, imaging::SaveJpeg, 24, 4);
    return target;
}

} // namespace editor
