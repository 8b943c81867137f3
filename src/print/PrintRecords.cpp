/*
 * Turns the module's "display name|text" lines into print records. Each line is split at its first
 * bar, and the display name is mapped to its working file in the work folder through the editor's
 * naming rules. The record's shown name is the source name recovered from that working file.
 */
#include "print/PrintRecords.h"

#include "editor/WorkingFileNames.h"

#include <QDir>

namespace print {

RecordLine splitRecordLine(const QString& line)
{
    const qsizetype bar = line.indexOf(QLatin1Char('|'));
    // A line without a bar is all name and no text.
    if (bar < 0)
        return {line.trimmed(), {}};
    return {line.left(bar).trimmed(), line.mid(bar + 1).trimmed()};
}

QString workingFileNameForDisplay(const QString& displayName)
{
    QString name = displayName;
    const qsizetype bar = name.indexOf(QLatin1Char('|'));
    // Everything from a bar onward is cut, so a whole record line can be passed in unchanged.
    if (bar >= 0)
        name.truncate(bar);
    return editor::workingFileNameFor(name);
}

QString SourceNameFromWorkingName(const QString& workingFileName)
{
    return editor::displayNameFor(workingFileName);
}

std::vector<PrintRecord> recordsFromLines(const QStringList& lines, const QString& workTempFolder)
{
    std::vector<PrintRecord> records;
    for (const QString& line : lines) {
        const RecordLine parts = splitRecordLine(line);
        const QString working = workingFileNameForDisplay(parts.displayName);
        // Gives one record per line in the lines' order, with no line skipped.
        records.push_back({QDir(workTempFolder).filePath(working), SourceNameFromWorkingName(working), parts.text});
    }
    return records;
}

} // namespace print
