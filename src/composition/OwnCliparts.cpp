/*
 * Turns a PNG into a clip-art set of three JPEGs and keeps two small marker files in the user data
 * folder. The import loads the PNG with alpha, copies the alpha channel into a grey mask, and
 * builds a 24-bit picture and a thumbnail 78 pixels wide from it. Only then does it make the
 * folder and write the three files, each through an atomic replace. A write that fails throws.
 */
#include "composition/OwnCliparts.h"

#include "imaging/AtomicFile.h"
#include "imaging/Codecs.h"

#include <QDir>
#include <QFile>
#include <QTime>

#include <cmath>
#include <stdexcept>

namespace composition {

namespace {

// Wraps the atomic write so that any failure becomes a runtime_error naming the path and the
// reason.
void saveJpeg(const imaging::Picture& picture, const QString& path)
{
    QString reason;
    if (!imaging::replaceFileAtomically(path, imaging::encodeJpeg(picture, kOwnClipartJpegQuality), &reason))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString());
}

} // namespace

ClipartEntry importOwnClipart(const QString& png, const QString& folder, const QString& stem)
{
    const imaging::Picture withAlpha = imaging::loadPicture(png, 32);
    // In ARGB32 every scan line is an array of QRgb, so the loop below can read the alpha pixel by
    // pixel.
    const QImage argb = withAlpha.image().convertToFormat(QImage::Format_ARGB32);
    QImage mask(argb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = uchar(qAlpha(in[x]));
    }
    const imaging::Picture overWhite = imaging::Picture::fromImage(argb, 24);
    // The height keeps the aspect ratio: a 300 x 200 PNG gives 78 * 200 / 300 = 52. Both max(1, …)
    // guards keep a zero width from dividing by zero and keep the height at least 1.
    const int thumbHeight =
        std::max(1, int(std::lround(double(kClipartThumbnailWidth) * argb.height() / std::max(1, argb.width()))));
    const imaging::Picture thumbnail = imaging::Picture::fromImage(
        overWhite.image().scaled(kClipartThumbnailWidth, thumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
        24);

    // The folder is made only after every picture has been built, so a PNG that fails to load
    // leaves no folder behind.
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("%1: the folder cannot be made").arg(folder).toStdString());
    const QDir dir(folder);
    ClipartEntry entry{QString(), stem, dir.filePath(stem + QStringLiteral("-thumb.jpg")),
                       dir.filePath(stem + QStringLiteral(".jpg")), dir.filePath(stem + QStringLiteral("-mask.jpg"))};
    // The colour picture, thumbnail and mask are written in that order; the first failure throws
    // and skips the rest.
    saveJpeg(overWhite, entry.picture);
    saveJpeg(thumbnail, entry.thumbnail);
    saveJpeg(imaging::Picture::fromImage(mask, 24), entry.mask);
    return entry;
}

QString ownClipartStem()
{
    // For example, 01:00:00.250 gives the stem "3600250".
    return QString::number(QTime(0, 0).msecsTo(QTime::currentTime()));
}

QString readOwnClipartsFolder(const QString& userDataFolder)
{
    QFile file(userDataFolder + QStringLiteral("OwnClipartsPath.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the first line counts, read up to 4096 bytes, with the newline and surrounding spaces
    // trimmed off.
    return QString::fromUtf8(file.readLine(4096)).trimmed();
}

bool writeOwnClipartsFolder(const QString& userDataFolder, const QString& folder)
{
    QString reason;
    return imaging::replaceFileAtomically(userDataFolder + QStringLiteral("OwnClipartsPath.ini"),
                                          folder.toUtf8() + '\n', &reason);
}

bool ownClipartsNoticeWanted(const QString& userDataFolder)
{
    // Only whether the file exists counts; it is written empty.
    return !QFile::exists(userDataFolder + QStringLiteral("NoOwnClipartsInfoForm.ini"));
}

bool stopOwnClipartsNotice(const QString& userDataFolder)
{
    QString reason;
    return imaging::replaceFileAtomically(userDataFolder + QStringLiteral("NoOwnClipartsInfoForm.ini"), {}, &reason);
}

} // namespace composition
