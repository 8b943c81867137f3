#pragma once
// The calendar window's settings, "calendermodul.ini" in the user's data folder, section
// "Settings". Colours are six hexadecimal digits red, green, blue.

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

namespace calendar {

inline constexpr auto kCalendarSettingsFile = "calendermodul.ini";

// The month font sizes offered, and the day fonts.
QStringList monthFontSizes();   // "16", "18", "20", "22", "24", "26", "28", "36"
QStringList dayFontNames();     // "Arial", "Verdana", "Tahoma", "Microsoft San Serif", "Times New Roman"
inline constexpr int kDefaultMonthSizeIndex = 6; // 28

struct CalendarSettings {
    int layout = 30;           // 1..30 (a stored 0 wraps to 30)
    int year = 0;              // the next calendar year when not stored; a stored 0 gives 2015
    int dayFont = 0;           // index into dayFontNames()
    bool dayBold = false;
    bool dayItalic = false;
    QColor weekdayColour = Qt::black;
    QColor sundayColour = Qt::red;
    QColor background = Qt::white;
    QString monthFont = QStringLiteral("Arial Black");
    int monthSizeIndex = kDefaultMonthSizeIndex;
    bool monthBold = false;
    bool monthItalic = false;
    QColor monthColour = Qt::black;
    QColor shadowColour = Qt::white;
    bool monthShadow = true;

    int monthSize() const;           // points
    QString dayFontName() const;
};

// `today` gives the default year (its year + 1).
CalendarSettings readCalendarSettings(const QString& userDataFolder, const QDate& today = QDate::currentDate());
bool writeCalendarSettings(const QString& userDataFolder, const CalendarSettings& settings, QString* error = nullptr);

} // namespace calendar
