/*
 * Turns the calendar window's choices into print inputs: the path of a layout's file, a
 * CalendarStyle from the settings, the working files of the ticked rows and an orientation check.
 * Each function works only from its arguments.
 */
#include "calendar/CalendarPrint.h"

#include "app/ProgramData.h"
#include "print/PrintRecords.h"

#include <QDir>

namespace calendar {

QString calendarLayoutPath(const QString& programFolder, int layoutNumber, const QString& suffix)
{
    // layoutBaseName wraps the number, so layout 31 gives the files of layout 1.
    return QDir(programFolder).filePath(QLatin1String(app::kCalendarFolder) + layoutBaseName(layoutNumber) + suffix);
}

CalendarStyle styleFromSettings(const CalendarSettings& settings, PageDesign design, CalendarLanguage language)
{
    CalendarStyle style;
    style.monthFamily = settings.monthFont;
    style.monthSize = settings.monthSize();
    style.monthBold = settings.monthBold;
    style.monthItalic = settings.monthItalic;
    style.monthColour = settings.monthColour;
    style.monthShadow = settings.monthShadow;
    style.shadowColour = settings.shadowColour;
    style.dayFamily = settings.dayFontName();
    style.dayBold = settings.dayBold;
    style.dayItalic = settings.dayItalic;
    // The day size does not come from the settings but from the design's default, smaller for the
    // English edition.
    style.dayFontSize = defaultDayFontSize(design, language == CalendarLanguage::English);
    style.weekdayColour = settings.weekdayColour;
    style.sundayColour = settings.sundayColour;
    style.background = settings.background;
    return style;
}

QStringList calendarPicturePaths(const std::vector<CalendarRow>& rows, const QString& workFolder)
{
    QStringList paths;
    const QDir folder(workFolder);
    for (const CalendarRow& row : rows)
        if (row.ticked)
            paths << folder.filePath(print::workingFileNameForDisplay(row.displayName));
    return paths;
}

bool orientationMismatch(const std::vector<CalendarRow>& rows, int layoutNumber)
{
    const bool portrait = layoutWantsPortrait(layoutNumber);
    for (const CalendarRow& row : rows)
        if (row.ticked && row.landscape == portrait)
            return true;
    return false;
}

} // namespace calendar
