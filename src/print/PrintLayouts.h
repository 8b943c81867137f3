#pragma once
// The page layouts of the print module: picture lists on A4, Letter and A5, the photo album,
// thumbnail sheets and photo cards. Each record is loaded, turned and scaled to its printed size
// (at the print resolution, kPrintDpi) and saved as a print copy "_PRINT_n_NAME" in the work
// folder; the document names those copies, so the report holds small JPEG files, not pictures.
// deletePrintCopies() removes them after the run.

#include "print/PageGeometry.h"
#include "print/PrintFormats.h"
#include "print/PrintRecords.h"
#include "print/ReportModel.h"

#include <QDate>
#include <functional>
#include <optional>

namespace print {

// Print copies carry this many pixels per inch of paper (the report has 96).
inline constexpr int kPrintDpi = 300;

struct PrintJob {
    LayoutKind kind = LayoutKind::List;
    bool inch = false;        // US Letter instead of A4 (the A5 layout and cards keep their page)
    int longSide = 495;
    int cardWidth = 340;
    bool fullPage = false;
    bool centre = false;
    bool printNames = true;
    bool printTexts = true;
    bool printFooter = true;
    bool shadowAndFrame = false; // album
    QString background;          // album background picture; a missing file is not drawn
    QString title;               // album title; none leaves the title band out
    ReportFont titleFont{QStringLiteral("Arial Black"), 19, false, Qt::black};
    ReportFont textFont{QStringLiteral("Arial Black"), 16, false, Qt::black};
    QString footerText;          // ProductTitle
    QDate date = QDate::currentDate();
    QString workFolder;          // where the print copies go
};

// Font sizes are set in points; the report counts pixels.
int pointsToReportPixels(int points);

// percent 0..100 after each record.
using PrintProgress = std::function<void(int percent)>;

// Builds the pages; a picture that cannot be loaded throws imaging::ImagingError and ends the
// run (its thumbnail box stays empty on thumbnail sheets).
ReportDocument buildPrintDocument(const PrintJob& job, const std::vector<PrintRecord>& records,
                                  const PrintProgress& progress = {});

// The page for the job's layout (thumbnails and lists: A4 or Letter; A5).
PageKind pageKindFor(const PrintJob& job);

// "printprogress.ini" in the work folder: one line with the percentage.
inline constexpr auto kProgressFile = "printprogress.ini";
bool writePrintProgress(const QString& workFolder, int percent);
// The percentage written last; empty when there is no such file or no number in it.
std::optional<int> readPrintProgress(const QString& workFolder);

// Removes every "_PRINT_*" file of the work folder.
void deletePrintCopies(const QString& workFolder);

} // namespace print
