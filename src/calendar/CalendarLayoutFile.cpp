/*
 * Maps the 30 layout numbers to page designs and file names, and reads and writes the ini-style
 * layout files. A layout number is wrapped first, then its range picks the design, and the design
 * decides both the file name and which keys readCalendarLayout and calendarLayoutText use. Reading
 * always starts from defaultLayout of the design, so a file only overrides the keys it contains.
 * Writing emits every key of the design in the sections GENERAL, KALENDER, MONTHLABEL and
 * IMAGELABEL, with CRLF line ends.
 */
#include "calendar/CalendarLayoutFile.h"

#include <QFile>
#include <QFileInfo>
#include <map>

namespace calendar {

// Wraps by one step only, like the spin box: 31 and 100 both give 1, 0 and -5 both give 30, and
// 1..30 pass unchanged.
int wrapLayoutNumber(int number)
{
    if (number > kLayoutCount)
        return 1;
    if (number < 1)
        return kLayoutCount;
    return number;
}

PageDesign designOfLayout(int number)
{
    number = wrapLayoutNumber(number);
    // After wrapping, 1..9 are Vertical, 10..18 VerticalBig and 19..30 Horizontal.
    if (number <= 9)
        return PageDesign::Vertical;
    if (number <= 18)
        return PageDesign::VerticalBig;
    return PageDesign::Horizontal;
}

QString layoutBaseName(int number)
{
    // The file number counts within the design: layout 12 gives "VerticalBig-3" and layout 30
    // gives "Horizontal-12".
    number = wrapLayoutNumber(number);
    switch (designOfLayout(number)) {
    case PageDesign::Vertical: return QStringLiteral("Vertical-%1").arg(number);
    case PageDesign::VerticalBig: return QStringLiteral("VerticalBig-%1").arg(number - 9);
    case PageDesign::Horizontal: break;
    }
    // Horizontal leaves the switch through its break and is named here.
    return QStringLiteral("Horizontal-%1").arg(number - 18);
}

bool layoutWantsPortrait(int number)
{
    return designOfLayout(number) != PageDesign::Horizontal;
}

CalendarLayout defaultLayout(PageDesign design)
{
    CalendarLayout layout;
    layout.design = design;
    // Only the horizontal design swaps the picture frame to 940 x 697; every other field keeps the
    // struct's initializers.
    if (design == PageDesign::Horizontal) {
        layout.fotoWidth = 940;
        layout.fotoHeight = 697;
    }
    return layout;
}

namespace {

LabelAlign alignFrom(const QString& text, LabelAlign fallback)
{
    // Case and surrounding spaces are ignored, so " Center " matches; any other text, empty
    // included, keeps the fallback.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("left"))
        return LabelAlign::Left;
    if (t == QLatin1String("right"))
        return LabelAlign::Right;
    if (t == QLatin1String("center"))
        return LabelAlign::Center;
    return fallback;
}

QString alignName(LabelAlign align)
{
    switch (align) {
    case LabelAlign::Right: return QStringLiteral("right");
    case LabelAlign::Center: return QStringLiteral("center");
    case LabelAlign::Left: break;
    }
    return QStringLiteral("left");
}

// A Windows ini file as "SECTION/KEY" (upper-cased) to value.
class IniValues {
public:
    // An unreadable file leaves the map empty, so every lookup returns its fallback.
    explicit IniValues(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QString section;
        // Only the first 64 KiB is read, as UTF-8; trimming each '\n'-split line also drops the
        // '\r' of CRLF ends.
        for (QString line : QString::fromUtf8(file.read(1 << 16)).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            // A "[name]" line sets the section for the following keys, and keys before any section
            // are stored as "/KEY". Lines starting with ';', lines without '=' and lines starting
            // with '=' are skipped; a repeated key overwrites the earlier value.
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
                section = line.mid(1, line.size() - 2).trimmed().toUpper();
            else if (const qsizetype equals = line.indexOf(QLatin1Char('=')); equals > 0 && !line.startsWith(QLatin1Char(';')))
                values_[section + QLatin1Char('/') + line.left(equals).trimmed().toUpper()] = line.mid(equals + 1).trimmed();
        }
    }
    QString value(const QString& key, const QString& fallback = {}) const
    {
        // The key is upper-cased like the stored ones, so "GENERAL/FotoWidth" finds "fotowidth="
        // under "[general]".
        const auto it = values_.find(key.toUpper());
        return it == values_.end() ? fallback : it->second;
    }

private:
    std::map<QString, QString> values_;
};

int readInt(const IniValues& ini, const QString& key, int fallback)
{
    // A missing key, an empty value or text that is not an integer gives the fallback.
    bool ok = false;
    const int value = ini.value(key).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

bool readCalendarLayout(const QString& path, PageDesign design, CalendarLayout* layout)
{
    *layout = defaultLayout(design);
    if (!QFileInfo(path).isFile())
        return false;
    const IniValues ini(path);
    CalendarLayout& l = *layout;
    // The design chooses the key set: horizontal reads the Width and Left keys, vertical designs
    // the Height and Top keys; the unused pair keeps its default.
    if (design == PageDesign::Horizontal) {
        l.bandWidth = readInt(ini, "GENERAL/DetailBandWidth", l.bandWidth);
        l.kalenderWidth = readInt(ini, "GENERAL/KalenderWidth", l.kalenderWidth);
        l.weekDayPos = readInt(ini, "KALENDER/WeekDayLeft", l.weekDayPos);
        l.dayPos = readInt(ini, "KALENDER/DayLeft", l.dayPos);
        // The fallback is 0, not the current field, so a missing key gives false and any non-zero
        // number gives true.
        l.lineVisible = readInt(ini, "KALENDER/LineVisible", 0) != 0;
    } else {
        l.bandHeight = readInt(ini, "GENERAL/DetailBandHeight", l.bandHeight);
        l.kalenderHeight = readInt(ini, "GENERAL/KalenderHeight", l.kalenderHeight);
        l.weekDayPos = readInt(ini, "KALENDER/WeekDayTop", l.weekDayPos);
        l.dayPos = readInt(ini, "KALENDER/DayTop", l.dayPos);
    }
    l.fotoWidth = readInt(ini, "GENERAL/FotoWidth", l.fotoWidth);
    l.fotoHeight = readInt(ini, "GENERAL/FotoHeight", l.fotoHeight);
    l.monthTop = readInt(ini, "MONTHLABEL/Top", l.monthTop);
    l.monthLeft = readInt(ini, "MONTHLABEL/Left", l.monthLeft);
    l.monthWidth = readInt(ini, "MONTHLABEL/Width", l.monthWidth);
    l.monthAlign = alignFrom(ini.value("MONTHLABEL/Align"), l.monthAlign);
    l.imageLeft = readInt(ini, "IMAGELABEL/Left", l.imageLeft);
    l.imageTop = readInt(ini, "IMAGELABEL/Top", l.imageTop);
    l.imageWidth = readInt(ini, "IMAGELABEL/Width", l.imageWidth);
    l.imageFontSize = readInt(ini, "IMAGELABEL/FontSize", l.imageFontSize);
    l.imageAlign = alignFrom(ini.value("IMAGELABEL/Align"), l.imageAlign);
    // A missing Color key counts as "b"; only an exact lowercase "b" gives black text, so "B" or
    // "w" give white.
    l.imageBlack = ini.value("IMAGELABEL/Color", QStringLiteral("b")) == QLatin1String("b");
    return true;
}

QByteArray calendarLayoutText(const CalendarLayout& l)
{
    QString text;
    // Each key is written as "KEY=value" followed by CRLF.
    const auto line = [&text](const QString& key, const QString& value) { text += key + QLatin1Char('=') + value + QLatin1String("\r\n"); };
    const auto number = [&line](const QString& key, int value) { line(key, QString::number(value)); };
    const bool horizontal = l.design == PageDesign::Horizontal;
    text += QLatin1String("[GENERAL]\r\n");
    // Mirrors readCalendarLayout: reading the text back with the same design restores every field
    // written here.
    number(horizontal ? "DetailBandWidth" : "DetailBandHeight", horizontal ? l.bandWidth : l.bandHeight);
    number(horizontal ? "KalenderWidth" : "KalenderHeight", horizontal ? l.kalenderWidth : l.kalenderHeight);
    number("FotoHeight", l.fotoHeight);
    number("FotoWidth", l.fotoWidth);
    text += QLatin1String("\r\n[KALENDER]\r\n");
    number(horizontal ? "WeekDayLeft" : "WeekDayTop", l.weekDayPos);
    number(horizontal ? "DayLeft" : "DayTop", l.dayPos);
    // LineVisible is only written for the horizontal design, the only one that reads it.
    if (horizontal)
        number("LineVisible", l.lineVisible ? 1 : 0);
    text += QLatin1String("\r\n[MONTHLABEL]\r\n");
    number("Top", l.monthTop);
    number("Left", l.monthLeft);
    number("Width", l.monthWidth);
    line("Align", alignName(l.monthAlign));
    text += QLatin1String("\r\n[IMAGELABEL]\r\n");
    number("Left", l.imageLeft);
    number("Top", l.imageTop);
    number("Width", l.imageWidth);
    number("FontSize", l.imageFontSize);
    line("Align", alignName(l.imageAlign));
    line("Color", l.imageBlack ? QStringLiteral("b") : QStringLiteral("w"));
    return text.toUtf8();
}

} // namespace calendar
