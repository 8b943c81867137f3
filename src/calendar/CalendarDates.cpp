/*
 * Provides calendar date arithmetic and names in five languages. It maps a language from an index
 * or a code and computes leap years and month lengths. It finds the weekday of the first of a
 * month and that day's column in a Monday-first week, and supplies weekday and month names. German
 * is the fallback for an unknown index and for both name lists.
 */
#include "calendar/CalendarDates.h"

namespace calendar {

CalendarLanguage calendarLanguageFromIndex(int index)
{
    // Indices 1 to 5 are taken as the enum value itself; 0, negative and larger values give
    // German.
    return index >= 1 && index <= 5 ? CalendarLanguage(index) : CalendarLanguage::German;
}

bool calendarLanguageFromName(const QString& name, CalendarLanguage* language)
{
    static const char* const codes[] = {"de", "en", "es", "it", "fr"};
    // Case and surrounding spaces are ignored, and either the code or its number matches. For
    // example, " EN " and "2" both give CalendarLanguage(2). With no match, *language is left
    // unchanged and the function returns false.
    const QString wanted = name.trimmed().toLower();
    for (int i = 0; i < 5; ++i)
        if (wanted == QLatin1String(codes[i]) || wanted == QString::number(i + 1)) {
            *language = CalendarLanguage(i + 1);
            return true;
        }
    return false;
}

bool isLeapYear(int year)
{
    // Gregorian rule: 1900 is not a leap year, while 2000 and 2024 are.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    // February in a leap year was handled above. For example, month 4 reads days[3], which is 30.
    return days[(month - 1) % 12];
}

int weekdayOfFirst(int year, int month)
{
    // January and February count as months 13 and 14 of the previous year, which is what the +156
    // term accounts for. The result is 0 for Sunday up to 6 for Saturday. For 1 January 2024:
    // y=2023 and (156+13-27)/5 = 28, so (1+28+2023+505+5-20) % 7 = 2542 % 7 = 1, Monday.
    const int y = month < 3 ? year - 1 : year;
    const int d = 1;
    const int w = (d + ((month < 3 ? 156 : 0) + 13 * month - 27) / 5 + y + y / 4 + y / 400 - y / 100) % 7;
    return w;
}

int firstDayColumn(int year, int month)
{
    const int w = weekdayOfFirst(year, month);
    // Shifts to a Monday-first week: Sunday (0) goes to column 6 and Monday (1) to column 0. For
    // example, 1 March 2024 is weekday 5 (Friday) and goes to column 4.
    return w == 0 ? 6 : w - 1;
}

QStringList weekdayNames(CalendarLanguage language)
{
    switch (language) {
    case CalendarLanguage::English:
        return {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    case CalendarLanguage::Spanish:
        // fromUtf8 makes the accented names decode as UTF-8 rather than through the ASCII literal
        // conversion used for the others.
        return {"Lu", "Ma", "Mi", "Ju", "Vi", QString::fromUtf8("Sá"), "Do"};
    case CalendarLanguage::Italian:
        return {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"};
    case CalendarLanguage::French:
        return {"Lu", "Ma", "Me", "Je", "Ve", "Sa", "Di"};
    case CalendarLanguage::German:
        break;
    }
    // German is returned both for CalendarLanguage::German and for any value the switch does not
    // list.
    return {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
}

QStringList monthNames(CalendarLanguage language)
{
    switch (language) {
    case CalendarLanguage::English:
        return {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                "October", "November", "December"};
    case CalendarLanguage::Spanish:
        return {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
                "Octubre", "Noviembre", "Diciembre"};
    case CalendarLanguage::Italian:
        return {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto",
                "Settembre", "Ottobre", "Novembre", "Dicembre"};
    case CalendarLanguage::French:
        return {"Janvier", QString::fromUtf8("Février"), "Mars", "Avril", "Mai", "Juin", "Juillet",
                QString::fromUtf8("Août"), "Septembre", "Octobre", "Novembre", QString::fromUtf8("Décembre")};
    case CalendarLanguage::German:
        break;
    }
    return {"Januar", "Februar", QString::fromUtf8("März"), "April", "Mai", "Juni", "Juli", "August",
            "September", "Oktober", "November", "Dezember"};
}

} // namespace calendar
