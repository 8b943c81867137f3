/*
 * Provides the verbs monthfiles and calendar. monthfiles makes the -o folder and writes the twelve
 * month files of YEAR in LANGUAGE there. calendar checks its options and pictures, reads the
 * layout's .ini file and writes the month files into a temporary folder. It then builds a report
 * document from them and the pictures and exports it as a PDF. Bad input goes to usageError;
 * failures of the operation are thrown as std::runtime_error.
 */
#include "batch/CalendarVerbs.h"

#include "app/ProgramData.h"
#include "app/ProgramPlaces.h"
#include "batch/VerbCall.h"
#include "calendar/CalendarPages.h"
#include "calendar/MonthFile.h"
#include "print/ReportPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

namespace batch {
namespace {

// The year range that both verbs accept.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// German is returned only if parsing succeeds; an unknown name goes to usageError naming the
// parameter that held it.
calendar::CalendarLanguage languageArgument(const VerbCall& call, const QString& name)
{
    calendar::CalendarLanguage language = calendar::CalendarLanguage::German;
    if (!calendar::calendarLanguageFromName(call.text(name), &language))
        usageError(call.verb(), QStringLiteral("%1 must be de, en, es, it or fr (or 1 to 5), not '%2'")
                                    .arg(name, call.text(name)));
    return language;
}

int runMonthFiles(VerbCall& call, QTextStream&)
{
    readArguments(call);
    const calendar::CalendarLanguage language = languageArgument(call, QStringLiteral("LANGUAGE"));
    const QString folder = call.text("-o");
    // mkpath also makes missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Cannot make the folder '" + folder.toStdString() + "'.");
    QString error;
    if (!calendar::writeMonthFiles(folder, call.integer("YEAR"), language, &error))
        throw std::runtime_error(error.toStdString());
    return 0;
}

// --layout and --year are options without defaults, so run checks that they are present itself.
int runCalendar(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    for (const char* needed : {"--layout", "--year"})
        if (!call.has(QLatin1String(needed)))
            usageError(call.verb(), QStringLiteral("needs %1 %2").arg(QLatin1String(needed), QLatin1String(needed[2] == 'l' ? "N" : "Y")));
    calendar::CalendarLanguage language = calendar::CalendarLanguage::German;
    // --language defaults to an empty string, so leaving it out or giving it empty keeps German.
    if (call.has("--language") && !call.text("--language").isEmpty())
        language = languageArgument(call, QStringLiteral("--language"));
    const QStringList pictures = call.texts("FILES");
    // The count and the files' existence are checked before any work starts.
    if (pictures.size() > 12)
        usageError(call.verb(), QStringLiteral("takes at most 12 pictures, one per month, not %1").arg(pictures.size()));
    for (const QString& path : pictures)
        if (!QFileInfo(path).isFile())
            throw std::runtime_error("Cannot read '" + path.toStdString() + "': the file does not exist.");

    const int number = call.integer("--layout");
    calendar::CalendarJob job;
    const calendar::PageDesign design = calendar::designOfLayout(number);
    const QString layoutFile = app::programFolder() + QLatin1String(app::kCalendarFolder) + calendar::layoutBaseName(number)
        + QStringLiteral(".ini");
    // A missing or unreadable layout file only prints a notice on the output stream; the job goes
    // on with job.layout as it was.
    if (!calendar::readCalendarLayout(layoutFile, design, &job.layout))
        out << "File not found: " << layoutFile << '\n';
    job.inch = call.flag("--inch");
    job.style.dayFontSize = calendar::defaultDayFontSize(design, language == calendar::CalendarLanguage::English);

    // The QTemporaryDir is removed when it goes out of scope, so building and exporting the
    // document, which read the month files from it, must finish inside this function.
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("Cannot make a temporary folder for the print copies.");
    job.workFolder = work.path();
    QString error;
    if (!calendar::writeMonthFiles(job.workFolder, call.integer("--year"), language, &error))
        throw std::runtime_error(error.toStdString());
    const print::ReportDocument document = calendar::buildCalendarDocument(job, pictures);
    if (!print::exportReportPdf(document, call.text("-o"), &error))
        throw std::runtime_error(error.toStdString());
    return 0;
}

} // namespace

std::vector<VerbSpec> calendarVerbs()
{
    VerbSpec calendarVerb = verb("calendar", {oneOrMore(file("FILES"))},
        {option("--layout", wholeNumber("N", 1, calendar::kLayoutCount)),
         option("--year", wholeNumber("Y", kFirstYear, kLastYear)), option("--language", text("L"), QString()),
         flag("--inch"), requiredOption("-o", file("OUT.pdf"))},
        "prints a picture calendar into a PDF file, one page per picture from January on (at most 12); "
        "layouts 1-9 vertical, 10-18 big vertical, 19-30 horizontal; L de, en, es, it or fr; --inch for US Letter",
        runCalendar);
    calendarVerb.drawsText = true;
    return {
        calendarVerb,
        verb("monthfiles", {wholeNumber("YEAR", kFirstYear, kLastYear), text("LANGUAGE")},
             {requiredOption("-o", file("DIR"))},
             "writes the month files KAL_01.txt ... KAL_12.txt of YEAR into DIR; LANGUAGE de, en, es, it or fr",
             runMonthFiles),
    };
}

} // namespace batch
