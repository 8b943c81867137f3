/*
 * Provides the print and poster verbs. runPrint reads the arguments, turns --layout into a layout
 * kind with its own defaults, then lets applyFormat set the sizes from --format. It collects one
 * record per file, with its text from the --texts file, and builds the document in a temporary
 * folder before exporting it as a PDF to -o. runPoster loads FILE before reading the other
 * arguments, checks --slider against the page's range, plans the tiles, writes them into -o and
 * prints the plan's numbers on `out`. Wrong arguments go through usageError, and failures throw
 * std::runtime_error.
 */
#include "batch/PrintVerbs.h"

#include "batch/InputPicture.h"
#include "batch/VerbCall.h"
#include "print/PosterTiles.h"
#include "print/PrintLayouts.h"
#include "print/ReportPainter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

namespace batch {
namespace {

void requireFile(const QString& path)
{
    // Refuses any path that is not a regular file, a folder included, so each input is refused
    // before any work starts.
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("Cannot read '" + path.toStdString() + "': the file does not exist.");
}

// "NAME|TEXT" lines: the text of the picture whose file name is NAME.
std::map<QString, QString> readTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read '" + path.toStdString() + "': the file does not exist.");
    std::map<QString, QString> texts;
    // Only the first 1 << 20 bytes (1 MiB) are read, and text beyond them is ignored.
    const QStringList lines = QString::fromUtf8(file.read(1 << 20)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Lines whose name part is empty are skipped. A later line with the same name replaces the
        // earlier one, because the map entry is assigned.
        const print::RecordLine parts = print::splitRecordLine(line);
        if (!parts.displayName.isEmpty())
            texts[parts.displayName] = parts.text;
    }
    return texts;
}

void applyFormat(const VerbCall& call, print::PrintJob& job)
{
    const QString name = call.text("--format");
    if (job.kind == print::LayoutKind::Cards) {
        const auto card = print::findCardFormat(name.isEmpty() ? QStringLiteral("Format 9 x 13") : name, job.inch);
        const auto fallback = print::findCardFormat(job.inch ? QStringLiteral("2x3") : QStringLiteral("9x13"), job.inch);
        if (!name.isEmpty() && !card)
            usageError(call.verb(), QStringLiteral("--format %1 is not a photo card format").arg(name));
        const print::CardFormat chosen = card ? *card : *fallback;
        job.cardWidth = chosen.width;
        job.longSide = chosen.longSide;
        return;
    }
    // Other layouts (a5, thumbs, album) refuse --format and keep the sizes runPrint already set.
    // The a5 layout counts here because its kind is ListA5, not List.
    if (job.kind != print::LayoutKind::List) {
        if (!name.isEmpty())
            usageError(call.verb(), QStringLiteral("--format is for the list and card layouts"));
        return;
    }
    if (name.isEmpty()) {
        // With no name, the list layout takes the long side of the first list format for the
        // chosen unit.
        job.longSide = print::listFormats(job.inch).front().longSide;
        return;
    }
    // A named list format also sets fullPage, and an A5 format switches the kind to ListA5.
    if (const auto format = print::findListFormat(name, job.inch)) {
        job.longSide = format->longSide;
        job.fullPage = format->fullPage;
        if (format->a5)
            job.kind = print::LayoutKind::ListA5;
        return;
    }
    // A name that is no list format is read as a size, in cm or in inches with --inch.
    if (const auto side = print::otherSizeLongSide(name, job.inch)) {
        job.longSide = *side;
        return;
    }
    usageError(call.verb(), QStringLiteral("--format %1 is neither a print format nor a width").arg(name));
}

int runPrint(VerbCall& call, QTextStream&)
{
    readArguments(call);
    // The layout is lowered first, so "List" and "list" choose the same kind.
    const QString layout = call.text("--layout").toLower();
    print::PrintJob job;
    job.inch = call.flag("--inch");
    if (layout == QLatin1String("list"))
        job.kind = print::LayoutKind::List;
    else if (layout == QLatin1String("a5")) {
        job.kind = print::LayoutKind::ListA5;
        // The a5 layout gets a fixed long side of 600 and a full page, because applyFormat leaves
        // a5 as it is.
        job.longSide = 600;
        job.fullPage = true;
    } else if (layout == QLatin1String("thumbs"))
        job.kind = print::LayoutKind::Thumbnails;
    else if (layout == QLatin1String("album")) {
        job.kind = print::LayoutKind::Album;
        job.longSide = print::kAlbumLongSide;
    } else if (layout == QLatin1String("card"))
        job.kind = print::LayoutKind::Cards;
    else
        usageError(call.verb(), QStringLiteral("--layout must be list, a5, thumbs, album or card, not '%1'").arg(layout));
    // Runs after the kind and `inch` are set, since both decide how --format is read.
    applyFormat(call, job);
    job.centre = call.flag("--centre");
    job.printNames = call.flag("--names");
    // An empty --texts value counts as no texts, so readTexts is never called with an empty path.
    job.printTexts = call.has("--texts") && !call.text("--texts").isEmpty();
    job.footerText = QStringLiteral("Korvani");

    std::map<QString, QString> texts;
    if (job.printTexts)
        texts = readTexts(call.text("--texts"));
    std::vector<print::PrintRecord> records;
    // Records keep the order of FILES, and every file is checked before the temporary folder is
    // made. Texts are found by file name alone, so files with the same name in different folders
    // get the same text.
    for (const QString& path : call.texts("FILES")) {
        requireFile(path);
        const QString name = QFileInfo(path).fileName();
        const auto text = texts.find(name);
        records.push_back({path, name, text == texts.end() ? QString() : text->second});
    }
    // The folder is removed when `work` leaves scope, so it lasts through buildPrintDocument and
    // exportReportPdf.
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("Cannot make a temporary folder for the print copies.");
    job.workFolder = work.path();
    const print::ReportDocument document = print::buildPrintDocument(job, records);
    QString error;
    // An export failure throws the error text that exportReportPdf filled in.
    if (!print::exportReportPdf(document, call.text("-o"), &error))
        throw std::runtime_error(error.toStdString());
    return 0;
}

int runPoster(VerbCall& call, QTextStream& out)
{
    const bool inch = call.flag("--inch");
    const QString file = call.text("FILE");
    requireFile(file);
    const imaging::Picture picture = loadInputPicture(call, file, 24);
    readArguments(call);
    // --slider is declared as an option but is required here.
    if (!call.has("--slider"))
        usageError(call.verb(), QStringLiteral("needs --slider P"));
    // The lowest value comes from the poster page for the unit (27, or 25 with --inch, as the help
    // says), and the highest is kPosterSliderMaximum.
    requireWithin(call, "--slider", print::posterPage(inch).sliderMinimum(), print::kPosterSliderMaximum);
    if (!print::posterPictureLargeEnough(picture.size()))
        throw std::runtime_error(QStringLiteral("The picture is %1 x %2 pixels; a poster needs at least 640 x 480.")
                                     .arg(picture.width()).arg(picture.height()).toStdString());
    const print::PosterPlan plan = print::planPoster(picture.size(), call.integer("--slider"), inch);
    print::writePosterTiles(picture, plan, inch, call.text("-o"), false);
    // Prints one "Key: value" line per number, and Width and Height are given in the unit chosen
    // by --inch.
    out << "CellWidth: " << plan.cellWidth << '\n'
        << "CellHeight: " << plan.cellHeight << '\n'
        << "PagesAcross: " << plan.pagesAcross << '\n'
        << "PagesDown: " << plan.pagesDown << '\n'
        << "Width: " << plan.shownWidth(inch) << '\n'
        << "Height: " << plan.shownHeight(inch) << '\n'
        << "Pages: " << plan.pages() << '\n';
    return 0;
}

} // namespace

std::vector<VerbSpec> printVerbs()
{
    VerbSpec printVerb = verb("print", {oneOrMore(file("FILES"))},
        {requiredOption("--layout", text("LAYOUT")), option("--format", text("NAME"), QString()), flag("--inch"),
         option("--texts", file("FILE")), flag("--names"), flag("--centre"), requiredOption("-o", file("OUT.pdf"))},
        "prints pictures into a PDF file with a layout of the print module: list, a5, thumbs, album or card; "
        "--format names a print or card format (9x13, 10x15, 13x18, a4, a5; with --inch 2x3, 4x6, 5x7, letter) "
        "or a width in cm (inches with --inch); --texts reads NAME|TEXT lines",
        runPrint);
    // Set only on the print verb.
    printVerb.drawsText = true;
    return {
        printVerb,
        verb("poster", {file("FILE")},
             {option("--slider", wholeNumber("P")), flag("--inch"), requiredOption("-o", file("DIR"))},
             "cuts a picture into poster tiles (000_000.jpg, ...) in DIR and prints the poster's numbers; "
             "P from 27 (25 with --inch) to 600",
             runPoster),
    };
}

} // namespace batch
