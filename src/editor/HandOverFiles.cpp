/*
 * Writes pictures to the files that tools read and write back, choosing BMP or JPEG by flag or by
 * extension, removes such files, and turns a caught exception into the sentence shown.
 */
#include "editor/HandOverFiles.h"

#include "app/FileHelpers.h"
#include "editor/PictureTransfer.h"
#include "imaging/Codecs.h"

#include <QFile>

namespace editor {

void writeHandOverPicture(const imaging::Picture& picture, const QString& path, bool bmp32)
{
    if (bmp32)
        imaging::savePicture(picture, path, imaging::SaveBmp, 32, kHandOverQualityFactor);
    else
        imaging::savePicture(picture, path, imaging::SaveJpeg, 24, kHandOverQualityFactor);
}

void writeResultPicture(const imaging::Picture& picture, const QString& path)
{
    // The match ignores case, so "PIC.BMP" is written as BMP too; a picture of other than 32 bits
    // is written with 24.
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        imaging::savePicture(picture, path, imaging::SaveBmp, picture.bitsPerPixel() == 32 ? 32 : 24,
                             kHandOverQualityFactor);
    else
        imaging::savePicture(picture, path, imaging::SaveJpeg, 24, kHandOverQualityFactor);
}

void writeJpegWithQuality(const imaging::Picture& picture, const QString& path, int quality)
{
    writeFileAtomically(path, imaging::encodeJpeg(picture, quality));
}

void removeHandOverFile(const QString& path)
{
    if (!QFile::exists(path))
        return;
    app::makeWritable(path);
    QFile::remove(path);
}

QString failureText(const std::exception& error)
{
    const QString text = QString::fromUtf8(error.what()).trimmed();
    // A message that is empty or only blanks falls back to a fixed sentence.
    return text.isEmpty() ? QStringLiteral("The picture could not be handed over.") : text;
}

} // namespace editor
