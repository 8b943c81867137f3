/*
 * Reads and writes the calendar window's settings in one INI section, key by key, and the two
 * functions use the same key names, so a key renamed in one must be renamed in the other. Reading
 * repairs out-of-range values: the layout goes through wrapLayoutNumber, and the day font and
 * month size indices fall back to their defaults, so a struct read here always holds valid
 * indices. The getters still check, for structs filled some other way. Colours pass through
 * readColour, which keeps the fallback for anything that is not exactly six hex digits.
 */
#include "calendar/CalendarSettings.h"

#include "app/IniFile.h"
#include "calendar/CalendarLayoutFile.h"
#include "print/PrintModuleSettings.h"

#include <QDir>

namespace calendar {
namespace {

// Every key that either function reads or writes lives in this one section.
const QString kSection = QStringLiteral("Settings");

QColor readColour(const app::IniFile& ini, const QString& key, const QColor& fallback)
{
    // The text is trimmed before the length test, so blanks around the value are tolerated.
    const QString text = ini.readString(kSection, key, QString()).trimmed();
    // Only a text of exactly six characters goes on: "FF0000" passes, while "FF00" or an empty or
    // missing key gives `fallback`.
    if (text.size() != 6)
        return fallback;
    bool ok = false;
    // The parsed number is discarded and only `ok` matters, so "GG0000" fails here and gives
    // `fallback`.
    text.toUInt(&ok, 16);
    return ok ? print::colourFromText(text) : fallback;
}

} // namespace

QStringList monthFontSizes()
{
    return {"16", "18", "20", "22", "24", "26", "28", "36"};
}

QStringList dayFontNames()
{
    return {"Arial", "Verdana", "Tahoma", "Microsoft San Serif", "Times New Roman"};
}

int CalendarSettings::monthSize() const
{
    const QStringList sizes = monthFontSizes();
    // An index outside the list falls back to the default entry. Index 6 gives "28", so 28 points,
    // and index 9 also gives 28.
    return sizes.value(monthSizeIndex >= 0 && monthSizeIndex < sizes.size() ? monthSizeIndex : kDefaultMonthSizeIndex).toInt();
}

QString CalendarSettings::dayFontName() const
{
    const QStringList names = dayFontNames();
    // An out-of-range index gives entry 0, "Arial".
    return names.value(dayFont >= 0 && dayFont < names.size() ? dayFont : 0);
}

CalendarSettings readCalendarSettings(const QString& userDataFolder, const QDate& today)
{
    const app::IniFile ini(QDir(userDataFolder).filePath(QLatin1String(kCalendarSettingsFile)));
    CalendarSettings s;
    // The stored value is wrapped into the layout range rather than rejected.
    s.layout = wrapLayoutNumber(ini.readInteger(kSection, QStringLiteral("Layout"), 0));
    // With no Year key the default is the year after `today`, so a calendar is by default made for
    // the coming year.
    s.year = ini.readInteger(kSection, QStringLiteral("Year"), today.year() + 1);
    if (s.year == 0)
        s.year = 2015;
    s.dayFont = ini.readInteger(kSection, QStringLiteral("DayFont"), 0);
    // Clamped here so that the window's DayFontCombo->setCurrentIndex always gets an index the
    // list has.
    if (s.dayFont < 0 || s.dayFont >= dayFontNames().size())
        s.dayFont = 0;
    s.dayBold = ini.readBool(kSection, QStringLiteral("DayBold"), false);
    s.dayItalic = ini.readBool(kSection, QStringLiteral("DayItalic"), false);
    s.weekdayColour = readColour(ini, QStringLiteral("WeekDayColor"), Qt::black);
    s.sundayColour = readColour(ini, QStringLiteral("SundayColor"), Qt::red);
    s.background = readColour(ini, QStringLiteral("BKGColor"), Qt::white);
    // The month font is not checked against the installed fonts; any family name is kept as
    // written.
    s.monthFont = ini.readString(kSection, QStringLiteral("MonthFont"), QStringLiteral("Arial Black"));
    s.monthSizeIndex = ini.readInteger(kSection, QStringLiteral("MonthFontSize"), kDefaultMonthSizeIndex);
    // Clamped like the day font, so MonthSizeCombo->setCurrentIndex gets a valid index.
    if (s.monthSizeIndex < 0 || s.monthSizeIndex >= monthFontSizes().size())
        s.monthSizeIndex = kDefaultMonthSizeIndex;
    s.monthBold = ini.readBool(kSection, QStringLiteral("MonthBold"), false);
    s.monthItalic = ini.readBool(kSection, QStringLiteral("MonthItalic"), false);
    s.monthColour = readColour(ini, QStringLiteral("MonthColor"), Qt::black);
    s.shadowColour = readColour(ini, QStringLiteral("MonthShadowColor"), Qt::white);
    // The shadow defaults to on, unlike the bold and italic flags.
    s.monthShadow = ini.readBool(kSection, QStringLiteral("MonthShadow"), true);
    return s;
}

bool writeCalendarSettings(const QString& userDataFolder, const CalendarSettings& s, QString* error)
{
    // Every key is written, changed or not, and the file is saved once; the result is that of the
    // single save.
    app::IniFile ini(QDir(userDataFolder).filePath(QLatin1String(kCalendarSettingsFile)));
    // The layout is written as held, without wrapping; readCalendarSettings wraps it when reading
    // it back.
    ini.writeInteger(kSection, QStringLiteral("Layout"), s.layout);
    ini.writeInteger(kSection, QStringLiteral("Year"), s.year);
    ini.writeInteger(kSection, QStringLiteral("DayFont"), s.dayFont);
    ini.writeBool(kSection, QStringLiteral("DayBold"), s.dayBold);
    ini.writeBool(kSection, QStringLiteral("DayItalic"), s.dayItalic);
    ini.writeString(kSection, QStringLiteral("WeekDayColor"), print::colourText(s.weekdayColour));
    ini.writeString(kSection, QStringLiteral("SundayColor"), print::colourText(s.sundayColour));
    ini.writeString(kSection, QStringLiteral("BKGColor"), print::colourText(s.background));
    ini.writeString(kSection, QStringLiteral("MonthFont"), s.monthFont);
    ini.writeInteger(kSection, QStringLiteral("MonthFontSize"), s.monthSizeIndex);
    ini.writeBool(kSection, QStringLiteral("MonthBold"), s.monthBold);
    ini.writeBool(kSection, QStringLiteral("MonthItalic"), s.monthItalic);
    ini.writeString(kSection, QStringLiteral("MonthColor"), print::colourText(s.monthColour));
    ini.writeString(kSection, QStringLiteral("MonthShadowColor"), print::colourText(s.shadowColour));
    ini.writeBool(kSection, QStringLiteral("MonthShadow"), s.monthShadow);
    return ini.save(error);
}

} // namespace calendar
