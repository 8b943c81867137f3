// Date rules and month files of the calendar.
#include "calendar/CalendarDates.h"
#include "calendar/MonthFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace calendar;

// 2100 and 1900 are divisible by 100 but not by 400, so they have 28 days in February. 2000 is
// divisible by 400, so it has 29.
TEST(CalendarDates, LeapYearsAndMonthLengths)
{
    struct Case {
        int year;
        int february;
    };
    for (const Case c : {Case{2024, 29}, Case{2100, 28}, Case{2000, 29}, Case{2023, 28}, Case{1900, 28}})
        EXPECT_EQ(daysInMonth(c.year, 2), c.february) << c.year;
    EXPECT_EQ(daysInMonth(2024, 1), 31);
    EXPECT_EQ(daysInMonth(2024, 4), 30);
    EXPECT_EQ(daysInMonth(2024, 12), 31);
}

// Column 0 is Monday and column 6 is Sunday, matching QDate::dayOfWeek() - 1 (1 Monday to 7
// Sunday). Every month from 1800 to 2200 is checked, including the century years.
TEST(CalendarDates, FirstDayColumnAgreesWithQDateForFourCenturies)
{
    EXPECT_EQ(firstDayColumn(2024, 1), 0);  // a Monday
    EXPECT_EQ(firstDayColumn(2024, 9), 6);  // a Sunday
    for (int year = 1800; year <= 2200; ++year)
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            ASSERT_EQ(firstDayColumn(year, month), first.dayOfWeek() - 1) << year << "-" << month;
            ASSERT_EQ(daysInMonth(year, month), first.daysInMonth()) << year << "-" << month;
        }
}

// The month is laid out as 42 cells, six rows of seven. 1 September 2024 is a Sunday, so cells 0
// to 5 are empty and day 30 lands at 6 + 29 = 35, the Monday of the sixth row.
TEST(MonthFile, SeptemberTwentyFourStartsOnSundayAndUsesSixRows)
{
    const auto cells = monthCells(2024, 9, CalendarLanguage::German);
    ASSERT_EQ(cells.size(), 42u);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(cells[size_t(i)].day.isEmpty()) << i;
    EXPECT_EQ(cells[6].day, "1");
    EXPECT_EQ(cells[6].weekday, "So");
    EXPECT_TRUE(cells[6].sunday);
    EXPECT_EQ(cells[35].day, "30"); // sixth row, Monday
    EXPECT_TRUE(cells[36].day.isEmpty());
}

TEST(MonthFile, WritesTwelveFilesInEachLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeMonthFiles(dir.path(), 2024, CalendarLanguage::German));
    QFile january(dir.filePath("KAL_01.txt"));
    ASSERT_TRUE(january.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(january.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 42);
    EXPECT_EQ(lines[0], "Mo | 1 | Januar 2024 | ");
    EXPECT_EQ(lines[6], "So | 7 | Januar 2024 | 1");
    EXPECT_EQ(lines[41], "So |  | Januar 2024 | 1");
    EXPECT_TRUE(QFile::exists(dir.filePath("KAL_12.txt")));

    struct Case {
        CalendarLanguage language;
        QString firstLine;  // March 2025 starts on a Saturday
        QString sunday;
    };
    const Case cases[] = {
        {CalendarLanguage::English, "Mon |  | March 2025 | ", "Sun | 2 | March 2025 | 1"},
        {CalendarLanguage::Spanish, "Lu |  | Marzo 2025 | ", "Do | 2 | Marzo 2025 | 1"},
        {CalendarLanguage::Italian, "Lu |  | Marzo 2025 | ", "Do | 2 | Marzo 2025 | 1"},
        {CalendarLanguage::French, "Lu |  | Mars 2025 | ", "Di | 2 | Mars 2025 | 1"},
        {CalendarLanguage::German, QString::fromUtf8("Mo |  | März 2025 | "), QString::fromUtf8("So | 2 | März 2025 | 1")},
    };
    for (const Case& c : cases) {
        QTemporaryDir out;
        ASSERT_TRUE(writeMonthFiles(out.path(), 2025, c.language));
        std::vector<MonthCell> cells;
        QString error;
        ASSERT_TRUE(readMonthFile(out.path(), 3, &cells, &error)) << error.toStdString();
        QFile file(out.filePath("KAL_03.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList got = QString::fromUtf8(file.readAll()).split('\n');
        EXPECT_EQ(got[0], c.firstLine);
        EXPECT_EQ(got[6], c.sunday);
        // March 2025 starts on a Saturday, so cell 5 holds day 1 and cell 6, the Sunday, holds day
        // 2.
        EXPECT_EQ(cells[5].day, "1");
        EXPECT_TRUE(cells[6].sunday);
    }
}

// After deleteMonthFiles the directory has no files left, and reading December fails with an error
// naming KAL_12.txt.
TEST(MonthFile, FrenchDecemberNamesAndAMissingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeMonthFiles(dir.path(), 2024, CalendarLanguage::French));
    std::vector<MonthCell> cells;
    ASSERT_TRUE(readMonthFile(dir.path(), 12, &cells));
    EXPECT_EQ(cells[0].monthText, QString::fromUtf8("Décembre 2024"));
    EXPECT_EQ(cells[6].weekday, "Di"); // 1 December 2024 is a Sunday
    EXPECT_EQ(cells[6].day, "1");
    QString error;
    deleteMonthFiles(dir.path());
    EXPECT_FALSE(readMonthFile(dir.path(), 12, &cells, &error));
    EXPECT_TRUE(error.contains("KAL_12.txt")) << error.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
