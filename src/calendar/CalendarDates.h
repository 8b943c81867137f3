#pragma once
// Gregorian date rules of the calendar pages (weeks start on Monday) and the names the five
// editions print.

#include <QString>
#include <QStringList>

namespace calendar {

// The edition's language index: 1 German, 2 English, 3 Spanish, 4 Italian, 5 French.
enum class CalendarLanguage { German = 1, English, Spanish, Italian, French };

// A number 1..5 as a language; anything else is German.
CalendarLanguage calendarLanguageFromIndex(int index);
// "de", "en", "es", "it", "fr" (or 1..5); nullopt-like false for anything else.
bool calendarLanguageFromName(const QString& name, CalendarLanguage* language);

bool isLeapYear(int year);
// month 1..12
int daysInMonth(int year, int month);
// 0 Sunday, 1 Monday … 6 Saturday.
int weekdayOfFirst(int year, int month);
// The grid column of the month's first day: Monday 0 … Sunday 6.
int firstDayColumn(int year, int month);

// Monday … Sunday, as the month files write them.
QStringList weekdayNames(CalendarLanguage language);
// January … December.
QStringList monthNames(CalendarLanguage language);

} // namespace calendar
