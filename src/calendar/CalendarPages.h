#pragma once
// The twelve pages of a picture calendar on the report engine: one page per month with its
// picture fitted to the layout's frame, the month label (and its shadow) and the days of the
// month from the month files (MonthFile.h) in the work folder. Pictures go in as print copies
// ("_PRINT_KAL_n.jpg" in the work folder) at the print resolution; print::deletePrintCopies()
// removes them after the run.

#include "calendar/CalendarLayoutFile.h"
#include "print/ReportModel.h"

#include <QColor>
#include <QStringList>
#include <functional>

namespace calendar {

struct CalendarStyle {
    QString monthFamily = QStringLiteral("Arial Black");
    int monthSize = 28; // points
    bool monthBold = false;
    bool monthItalic = false;
    QColor monthColour = Qt::black;
    bool monthShadow = true;
    QColor shadowColour = Qt::white;
    QString dayFamily = QStringLiteral("Arial");
    bool dayBold = false;
    bool dayItalic = false;
    int dayFontSize = 10; // points
    QColor weekdayColour = Qt::black;
    QColor sundayColour = Qt::red;
    QColor background = Qt::white;
};

// Vertical 10 (English edition 8), big vertical 16, horizontal 14 (English edition 12).
int defaultDayFontSize(PageDesign design, bool englishEdition);

struct CalendarJob {
    CalendarLayout layout;
    bool inch = false; // US Letter instead of A4
    CalendarStyle style;
    QString workFolder; // holds the month files; gets the print copies
};

// The page in report pixels: portrait A4 794 x 1123 or Letter 816 x 1056, landscape for the
// horizontal design. A band larger than the page less its 12.7 mm margins is scaled down to fit.
QSize calendarPageSize(PageDesign design, bool inch);

using CalendarProgress = std::function<void(int percent)>;

// One page per picture, month n for the n-th picture (at most twelve). Throws
// imaging::ImagingError for a picture that cannot be loaded and std::runtime_error for a
// missing month file.
print::ReportDocument buildCalendarDocument(const CalendarJob& job, const QStringList& pictures,
                                            const CalendarProgress& progress = {});

} // namespace calendar
