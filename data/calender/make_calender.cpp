// Writes the 30 calendar layout files ("Vertical-1.ini" … "Horizontal-12.ini") and renders each
// layout's preview picture (".jpg") with the calendar pages on a painted example picture. The
// preview leaves the month name out: the window writes it over the picture where "IMAGELABEL"
// says.

#include "calendar/CalendarLayoutFile.h"
#include "calendar/CalendarPages.h"
#include "calendar/MonthFile.h"
#include "imaging/AtomicFile.h"
#include "imaging/Codecs.h"
#include "print/PrintLayouts.h"
#include "print/ReportPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

using namespace calendar;

namespace {

// Font size in points of the month name on the page. placeImageLabel uses half of it to move the
// label's top up, and scales it for the preview font.
constexpr int kMonthPoints = 28;
// Preview widths in pixels; previewWidth picks the horizontal one for the Horizontal design and
// this one for both vertical designs.
constexpr int kPreviewWidthVertical = 180;
constexpr int kPreviewWidthHorizontal = 260;

// Where a layout puts the month name: on the picture or in the calendar strip below it, and how
// the name is aligned.
struct MonthPlace {
    bool onPicture;
    LabelAlign align;
};

// The first three entries put the name under the picture and the last three put it on the picture.
// verticalLayout and verticalBigLayout use all six, and horizontalLayout uses only the last three.
const MonthPlace kPlaces[] = {
    {false, LabelAlign::Left}, {false, LabelAlign::Center}, {false, LabelAlign::Right},
    {true, LabelAlign::Left},  {true, LabelAlign::Center},  {true, LabelAlign::Right},
};

// index runs from 0 to 8, one for each fotoHeights entry. Example index 0: fotoHeight 940 gives
// kalenderHeight 85, weekDayPos 985, dayPos 1005, and kPlaces[0] (below, left) gives monthTop 950
// + (85 - 85) / 3 = 950. Index 4: fotoHeight 880 and kPlaces[4] (on the picture, centred) give
// monthTop 50 + 20 * 1 = 70.
CalendarLayout verticalLayout(int index)
{
    CalendarLayout l = defaultLayout(PageDesign::Vertical);
    static const int fotoHeights[] = {940, 900, 860, 920, 880, 840, 940, 900, 860};
    l.fotoHeight = fotoHeights[index];
    l.bandHeight = 1025;
    // The calendar strip is whatever the picture leaves of the 1025-point band, so a change to the
    // band height or the picture height moves every position derived below.
    l.kalenderHeight = l.bandHeight - l.fotoHeight;
    l.weekDayPos = l.fotoHeight + l.kalenderHeight - 40;
    l.dayPos = l.weekDayPos + 20;
    const MonthPlace place = kPlaces[index % 6];
    // On the picture the name steps down 50, 70 or 90 points with index % 3. Below the picture it
    // sits 10 points under the picture plus a third of the strip height above 85.
    l.monthTop = place.onPicture ? 50 + 20 * (index % 3) : l.fotoHeight + 10 + (l.kalenderHeight - 85) / 3;
    l.monthLeft = 20;
    l.monthWidth = l.fotoWidth - 40;
    l.monthAlign = place.align;
    return l;
}

// index runs from 0 to 8 (layout numbers 10 to 18). The place is shifted by one, so index 0 takes
// kPlaces[1] (below, centred): weekDayPos 700 + 75 = 775, dayPos 807, monthTop 730. Index 2 takes
// kPlaces[3] (on the picture): weekDayPos 640, monthTop 560.
CalendarLayout verticalBigLayout(int index)
{
    CalendarLayout l = defaultLayout(PageDesign::VerticalBig);
    static const int fotoHeights[] = {700, 660, 620, 680, 640, 600, 700, 660, 620};
    l.fotoHeight = fotoHeights[index];
    l.bandHeight = 1025;
    l.kalenderHeight = l.bandHeight - l.fotoHeight;
    const MonthPlace place = kPlaces[(index + 1) % 6];
    l.weekDayPos = l.fotoHeight + (place.onPicture ? 20 : 75);
    l.dayPos = l.weekDayPos + 32;
    l.monthTop = place.onPicture ? l.fotoHeight - 60 : l.fotoHeight + 30;
    l.monthLeft = 20;
    l.monthWidth = l.fotoWidth - 40;
    l.monthAlign = place.align;
    return l;
}

// index runs from 0 to 11 (layout numbers 19 to 30). The calendar column sits to the right of the
// picture. Index 0: kalenderWidth 85 gives fotoWidth 1027 - 85 - 2 = 940, weekDayPos 948 and
// dayPos 940 + 42 + 6 = 988.
CalendarLayout horizontalLayout(int index)
{
    CalendarLayout l = defaultLayout(PageDesign::Horizontal);
    static const int kalenderWidths[] = {85, 95, 105, 115, 85, 95, 105, 115, 90, 100, 110, 120};
    l.kalenderWidth = kalenderWidths[index];
    l.bandWidth = 1027;
    l.fotoWidth = l.bandWidth - l.kalenderWidth - 2;
    l.fotoHeight = 697;
    l.weekDayPos = l.fotoWidth + 8;
    l.dayPos = l.fotoWidth + l.kalenderWidth / 2 + 6;
    l.lineVisible = index % 2 == 1;
    const MonthPlace place = kPlaces[3 + index % 3];
    // Every horizontal place comes from the on-picture half of kPlaces. The first six layouts put
    // the name at the top and the rest 60 points above the picture's bottom (697 - 60 = 637).
    l.monthTop = index < 6 ? 50 : l.fotoHeight - 60;
    l.monthLeft = 30;
    l.monthWidth = l.fotoWidth - 60;
    l.monthAlign = place.align;
    return l;
}

// Numbers 1–9 are vertical and 10–18 are vertical-big; any higher number falls to horizontal, so
// number 30 becomes horizontal index 11.
CalendarLayout layoutNumber(int number)
{
    if (number <= 9)
        return verticalLayout(number - 1);
    if (number <= 18)
        return verticalBigLayout(number - 10);
    return horizontalLayout(number - 19);
}

// Horizontal layouts count as on the picture whatever monthTop is. Otherwise the name is on the
// picture exactly when its top lies above the picture's bottom edge.
bool monthOnPicture(const CalendarLayout& l)
{
    return l.design == PageDesign::Horizontal || l.monthTop < l.fotoHeight;
}

// A hill landscape under a sky with a low sun.
QImage examplePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(0.6, QColor(250, 190, 120));
    // The gradient stops at 60 % of the height, so everything below that keeps the warm horizon
    // colour.
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(size.width() * 0.7, size.height() * 0.45, size.width() * 0.12);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(1, QColor(255, 220, 150, 0));
    // The sun's outer stop is fully transparent, so filling the whole rectangle brightens only a
    // disc around the sun centre.
    p.fillRect(image.rect(), sun);
    const int h = size.height(), w = size.width();
    // Three hill layers are painted back to front. Each layer sits 12 % of the height lower and is
    // a lighter green, so it covers the foot of the layer before it.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill;
        hill.moveTo(0, h);
        // The ridge is sampled every 10 pixels, with a sine whose amplitude is 5 % of the height.
        // The path then closes along the bottom edge.
        for (int x = 0; x <= w; x += 10)
            hill.lineTo(x, h * (0.55 + 0.12 * layer) + std::sin(x * (0.006 + 0.003 * layer) + layer) * h * 0.05);
        hill.lineTo(w, h);
        p.fillPath(hill, QColor(30 + 30 * layer, 90 + 35 * layer, 40 + 10 * layer));
    }
    return image;
}

int previewWidth(const CalendarLayout& l)
{
    return l.design == PageDesign::Horizontal ? kPreviewWidthHorizontal : kPreviewWidthVertical;
}

// The first page without its month name, cut to the band and scaled to the preview width.
QImage renderPreview(const CalendarLayout& layout, const QString& workFolder, const QString& picture)
{
    // Only the first page is rendered. job.workFolder must already hold the month files that main
    // writes.
    CalendarJob job;
    job.layout = layout;
    job.workFolder = workFolder;
    job.style.dayFontSize = defaultDayFontSize(layout.design, false);
    job.style.background = layout.design == PageDesign::VerticalBig ? QColor(250, 246, 236) : QColor(Qt::white);
    print::ReportDocument document = buildCalendarDocument(job, {picture});
    print::ReportPage& page = document.pages.front();
    // The month name is taken to be the page's last label. Every label with the same text is
    // removed, so the window can write the name itself.
    const QString monthText = page.labels.back().text;
    std::erase_if(page.labels, [&](const print::ReportLabel& l) { return l.text == monthText; });

    // Page coordinates include the margins. The band is clipped to the printable area, so a band
    // larger than the page does not give a larger canvas.
    const QSize area = document.size - QSize(2 * print::kPageMargin, 2 * print::kPageMargin);
    QSize band = layout.design == PageDesign::Horizontal ? QSize(layout.bandWidth, layout.fotoHeight)
                                                         : QSize(area.width(), layout.bandHeight);
    band = band.boundedTo(area);
    // The page is painted at twice the size and scaled down smoothly, which gives finer edges than
    // painting at preview size.
    constexpr int kOversample = 2;
    QImage full(band * kOversample, QImage::Format_RGB32);
    full.fill(Qt::white);
    {
        QPainter painter(&full);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(kOversample, kOversample);
        // Shifting by the margin puts the printable area's corner at the canvas origin, so the
        // margin is cut off.
        painter.translate(-print::kPageMargin, -print::kPageMargin);
        print::paintReportPage(painter, page);
    }
    // scaledToWidth keeps the aspect ratio, so the preview height follows the band shape.
    return full.scaledToWidth(previewWidth(layout), Qt::SmoothTransformation);
}

void placeImageLabel(CalendarLayout& layout, QSize band)
{
    // s converts page points to preview pixels. Vertical example: 180 / 698 ≈ 0.258, so monthTop
    // 950 gives imageTop lround(936 * 0.258) = 241, monthLeft 20 gives 5, and the font gives
    // lround(28 * 0.258 * 1.3) = 9.
    const double s = double(previewWidth(layout)) / band.width();
    layout.imageLeft = int(std::lround(layout.monthLeft * s));
    layout.imageTop = int(std::lround((layout.monthTop - kMonthPoints / 2.0) * s));
    layout.imageWidth = int(std::lround(layout.monthWidth * s));
    // The font size never falls below 6, even for very wide bands.
    layout.imageFontSize = std::max(6, int(std::lround(kMonthPoints * s * 1.3)));
    layout.imageAlign = layout.monthAlign;
    // imageBlack is set only when the name sits in the calendar strip rather than on the picture.
    layout.imageBlack = !monthOnPicture(layout);
}

} // namespace

int main(int argc, char** argv)
{
    // QGuiApplication is created before any QPainter text drawing, which needs the font system.
    QGuiApplication application(argc, argv);
    // The exit code is 2 for wrong usage and 1 for any failure.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_calender OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The temporary folder holds the month files and the two example pictures. It is removed when
    // work goes out of scope at the end of main.
    QTemporaryDir work;
    if (!QDir().mkpath(out.path()) || !work.isValid()) {
        std::fprintf(stderr, "make_calender: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        if (!writeMonthFiles(work.path(), 2025, CalendarLanguage::German))
            throw std::runtime_error("cannot write the month files");
        const QString portrait = QDir(work.path()).filePath("portrait.jpg");
        const QString landscape = QDir(work.path()).filePath("landscape.jpg");
        imaging::savePicture(imaging::Picture::fromImage(examplePicture({900, 1200})), portrait, imaging::SaveJpeg, 24, 4);
        imaging::savePicture(imaging::Picture::fromImage(examplePicture({1200, 900})), landscape, imaging::SaveJpeg, 24, 4);
        for (int number = 1; number <= kLayoutCount; ++number) {
            CalendarLayout layout = layoutNumber(number);
            const bool horizontal = layout.design == PageDesign::Horizontal;
            // Vertical label placement uses a fixed band width of 698 for scaling.
            const QSize band = horizontal ? QSize(layout.bandWidth, layout.fotoHeight) : QSize(698, layout.bandHeight);
            placeImageLabel(layout, band);
            const QString base = out.filePath(layoutBaseName(number));
            QString reason;
            // The layout file is replaced atomically; on failure, reason is folded into the
            // exception message.
            if (!imaging::replaceFileAtomically(base + ".ini", calendarLayoutText(layout), &reason))
                throw std::runtime_error((base + ".ini: " + reason).toStdString());
            // Horizontal layouts are previewed with the landscape picture and both vertical
            // designs with the portrait one.
            const QImage preview = renderPreview(layout, work.path(), horizontal ? landscape : portrait);
            imaging::savePicture(imaging::Picture::fromImage(preview), base + ".jpg", imaging::SaveJpeg, 24, 4);
            // deletePrintCopies is run on the work folder after each layout's preview is saved.
            print::deletePrintCopies(work.path());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_calender: %s\n", e.what());
        return 1;
    }
    return 0;
}
