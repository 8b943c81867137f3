#pragma once
// The pictures of the calendar window's grid: one row per picture, ticked and ordered by the
// user; the ticked rows in grid order are the months from January on. The selection lasts in
// two plain-text files of the user's data folder:
//   "calenderpics.ini"       the working-file names of the ticked rows, one per line,
//   "calenderpicstotal.ini"  every row as thumbnail file + "|" + display name, in grid order.

#include "calendar/CalendarDates.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace calendar {

inline constexpr auto kCalendarPicsFile = "calenderpics.ini";
inline constexpr auto kCalendarPicsTotalFile = "calenderpicstotal.ini";
inline constexpr int kCalendarMonths = 12;

struct CalendarRow {
    QString thumbnail;
    QString displayName;
    bool ticked = false;
    QString month;          // the month name of a ticked row, else empty
    bool landscape = false; // "H" when width / height > 1, else "V"
};

// "H" or "V".
QString orientationText(const CalendarRow& row);
bool isLandscape(QSize picture);

// The grid as the window shows it: the editor's list (THUMB|DISPLAYNAME lines), in the order of
// "calenderpicstotal.ini" when there is one. Rows of that file whose picture is no longer in the
// editor's list are dropped; pictures of the list it does not name are added at the end. Rows
// whose working-file name is a line of "calenderpics.ini" are ticked and months are assigned.
std::vector<CalendarRow> loadCalendarRows(const QStringList& moduleLines, const QString& userDataFolder,
                                          CalendarLanguage language);

// Clears every month and gives the ticked rows, in grid order, January, February, …; a
// thirteenth and any further ticked row is unticked.
void assignMonths(std::vector<CalendarRow>& rows, CalendarLanguage language);

// Moves a row one up or down, wrapping at the ends; returns its new index.
int moveCalendarRow(std::vector<CalendarRow>& rows, int row, bool up);

// The ticked rows' records: display name + "|" + month name, in grid order.
QStringList calendarRecordLines(const std::vector<CalendarRow>& rows);
int tickedCount(const std::vector<CalendarRow>& rows);

// Writes both files; false and `error` when one could not be written.
bool writeCalendarRows(const QString& userDataFolder, const std::vector<CalendarRow>& rows, QString* error = nullptr);

} // namespace calendar
