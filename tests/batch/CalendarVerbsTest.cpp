// The calendar verbs of korvani-cli.
#include "TestSupport.h"

#include "imaging/Codecs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::CliResult;

// Passes 120000 to runCli, more than the other tests pass to runProgram.
CliResult cli(const QStringList& args) { return testsupport::runCli(args, 120000); }

// Gives no lines for a file that cannot be opened; SkipEmptyParts also drops blank lines and the
// piece after the final newline.
QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

TEST(CalendarVerbs, MonthFilesWritesTwelveFilesInTheChosenLanguage)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("months");
    const CliResult r = cli({"monthfiles", "2024", "fr", "-o", out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name).size(), 12);
    const QStringList september = fileLines(out + "/KAL_09.txt");
    ASSERT_EQ(september.size(), 42);
    EXPECT_EQ(september[0], "Lu |  | Septembre 2024 | ");
    EXPECT_EQ(september[6], "Di | 1 | Septembre 2024 | 1");
    EXPECT_EQ(september[35], "Lu | 30 | Septembre 2024 | ");

    // nl is not among the five languages; only the first stderr line is compared.
    const CliResult wrong = cli({"monthfiles", "2024", "nl", "-o", out});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_EQ(wrong.err.section('\n', 0, 0), "korvani-cli: monthfiles: LANGUAGE must be de, en, es, it or fr (or 1 to 5), not 'nl'");
}

// Runs pdfinfo and returns its stdout, which is empty if it could not run.
QString pdfInfo(const QString& pdf)
{
    QByteArray out;
    testsupport::runProgram("pdfinfo", {pdf}, &out, nullptr, 60000);
    return QString::fromUtf8(out);
}

TEST(CalendarVerbs, CalendarPrintsTwelvePagesInEitherPageSize)
{
    QTemporaryDir dir;
    QStringList pictures;
    // Twelve 300x400 JPEGs, one per month, each in its own colour.
    for (int month = 1; month <= 12; ++month) {
        const QString path = dir.filePath(QString("m%1.jpg").arg(month));
        imaging::savePicture(imaging::Picture(300, 400, 24, qRgb(20 * month, 90, 160)), path, imaging::SaveJpeg, 24, 4);
        pictures << path;
    }
    struct Case {
        QStringList options;
        QString pageSize; // in points, as pdfinfo reports it
    };
    // Default options give A4 portrait, --inch gives letter, and the third case expects A4 at 842
    // by 595, landscape.
    const Case cases[] = {
        {{"--layout", "3", "--year", "2025"}, "595 x 842 pts (A4)"},
        {{"--layout", "12", "--year", "2024", "--language", "en", "--inch"}, "612 x 792 pts (letter)"},
        {{"--layout", "25", "--year", "2026", "--language", "it"}, "842 x 595 pts (A4)"},
    };
    for (const Case& c : cases) {
        // The options are joined without a separator so each case writes its own PDF.
        const QString pdf = dir.filePath("calendar" + c.options.join("") + ".pdf");
        const CliResult r = cli(QStringList{"calendar"} + c.options + pictures + QStringList{"-o", pdf});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("File not found")) << r.out.toStdString();
        const QString info = pdfInfo(pdf);
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+12\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(c.pageSize)) << info.toStdString();
    }
    // All twelve pictures plus the first again make 13; that is refused with exit 2 and no PDF.
    const CliResult thirteen = cli(QStringList{"calendar", "--layout", "1", "--year", "2025"} + pictures
                                   + QStringList{pictures[0], "-o", dir.filePath("x.pdf")});
    EXPECT_EQ(thirteen.code, 2);
    EXPECT_EQ(thirteen.err.section('\n', 0, 0), "korvani-cli: calendar: takes at most 12 pictures, one per month, not 13");
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
    // Without --year the call is refused with exit 2.
    const CliResult noYear = cli(QStringList{"calendar", "--layout", "1", pictures[0], "-o", dir.filePath("x.pdf")});
    EXPECT_EQ(noYear.code, 2);
    EXPECT_EQ(noYear.err.section('\n', 0, 0), "korvani-cli: calendar: needs --year Y");
}

} // namespace
