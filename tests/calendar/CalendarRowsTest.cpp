// The calendar window's rows, their months and the files they last in; its settings file.
#include "calendar/CalendarRows.h"
#include "calendar/CalendarSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace calendar;

namespace {

QStringList moduleLines(int count)
{
    // Builds editor list lines of the form thumbnail|display name, numbered from 1.
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString("/t/th%1.jpg|Bild%1.jpg").arg(i);
    return lines;
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A failed open stops this helper only, so callers go on; the later reads then fail.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString readText(const QString& path)
{
    QFile file(path);
    // An unreadable file gives the text <missing>, so the comparison fails with a readable value.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("<missing>");
}

} // namespace

TEST(CalendarRows, FourteenTicksLeaveTheFirstTwelveWithTheirMonths)
{
    QTemporaryDir dir;
    std::vector<CalendarRow> rows = loadCalendarRows(moduleLines(16), dir.path(), CalendarLanguage::German);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(tickedCount(rows), 0);
    // Rows 1 to 14 are ticked (14 ticks) and row 0 stays unticked.
    for (int i = 1; i < 15; ++i)
        rows[size_t(i)].ticked = true;
    // assignMonths keeps the first twelve ticked rows in grid order, unticks the rest (rows 13 and
    // 14), and names months by position among the ticked rows.
    assignMonths(rows, CalendarLanguage::German);
    EXPECT_EQ(tickedCount(rows), 12);
    EXPECT_TRUE(rows[0].month.isEmpty());
    EXPECT_EQ(rows[1].month, "Januar");
    EXPECT_EQ(rows[3].month, QString::fromUtf8("März"));
    EXPECT_EQ(rows[12].month, "Dezember");
    EXPECT_FALSE(rows[13].ticked);
    EXPECT_FALSE(rows[14].ticked);
    EXPECT_TRUE(rows[13].month.isEmpty());
    // One record per ticked row, in the form display name|month.
    const QStringList records = calendarRecordLines(rows);
    ASSERT_EQ(records.size(), 12);
    EXPECT_EQ(records.front(), "Bild2.jpg|Januar");

    // moving the January picture down makes the next one January
    EXPECT_EQ(moveCalendarRow(rows, 1, false), 2);
    assignMonths(rows, CalendarLanguage::English);
    EXPECT_EQ(rows[1].displayName, "Bild3.jpg");
    EXPECT_EQ(rows[1].month, "January");
    EXPECT_EQ(rows[2].month, "February");
    // Moving the top row up wraps it to the last index, 15.
    EXPECT_EQ(moveCalendarRow(rows, 0, true), 15); // wraps to the end
}

TEST(CalendarRows, SelectionFilesRestoreOrderDropGoneAndAddNewPictures)
{
    QTemporaryDir dir;
    std::vector<CalendarRow> rows = loadCalendarRows(moduleLines(3), dir.path(), CalendarLanguage::German);
    rows.push_back({"/t/x.jpg", "Scan.tif", false, {}, true});
    std::swap(rows[0], rows[2]);
    rows[0].ticked = true; // Bild3.jpg
    rows[3].ticked = true; // Scan.tif
    // calenderpics.ini lists the ticked rows' names in grid order. A non-JPEG name is written in
    // its converted form (Scan.tif becomes Scan_tif_ff.jpg). calenderpicstotal.ini keeps every row
    // as thumbnail|name, and both files use CRLF.
    ASSERT_TRUE(writeCalendarRows(dir.path(), rows));
    EXPECT_EQ(readText(dir.filePath("calenderpics.ini")), "Bild3.jpg\r\nScan_tif_ff.jpg\r\n");
    EXPECT_EQ(readText(dir.filePath("calenderpicstotal.ini")),
              "/t/th3.jpg|Bild3.jpg\r\n/t/th2.jpg|Bild2.jpg\r\n/t/th1.jpg|Bild1.jpg\r\n/t/x.jpg|Scan.tif\r\n");

    // the editor's list now lacks Bild2.jpg and has a new picture; thumbnails come from the list
    QStringList list = {"/n/th1.jpg|Bild1.jpg", "/n/th3.jpg|Bild3.jpg", "/n/th9.jpg|Neu.jpg", "/n/s.jpg|Scan.tif"};
    // On reload, the grid order comes from the stored total file, matched by display name.
    // Bild2.jpg is dropped because the list lacks it, thumbnails come from the new list, ticks
    // come back from calenderpics.ini (Scan.tif through its converted name), and the new Neu.jpg
    // is appended unticked at the end. Months are reassigned over the ticked rows, so Scan.tif
    // becomes February.
    const std::vector<CalendarRow> again = loadCalendarRows(list, dir.path(), CalendarLanguage::German);
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0].displayName, "Bild3.jpg");
    EXPECT_EQ(again[0].thumbnail, "/n/th3.jpg");
    EXPECT_EQ(again[0].month, "Januar");
    EXPECT_EQ(again[1].displayName, "Bild1.jpg");
    EXPECT_FALSE(again[1].ticked);
    EXPECT_EQ(again[2].displayName, "Scan.tif");
    EXPECT_EQ(again[2].month, "Februar");
    EXPECT_EQ(again[3].displayName, "Neu.jpg");
    EXPECT_FALSE(again[3].ticked);
}

TEST(CalendarRows, OrientationFromTheSize)
{
    // Landscape means strictly wider than high; a square picture counts as portrait.
    EXPECT_TRUE(isLandscape({400, 300}));
    EXPECT_FALSE(isLandscape({300, 300}));
    EXPECT_FALSE(isLandscape({300, 400}));
    CalendarRow row;
    EXPECT_EQ(orientationText(row), "V");
    row.landscape = true;
    EXPECT_EQ(orientationText(row), "H");
}

TEST(CalendarSettings, DefaultsAndStoredOddValues)
{
    QTemporaryDir dir;
    // With no settings file every field takes its default. The default year is the year after the
    // reference day's year.
    const CalendarSettings fresh = readCalendarSettings(dir.path(), QDate(2026, 12, 14));
    EXPECT_EQ(fresh.layout, 30); // no layout stored counts as 0, which wraps to 30
    EXPECT_EQ(fresh.year, 2027);
    EXPECT_EQ(fresh.monthSize(), 28);
    EXPECT_EQ(fresh.monthFont, "Arial Black");
    EXPECT_EQ(fresh.sundayColour, QColor(Qt::red));
    EXPECT_TRUE(fresh.monthShadow);
    EXPECT_EQ(fresh.dayFontName(), "Arial");

    // Odd stored values are read back as follows. Layout 0 wraps to 30, Year 0 falls back to 2015,
    // DayFont -1 becomes 0, MonthFontSize 12 reads as index 6, colours are RRGGBB hex, and an
    // unreadable BKGColor gives white.
    writeText(dir.filePath("calendermodul.ini"),
              "[Settings]\r\nLayout=0\r\nYear=0\r\nDayFont=-1\r\nMonthFontSize=12\r\nSundayColor=0000FF\r\n"
              "BKGColor=zz\r\nMonthShadow=0\r\n");
    const CalendarSettings odd = readCalendarSettings(dir.path(), QDate(2026, 12, 14));
    EXPECT_EQ(odd.layout, 30);
    EXPECT_EQ(odd.year, 2015);
    EXPECT_EQ(odd.dayFont, 0);
    EXPECT_EQ(odd.monthSizeIndex, 6);
    EXPECT_EQ(odd.sundayColour, QColor(0, 0, 255));
    EXPECT_EQ(odd.background, QColor(Qt::white));
    EXPECT_FALSE(odd.monthShadow);

    CalendarSettings changed = odd;
    changed.layout = 17;
    changed.year = 2031;
    changed.monthSizeIndex = 7;
    changed.background = QColor(0x12, 0x34, 0x56);
    changed.dayItalic = true;
    // The written file must read back, with index 7 giving a month size of 36 and the background
    // stored as hex 123456.
    ASSERT_TRUE(writeCalendarSettings(dir.path(), changed));
    const CalendarSettings back = readCalendarSettings(dir.path());
    EXPECT_EQ(back.layout, 17);
    EXPECT_EQ(back.year, 2031);
    EXPECT_EQ(back.monthSize(), 36);
    EXPECT_EQ(back.background, QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(back.dayItalic);
    EXPECT_TRUE(readText(dir.filePath("calendermodul.ini")).contains("BKGColor=123456"));
}
