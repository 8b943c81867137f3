/*
 * Maps picture file names to working-file names and back, using the imaging format table. Each row
 * of that table gives an extension, and from it a marker and a lossless flag are derived.
 * sourceFormatForName looks a format up by a name's extension, and sourceFormatOfWorkingFile looks
 * it up by a marker found in a working name. workingFileNameFor adds a marker, while
 * displayNameFor, bareStemOf and exportTargetFor take it out again. The thumbnail paths are plain
 * concatenations onto the given folder, and nextFreeNumberedThumbnail checks which of them already
 * exist on disk.
 */
#include "editor/WorkingFileNames.h"

#include "imaging/FileFormats.h"

#include <QFileInfo>

namespace editor {
namespace {

// This suffix ends every working-file name, and it is also the one extension whose marker is
// empty.
constexpr char kWorkingExtension[] = ".jpg";

// A working file is a JPEG named ".jpg", so a ".jpg" source needs no marker; every other
// extension ".x" is marked "_x_ff". No marker contains another ("_tiff_ff" does not contain
// "_tif_ff"), so the search order does not matter.
QString markerFor(const imaging::FileFormatRow& row)
{
    // The comparison is case-sensitive, so only a row whose extension is exactly ".jpg" gets the
    // empty marker.
    const QLatin1String extension(row.extension);
    if (extension == QLatin1String(kWorkingExtension))
        return {};
    // mid(1) drops the leading dot, so ".tif" becomes "_tif_ff".
    return QStringLiteral("_%1_ff").arg(extension.mid(1));
}

SourceFormat sourceFormatOf(const imaging::FileFormatRow& row)
{
    // Every row whose format is not Jpeg counts as lossless. ".jpeg" therefore gets the marker
    // "_jpeg_ff" but stays lossy.
    return SourceFormat{QString::fromLatin1(row.extension), markerFor(row), row.format != imaging::FileFormat::Jpeg};
}

QString extensionOf(const QString& fileName)
{
    // The extension keeps its dot and is lower-cased: "a.b.TIF" gives ".tif", and a name without a
    // dot gives an empty string.
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? QString() : fileName.mid(dot).toLower();
}

QString stemOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    // The cut is at the last dot, so "a.b.jpg" has the stem "a.b", and a name without a dot is its
    // own stem.
    return dot < 0 ? fileName : fileName.left(dot);
}

QString removeAll(QString text, const QString& what)
{
    // Every occurrence is removed, in any case, not just the first one.
    text.remove(what, Qt::CaseInsensitive);
    return text;
}

} // namespace

std::optional<SourceFormat> sourceFormatForName(const QString& fileName)
{
    // Only the file name is examined, so a dot in a folder name ("x.y/file") is never taken as the
    // extension.
    const QString ext = extensionOf(QFileInfo(fileName).fileName());
    for (const imaging::FileFormatRow& row : imaging::fileFormats())
        if (ext == QLatin1String(row.extension))
            return sourceFormatOf(row);
    return std::nullopt;
}

std::optional<SourceFormat> sourceFormatOfWorkingFile(const QString& workingFileName)
{
    const QString name = QFileInfo(workingFileName).fileName();
    // Rows are tried in table order, and the first marker found anywhere in the name decides the
    // format.
    for (const imaging::FileFormatRow& row : imaging::fileFormats()) {
        const SourceFormat format = sourceFormatOf(row);
        if (!format.marker.isEmpty() && name.contains(format.marker, Qt::CaseInsensitive))
            return format;
    }
    // This fallback matches ".jpg" anywhere in the name, not only at its end. Its lossless flag
    // keeps the default false.
    if (name.contains(QLatin1String(kWorkingExtension), Qt::CaseInsensitive))
        return SourceFormat{QString::fromLatin1(kWorkingExtension), QString()};
    return std::nullopt;
}

bool isLosslessWorkingFile(const QString& workingFileName)
{
    const auto format = sourceFormatOfWorkingFile(workingFileName);
    // A name with no recognised format counts as not lossless.
    return format && format->lossless;
}

bool isPictureFileName(const QString& fileName)
{
    return sourceFormatForName(fileName).has_value();
}

bool qualifiesForSeries(const QString& fileName)
{
    // This is a substring test rather than an extension test: "x.jpg.txt" qualifies here, although
    // isPictureFileName rejects it.
    const QString lower = fileName.toLower();
    for (const imaging::FileFormatRow& row : imaging::fileFormats())
        if (lower.contains(QLatin1String(row.extension)))
            return true;
    return false;
}

QString workingFileNameFor(const QString& sourceFileName, const QString& stem)
{
    const QString name = QFileInfo(sourceFileName).fileName();
    const auto format = sourceFormatForName(name);
    if (!format)
        return name;
    // Example: "a.TIF" gives ".tif" and the marker "_tif_ff", which yields "a_tif_ff.jpg"; passing
    // the stem "a2" instead yields "a2_tif_ff.jpg".
    return (stem.isEmpty() ? stemOf(name) : stem) + format->marker + QLatin1String(kWorkingExtension);
}

QString displayNameFor(const QString& workingFileName)
{
    const QString name = QFileInfo(workingFileName).fileName();
    const auto format = sourceFormatOfWorkingFile(name);
    // Unmarked working names and names with no known format come back unchanged.
    if (!format || format->marker.isEmpty())
        return name;
    // "a_tif_ff.jpg" loses its marker to become "a.jpg", then its stem "a" takes the source
    // extension: "a.tif".
    return stemOf(removeAll(name, format->marker)) + format->extension;
}

QString bareStemOf(const QString& workingFileName)
{
    QString name = QFileInfo(workingFileName).fileName();
    // The markers of all formats are removed, not only the one that names the file's own format.
    for (const imaging::FileFormatRow& row : imaging::fileFormats())
        if (const QString marker = markerFor(row); !marker.isEmpty())
            name = removeAll(name, marker);
    return stemOf(name);
}

QString exportTargetFor(const QString& workingFileName, const QString& target)
{
    const auto format = sourceFormatOfWorkingFile(workingFileName);
    if (!format)
        return {};
    // A folder gets the picture under its own name, never a nameless ".png".
    if (target.endsWith(QLatin1Char('/')) || QFileInfo(target).isDir()) {
        const QString folder = target.endsWith(QLatin1Char('/')) ? target : target + QLatin1Char('/');
        return folder + displayNameFor(workingFileName);
    }
    const QFileInfo info(target);
    QString name = info.fileName();
    if (!format->marker.isEmpty())
        name = removeAll(name, format->marker);
    name = stemOf(name) + format->extension;
    // The folder part is whatever comes before the file name. For "out/x_tif_ff.png" that is
    // "out/", and the result is "out/x.tif".
    const QString folder = target.left(target.size() - info.fileName().size());
    return folder + name;
}

QString baseThumbnailPath(const QString& thumbFolder, const QString& workingFileName)
{
    return thumbFolder + QStringLiteral("_THUMB_") + QFileInfo(workingFileName).fileName();
}

QString numberedThumbnailPath(const QString& thumbFolder, int n, const QString& workingFileName)
{
    return thumbFolder + QStringLiteral("_THUMB_") + QString::number(n) + QFileInfo(workingFileName).fileName();
}

QString nextFreeNumberedThumbnail(const QString& thumbFolder, const QString& workingFileName)
{
    // The loop has no upper bound: it keeps counting up from 1 until a path does not exist.
    for (int n = 1;; ++n) {
        const QString path = numberedThumbnailPath(thumbFolder, n, workingFileName);
        if (!QFileInfo::exists(path))
            return path;
    }
}

} // namespace editor
