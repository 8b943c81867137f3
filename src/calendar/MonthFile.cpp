/*
 * Builds and stores the month grids that the calendar pages are filled from. monthCells lays one
 * month onto the 42-cell grid, monthFileText turns the cells into lines of four " | "-separated
 * fields, and writeMonthFiles stores all twelve months under the names from monthFileName.
 * readMonthFile parses one file back into cells using the same separator, and deleteMonthFiles
 * clears the KAL_ files afterwards. Writer and reader must agree on the separator and on the order
 * of the four fields.
 */
#include "calendar/MonthFile.h"

#include "imaging/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace calendar {

std::vector<MonthCell> monthCells(int year, int month, CalendarLanguage language)
{
    const QStringList weekdays = weekdayNames(language);
    // at(month - 1) needs a month in 1..12.
    const QString monthText = monthNames(language).at(month - 1) + QLatin1Char(' ') + QString::number(year);
    // This is the column of the 1st in the Monday-first grid; every cell before it stays empty.
    const int first = firstDayColumn(year, month);
    const int days = daysInMonth(year, month);
    std::vector<MonthCell> cells(kMonthCells);
    for (int i = 0; i < kMonthCells; ++i) {
        MonthCell& cell = cells[size_t(i)];
        const int column = i % 7;
        cell.weekday = weekdays.at(column);
        cell.monthText = monthText;
        // Column 6 is the Sunday column in every grid row, whether or not the cell holds a day.
        cell.sunday = column == 6;
        // The first day's column shifts every day number. With first = 2, cells 0 and 1 stay empty
        // and cell 2 is day 1; in a 31-day month cell 32 is day 31, and cells 33 onward are empty
        // again.
        const int day = i - first + 1;
        if (day >= 1 && day <= days)
            cell.day = QString::number(day);
    }
    return cells;
}

QByteArray monthFileText(const std::vector<MonthCell>& cells)
{
    QString text;
    // Empty fields still get their separators, so every line splits into exactly four fields: a
    // non-Sunday line ends in " | ", and an empty day gives " |  | ".
    for (const MonthCell& cell : cells)
        text += cell.weekday + QLatin1String(" | ") + cell.day + QLatin1String(" | ") + cell.monthText
            + QLatin1String(" | ") + (cell.sunday ? QLatin1String("1") : QLatin1String("")) + QLatin1Char('\n');
    return text.toUtf8();
}

QString monthFileName(int month)
{
    // The number is zero-padded to two digits: 1 gives "KAL_01.txt" and 12 gives "KAL_12.txt".
    return QStringLiteral("KAL_%1.txt").arg(month, 2, 10, QLatin1Char('0'));
}

bool writeMonthFiles(const QString& folder, int year, CalendarLanguage language, QString* error)
{
    for (int month = 1; month <= 12; ++month) {
        const QString path = QDir(folder).filePath(monthFileName(month));
        QString reason;
        // Writing stops at the first failure; the months written before it stay on disk.
        if (!imaging::replaceFileAtomically(path, monthFileText(monthCells(year, month, language)), &reason)) {
            if (error)
                *error = QStringLiteral("Cannot write '%1': %2.").arg(path, reason);
            return false;
        }
    }
    return true;
}

bool readMonthFile(const QString& folder, int month, std::vector<MonthCell>* cells, QString* error)
{
    const QString path = QDir(folder).filePath(monthFileName(month));
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Cannot read '%1': %2.").arg(path, why);
        return false;
    };
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("the file does not exist"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the file cannot be opened"));
    // At most 64 KiB are read. The newline after the last cell leaves an empty element, which the
    // loop below removes.
    QStringList lines = QString::fromUtf8(file.read(1 << 16)).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // Exactly 42 cells are required once trailing blank lines are dropped.
    if (lines.size() != kMonthCells)
        return fail(QStringLiteral("it is not a month file"));
    // The cells are cleared before parsing, so a format failure on a later line leaves the cells
    // parsed so far.
    cells->clear();
    for (QString line : lines) {
        // Stripping carriage returns lets files with CRLF line ends parse the same way.
        line.remove(QLatin1Char('\r'));
        const QStringList fields = line.split(QLatin1String(" | "));
        if (fields.size() != 4)
            return fail(QStringLiteral("it is not a month file"));
        // Fields are trimmed, and only exactly "1" marks a Sunday.
        cells->push_back({fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed(), fields[3].trimmed() == QLatin1String("1")});
    }
    return true;
}

void deleteMonthFiles(const QString& folder)
{
    QDir dir(folder);
    // This matches any file whose name starts with KAL_, not only the twelve written here; failed
    // removals are ignored.
    for (const QString& name : dir.entryList({QStringLiteral("KAL_*")}, QDir::Files))
        dir.remove(name);
}

} // namespace calendar
