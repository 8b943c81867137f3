/*
 * Keeps the calendar's picture list: rows come from the module lines, are ordered by the saved
 * total file and ticked from the picks file, months go to the ticked rows in order, and both files
 * are written back. loadCalendarRows ends with assignMonths; months are only recomputed by
 * assignMonths, so they follow row order as of that call.
 */
#include "calendar/CalendarRows.h"

#include "imaging/AtomicFile.h"
#include "print/PrintRecords.h"
#include "print/RowMove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace calendar {
namespace {

QStringList textLines(const QString& path, bool* exists)
{
    QFile file(path);
    *exists = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
    if (!*exists)
        return {};
    QStringList lines;
    // At most 4 MiB is read; '\r' is removed and blank lines are dropped.
    for (QString line : QString::fromUtf8(file.read(4 << 20)).split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

CalendarRow rowFromLine(const QString& line)
{
    // "thumb|name" splits at the first '|'; without one the whole line is the name and the
    // thumbnail is empty.
    const qsizetype bar = line.indexOf(QLatin1Char('|'));
    CalendarRow row;
    row.thumbnail = bar < 0 ? QString() : line.left(bar);
    row.displayName = bar < 0 ? line : line.mid(bar + 1);
    return row;
}

} // namespace

QString orientationText(const CalendarRow& row)
{
    return row.landscape ? QStringLiteral("H") : QStringLiteral("V");
}

bool isLandscape(QSize picture)
{
    // Square pictures and a zero height count as portrait.
    return picture.height() > 0 && double(picture.width()) / picture.height() > 1.0;
}

std::vector<CalendarRow> loadCalendarRows(const QStringList& moduleLines, const QString& userDataFolder,
                                          CalendarLanguage language)
{
    std::vector<CalendarRow> listed;
    for (const QString& line : moduleLines)
        listed.push_back(rowFromLine(line));

    const QDir folder(userDataFolder);
    bool hasTotal = false;
    const QStringList total = textLines(folder.filePath(QLatin1String(kCalendarPicsTotalFile)), &hasTotal);
    std::vector<CalendarRow> rows;
    // With a total file its order wins, matched by display name; names absent from the module
    // lines and repeats are skipped, and module rows missing from the file follow in module order.
    if (hasTotal) {
        QSet<QString> taken;
        for (const QString& line : total) {
            const QString name = rowFromLine(line).displayName;
            const auto found = std::find_if(listed.begin(), listed.end(),
                                            [&](const CalendarRow& r) { return r.displayName == name; });
            if (found == listed.end() || taken.contains(name))
                continue;
            rows.push_back(*found);
            taken.insert(name);
        }
        for (const CalendarRow& row : listed)
            if (!taken.contains(row.displayName))
                rows.push_back(row);
    } else {
        rows = listed;
    }

    bool hasPicks = false;
    const QStringList picks = textLines(folder.filePath(QLatin1String(kCalendarPicsFile)), &hasPicks);
    // The picks file holds working file names, so ticks are matched through
    // workingFileNameForDisplay.
    const QSet<QString> picked(picks.begin(), picks.end());
    for (CalendarRow& row : rows)
        row.ticked = picked.contains(print::workingFileNameForDisplay(row.displayName));
    assignMonths(rows, language);
    return rows;
}

void assignMonths(std::vector<CalendarRow>& rows, CalendarLanguage language)
{
    const QStringList months = monthNames(language);
    int next = 0;
    for (CalendarRow& row : rows) {
        row.month.clear();
        if (!row.ticked)
            continue;
        // Ticked rows past kCalendarMonths are unticked, so the tick count never exceeds it.
        if (next >= kCalendarMonths) {
            row.ticked = false;
            continue;
        }
        row.month = months.at(next++);
    }
}

int moveCalendarRow(std::vector<CalendarRow>& rows, int row, bool up)
{
    return print::moveRowWrapping(rows, row, up);
}

QStringList calendarRecordLines(const std::vector<CalendarRow>& rows)
{
    QStringList lines;
    for (const CalendarRow& row : rows)
        if (row.ticked)
            lines << row.displayName + QLatin1Char('|') + row.month;
    return lines;
}

int tickedCount(const std::vector<CalendarRow>& rows)
{
    return int(std::count_if(rows.begin(), rows.end(), [](const CalendarRow& r) { return r.ticked; }));
}

bool writeCalendarRows(const QString& userDataFolder, const std::vector<CalendarRow>& rows, QString* error)
{
    QString picks, total;
    for (const CalendarRow& row : rows) {
        if (row.ticked)
            picks += print::workingFileNameForDisplay(row.displayName) + QLatin1String("\r\n");
        // The total file gets every row, ticked or not, so the order survives a reload; the picks
        // file only the ticked ones.
        total += row.thumbnail + QLatin1Char('|') + row.displayName + QLatin1String("\r\n");
    }
    const QDir folder(userDataFolder);
    // The picks file is replaced first; if that fails the total file is left as it was, and if the
    // second fails the first is already replaced.
    for (const auto& [name, text] : {std::pair{kCalendarPicsFile, picks}, std::pair{kCalendarPicsTotalFile, total}}) {
        QString reason;
        const QString path = folder.filePath(QLatin1String(name));
        if (!imaging::replaceFileAtomically(path, text.toUtf8(), &reason)) {
            if (error)
                *error = QStringLiteral("Cannot write '%1': %2.").arg(path, reason);
            return false;
        }
    }
    return true;
}

} // namespace calendar
