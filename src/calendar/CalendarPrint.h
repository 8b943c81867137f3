#pragma once
// What the calendar window needs from its choices before a print run: the layout file of a
// layout number, the page style from the settings, the pictures of the ticked rows and whether
// a ticked picture goes against the layout's orientation.

#include "calendar/CalendarPages.h"
#include "calendar/CalendarRows.h"
#include "calendar/CalendarSettings.h"

#include <QStringList>
#include <vector>

namespace calendar {

// ProgramFolder + "calender/" + "Vertical-1" + suffix (".ini" or ".jpg").
QString calendarLayoutPath(const QString& programFolder, int layoutNumber, const QString& suffix);

CalendarStyle styleFromSettings(const CalendarSettings& settings, PageDesign design, CalendarLanguage language);

// The working files of the ticked rows in grid order: the months from January on.
QStringList calendarPicturePaths(const std::vector<CalendarRow>& rows, const QString& workFolder);

// True when a ticked row is landscape for a portrait layout, or portrait for a landscape one.
bool orientationMismatch(const std::vector<CalendarRow>& rows, int layoutNumber);

} // namespace calendar
