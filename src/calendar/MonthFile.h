#pragma once
// The month files the calendar pages are filled from: "KAL_01.txt" … "KAL_12.txt", each 42 lines,
// the cells of a 6 x 7 month grid row by row, Monday first:
//   weekday | day (empty outside the month) | month name and year | "1" in the Sunday column

#include "calendar/CalendarDates.h"

#include <QString>
#include <vector>

namespace calendar {

inline constexpr int kMonthCells = 42;

struct MonthCell {
    QString weekday;
    QString day;      // empty outside the month
    QString monthText; // "Januar 2024"
    bool sunday = false;
};

// The 42 cells of one month.
std::vector<MonthCell> monthCells(int year, int month, CalendarLanguage language);
// The file's text (UTF-8, one cell per line).
QByteArray monthFileText(const std::vector<MonthCell>& cells);
// "KAL_01.txt" for January.
QString monthFileName(int month);

// Writes the twelve month files into `folder`; false and `error` when one could not be written.
bool writeMonthFiles(const QString& folder, int year, CalendarLanguage language, QString* error = nullptr);
// Reads month file `month` from `folder`; false and `error` when it is missing or not 42 lines.
bool readMonthFile(const QString& folder, int month, std::vector<MonthCell>* cells, QString* error = nullptr);
// Removes every "KAL_*" file of the folder.
void deleteMonthFiles(const QString& folder);

} // namespace calendar
