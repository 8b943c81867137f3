#include "editor/WorkingFileNames.h"

#include <QFileInfo>
#include <array>

namespace editor {
namespace {

struct FormatRow {
    const char* extension;
    const char* marker;
};

// No marker contains another ("_tiff_ff" does not contain "_tif_ff"), so the search order
// does not matter.
constexpr std::array<FormatRow, 7> kFormats{{
    {".jpg", ""},
    {".jpeg", "_jpeg_ff"},
    {".tif", "_tif_ff"},
    {".tiff", "_tiff_ff"},
    {".png", "_png_ff"},
    {".bmp", "_bmp_ff"},
    {".gif", "_gif_ff"},
}};

QString extensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? QString() : fileName.mid(dot).toLower();
}

QString stemOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}

QString removeAll(QString text, const QString& what)
{
    text.remove(what, Qt::CaseInsensitive);
    return text;
}

} // namespace

std::optional<SourceFormat> sourceFormatForName(const QString& fileName)
{
    const QString ext = extensionOf(QFileInfo(fileName).fileName());
    for (const FormatRow& row : kFormats)
        if (ext == QLatin1String(row.extension))
            return SourceFormat{QString::fromLatin1(row.extension), QString::fromLatin1(row.marker)};
    return std::nullopt;
}

std::optional<SourceFormat> sourceFormatOfWorkingFile(const QString& workingFileName)
{
    const QString name = QFileInfo(workingFileName).fileName();
    for (const FormatRow& row : kFormats) {
        if (*row.marker && name.contains(QLatin1String(row.marker), Qt::CaseInsensitive))
            return SourceFormat{QString::fromLatin1(row.extension), QString::fromLatin1(row.marker)};
    }
    if (name.contains(QLatin1String(".jpg"), Qt::CaseInsensitive))
        return SourceFormat{QStringLiteral(".jpg"), QString()};
    return std::nullopt;
}

bool isPictureFileName(const QString& fileName)
{
    return sourceFormatForName(fileName).has_value();
}

bool qualifiesForSeries(const QString& fileName)
{
    const QString lower = fileName.toLower();
    for (const FormatRow& row : kFormats)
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
    return (stem.isEmpty() ? stemOf(name) : stem) + format->marker + QStringLiteral(".jpg");
}

QString displayNameFor(const QString& workingFileName)
{
    const QString name = QFileInfo(workingFileName).fileName();
    const auto format = sourceFormatOfWorkingFile(name);
    if (!format || format->marker.isEmpty())
        return name;
    return stemOf(removeAll(name, format->marker)) + format->extension;
}

QString bareStemOf(const QString& workingFileName)
{
    QString name = QFileInfo(workingFileName).fileName();
    for (const FormatRow& row : kFormats)
        if (*row.marker)
            name = removeAll(name, QLatin1String(row.marker));
    return stemOf(name);
}

QString exportTargetFor(const QString& workingFileName, const QString& target)
{
    const auto format = sourceFormatOfWorkingFile(workingFileName);
    if (!format)
        return {};
    const QFileInfo info(target);
    QString name = info.fileName();
    if (!format->marker.isEmpty())
        name = removeAll(name, format->marker);
    name = stemOf(name) + format->extension;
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
    for (int n = 1;; ++n) {
        const QString path = numberedThumbnailPath(thumbFolder, n, workingFileName);
        if (!QFileInfo::exists(path))
            return path;
    }
}

} // namespace editor
