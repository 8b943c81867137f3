/*
 * Small helpers for files whose presence or first few lines hold a value. Marker checks go
 * straight to the file system. Reading and writing go through the settings-text helpers
 * (readSettingsFile, decodeSettingsText, splitSettingsLines, joinSettingsLines,
 * writeFileAtomically). readFirstLine and writeOneLine are the one-line cases of readLines and
 * writeLines.
 */
#include "app/MarkerFiles.h"

#include "app/SettingsText.h"

#include <QFile>
#include <QFileInfo>

namespace app {

bool markerExists(const QString& path)
{
    // isFile, so a folder or nothing at this path both count as no marker.
    return QFileInfo(path).isFile();
}

bool createMarker(const QString& path, QString* error)
{
    // An existing marker is left untouched, so repeated calls never rewrite it.
    if (markerExists(path))
        return true;
    return writeFileAtomically(path, QByteArray(), error);
}

bool removeMarker(const QString& path)
{
    // A missing path counts as success, because the result means the marker is gone.
    if (!QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}

QString readFirstLine(const QString& path)
{
    const QStringList lines = readLines(path, 1);
    return lines.isEmpty() ? QString() : lines.front();
}

bool writeOneLine(const QString& path, const QString& value, QString* error)
{
    return writeLines(path, {value}, error);
}

QStringList readLines(const QString& path, int maxLines)
{
    QByteArray bytes;
    // Any status other than Ok gives an empty list, the same as an empty file.
    if (readSettingsFile(path, &bytes) != ReadStatus::Ok)
        return {};
    QStringList lines = splitSettingsLines(decodeSettingsText(bytes));
    // A negative maxLines means no limit; maxLines 0 empties the list.
    if (maxLines >= 0 && lines.size() > maxLines)
        lines.resize(maxLines);
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    QStringList clean;
    clean.reserve(lines.size());
    for (QString line : lines) {
        // Line breaks inside a value become spaces, so each entry stays one line and reads back as
        // one: "a\r\nb" is written as "a  b".
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        clean << line;
    }
    return writeFileAtomically(path, joinSettingsLines(clean), error);
}

} // namespace app
