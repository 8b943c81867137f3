/*
 * Builds the report document of a calendar: the page size from design and paper, a band scaled to
 * fit inside the page margins, then one page per picture, up to twelve. buildCalendarDocument
 * computes the band-to-page mapping once, and buildPage applies it to every box from
 * CalendarPageGeometry: a print copy of the picture, the day area's background, the weekday and
 * day labels, visible separator lines and the month label with its optional shadow. Each page
 * reads its month file first, so a missing one throws and stops the run after the earlier pages'
 * print copies are written.
 */
#include "calendar/CalendarPages.h"

#include "calendar/CalendarPageGeometry.h"
#include "calendar/MonthFile.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"
#include "imaging/Upright.h"
#include "print/PageGeometry.h"
#include "print/PrintLayouts.h"

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace calendar {

int defaultDayFontSize(PageDesign design, bool englishEdition)
{
    switch (design) {
    // The English edition prints 2 points smaller in the vertical and horizontal designs; big
    // vertical uses 16 for every edition.
    case PageDesign::Vertical: return englishEdition ? 8 : 10;
    case PageDesign::VerticalBig: return 16;
    case PageDesign::Horizontal: break;
    }
    return englishEdition ? 12 : 14;
}

QSize calendarPageSize(PageDesign design, bool inch)
{
    const QSize portrait = print::pageSize(inch ? print::PageKind::Letter : print::PageKind::A4);
    // The horizontal design uses the portrait paper size turned sideways.
    return design == PageDesign::Horizontal ? portrait.transposed() : portrait;
}

namespace {

// Report pixels are 96 per inch, so this factor turns band sizes into pixels at the print
// resolution.
constexpr double kCopyScale = double(print::kPrintDpi) / 96.0;

Qt::Alignment alignmentOf(LabelAlign align)
{
    switch (align) {
    case LabelAlign::Right: return Qt::AlignRight | Qt::AlignTop;
    case LabelAlign::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case LabelAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Band pixels to page pixels: the band is scaled down when it does not fit the page's band
// area and placed at the top-left margin.
struct BandToPage {
    double scale = 1.0;
    QPoint origin;
    // Edges are scaled rather than sizes, so neighbouring boxes still meet after rounding. Example
    // at scale 0.9: (10, 10, 23 wide) gives left 9 and right round(29.7) = 30, width 21. Empty
    // boxes stay empty, others are at least 1 x 1.
    QRect operator()(const QRect& r) const
    {
        if (r.isEmpty())
            return {};
        const int left = int(std::lround(r.left() * scale)), top = int(std::lround(r.top() * scale));
        const int right = int(std::lround((r.left() + r.width()) * scale));
        const int bottom = int(std::lround((r.top() + r.height()) * scale));
        return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top)).translated(origin);
    }
    // A scaled font or line size, never below 1 pixel.
    int pixels(int size) const { return std::max(1, int(std::lround(size * scale))); }
};

QString makePrintCopy(const QString& path, const CalendarJob& job, int month, QSize* fitted)
{
    // The picture is turned upright before its size is used, so a rotated photo is fitted with its
    // sides swapped.
    imaging::Picture picture = imaging::uprightPicture(imaging::loadPicture(path), imaging::pendingOrientation(path));
    const QSize frame(job.layout.fotoWidth, job.layout.fotoHeight);
    const PictureFit fit = fitCalendarPicture(job.layout.design, picture.size(), frame);
    *fitted = fit.result();
    // The fit is computed in band pixels and only the copy's pixels are scaled up to the print
    // resolution.
    const auto copyPixels = [](int v) { return std::max(1, int(std::lround(v * kCopyScale))); };
    imaging::sizePicture(picture, copyPixels(fit.scaled.width()), copyPixels(fit.scaled.height()), imaging::SizeBicubic);
    // White first: where the cut reaches outside the scaled picture, as the vertical design's can,
    // the copy stays white.
    QImage result(copyPixels(fit.cut.width()), copyPixels(fit.cut.height()), QImage::Format_RGB32);
    result.fill(Qt::white);
    {
        QPainter painter(&result);
        // Drawing at minus the cut's origin puts the cut's corner at the copy's top-left.
        painter.drawImage(QPoint(-int(std::lround(fit.cut.left() * kCopyScale)), -int(std::lround(fit.cut.top() * kCopyScale))),
                          picture.image());
    }
    // The copy is named by the two-digit month, e.g. month 3 gives "_PRINT_KAL_03.jpg".
    const QString copy = QDir(job.workFolder).filePath(QStringLiteral("_PRINT_KAL_%1.jpg").arg(month, 2, 10, QLatin1Char('0')));
    imaging::savePicture(imaging::Picture::fromImage(result, 24), copy, imaging::SaveJpeg, 24, 4);
    return copy;
}

print::ReportLabel label(const QRect& box, const QString& text, const QString& family, int pixelSize, bool bold,
                         bool italic, const QColor& colour, Qt::Alignment alignment, const QColor& background = {})
{
    print::ReportLabel l;
    l.box = box;
    l.text = text;
    l.font.family = family;
    l.font.pixelSize = pixelSize;
    l.font.bold = bold;
    l.font.italic = italic;
    l.font.colour = colour;
    l.alignment = alignment;
    l.background = background;
    return l;
}

print::ReportPage buildPage(const CalendarJob& job, const BandToPage& toPage, QSize band, const QString& picture,
                            int month)
{
    // The month file is read before anything is drawn; a failure throws with the reader's message.
    std::vector<MonthCell> cells;
    QString error;
    if (!readMonthFile(job.workFolder, month, &cells, &error))
        throw std::runtime_error(error.toStdString());
    const CalendarLayout& layout = job.layout;
    const CalendarStyle& style = job.style;

    QSize fitted;
    const QString copy = makePrintCopy(picture, job, month, &fitted);
    const PictureAndDayArea place = placePicture(layout, band, fitted);
    print::ReportPage page;
    page.pictures.push_back({toPage(place.picture), copy});
    // The day area is an empty label that only paints the background, added before the day labels.
    page.labels.push_back(label(toPage(place.dayArea), QString(), style.dayFamily, 1, false, false, style.weekdayColour,
                                Qt::AlignLeft, style.background));

    // The margin is 0 on a white background, else 10.
    const int c = dayAreaMargin(style.background);
    const int dayPixels = print::pointsToReportPixels(style.dayFontSize);
    // The label height is 1.4 times the pixel size plus 2: 13 pixels give 18 + 2 = 20.
    const int dayLabelHeight = int(std::lround(dayPixels * 1.4)) + 2;
    // The box layout gets the size in points, which spaces the big vertical rows, while the label
    // height is in pixels.
    const DayLabelBoxes boxes = dayLabelBoxes(layout, band, c, style.dayFontSize, dayLabelHeight);
    const Qt::Alignment dayAlign = layout.design == PageDesign::Horizontal ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                                            : (Qt::AlignHCenter | Qt::AlignTop);
    const auto dayLabel = [&](const QRect& box, const QString& text, bool sunday) {
        page.labels.push_back(label(toPage(box), text, style.dayFamily, toPage.pixels(dayPixels), style.dayBold,
                                    style.dayItalic, sunday ? style.sundayColour : style.weekdayColour, dayAlign,
                                    style.background));
    };
    // The first seven cells give the weekday headings; then each non-empty cell up to kMonthCells
    // takes the grid box of the same index, so empty cells leave gaps and the month file must
    // supply that many cells.
    if (layout.design == PageDesign::VerticalBig) {
        for (int k = 0; k < 7; ++k)
            dayLabel(boxes.weekdays[size_t(k)], cells[size_t(k)].weekday, cells[size_t(k)].sunday);
        for (int k = 0; k < kMonthCells; ++k)
            if (!cells[size_t(k)].day.isEmpty())
                dayLabel(boxes.days[size_t(k)], cells[size_t(k)].day, cells[size_t(k)].sunday);
    } else {
        // Empty cells are skipped and the others are packed in order, so the n-th day takes box n
        // with its own weekday; days beyond the available boxes are dropped.
        size_t n = 0;
        for (const MonthCell& cell : cells) {
            if (cell.day.isEmpty() || n >= boxes.days.size())
                continue;
            dayLabel(boxes.weekdays[n], cell.weekday, cell.sunday);
            dayLabel(boxes.days[n], cell.day, cell.sunday);
            ++n;
        }
    }
    // A visible separator is an empty label whose background is the weekday colour; hidden lines
    // are skipped.
    for (const QRect& line : boxes.lines)
        if (!line.isEmpty())
            page.labels.push_back(label(toPage(line), QString(), style.dayFamily, 1, false, false, style.weekdayColour,
                                        Qt::AlignLeft, style.weekdayColour));

    const int monthPixels = print::pointsToReportPixels(style.monthSize);
    // The month label is 1.5 times its pixel size plus 2 high.
    const int monthHeight = int(std::lround(monthPixels * 1.5)) + 2;
    // The month's name comes from the first cell of the month file.
    const QString monthText = cells.front().monthText;
    // The shadow is pushed before the month label itself, has no background and is moved by
    // monthShadowOffset.
    if (style.monthShadow)
        page.labels.push_back(label(toPage(monthLabelBox(layout, style.monthSize, monthHeight, true)), monthText,
                                    style.monthFamily, toPage.pixels(monthPixels), style.monthBold, style.monthItalic,
                                    style.shadowColour, alignmentOf(layout.monthAlign)));
    page.labels.push_back(label(toPage(monthLabelBox(layout, style.monthSize, monthHeight, false)), monthText,
                                style.monthFamily, toPage.pixels(monthPixels), style.monthBold, style.monthItalic,
                                style.monthColour, alignmentOf(layout.monthAlign)));
    return page;
}

} // namespace

print::ReportDocument buildCalendarDocument(const CalendarJob& job, const QStringList& pictures,
                                            const CalendarProgress& progress)
{
    print::ReportDocument document;
    document.pageSize = QPageSize(job.inch ? QPageSize::Letter : QPageSize::A4);
    document.size = calendarPageSize(job.layout.design, job.inch);
    // The band area is the page less kPageMargin on every side.
    const QSize area(document.size.width() - 2 * print::kPageMargin, document.size.height() - 2 * print::kPageMargin);
    const QSize band = bandSize(job.layout, area.width());
    BandToPage toPage;
    // The scale is at most 1, so a band is only ever shrunk to fit, never enlarged; std::max
    // guards against a zero band side.
    toPage.scale = std::min({1.0, double(area.width()) / std::max(1, band.width()),
                             double(area.height()) / std::max(1, band.height())});
    toPage.origin = QPoint(print::kPageMargin, print::kPageMargin);
    // Pictures past the twelfth are ignored; picture i becomes month i + 1.
    const int count = int(std::min<qsizetype>(pictures.size(), 12));
    for (int i = 0; i < count; ++i) {
        document.pages.push_back(buildPage(job, toPage, band, pictures[i], i + 1));
        // Integer percent after each page: with 12 pages 8, 16, 25 … 100.
        if (progress)
            progress((i + 1) * 100 / count);
    }
    return document;
}

} // namespace calendar
