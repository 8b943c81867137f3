/*
 * Computes, in band pixels, where each part of a calendar page lies: the band size, the weekday
 * and day label boxes, the separator lines, the month label and its shadow, and how a picture is
 * scaled and cut to the layout's frame. Every value derives from a CalendarLayout and the sizes
 * passed in, with halves rounded up for positive values through std::lround; nothing is kept
 * between calls.
 */
#include "calendar/CalendarPageGeometry.h"

#include <algorithm>
#include <cmath>

namespace calendar {

namespace {
int roundHalfUp(double value)
{
    return int(std::lround(value));
}
} // namespace

int dayAreaMargin(const QColor& background)
{
    // Any colour whose red, green and blue are all 255 gives no margin, whatever its alpha.
    return background.rgb() == qRgb(255, 255, 255) ? 0 : 10;
}

QSize bandSize(const CalendarLayout& layout, int bandAreaWidth)
{
    // The horizontal band takes its size from the layout alone; vertical bands take the caller's
    // band-area width.
    if (layout.design == PageDesign::Horizontal)
        return {layout.bandWidth, layout.fotoHeight};
    return {bandAreaWidth, layout.bandHeight};
}

DayLabelBoxes dayLabelBoxes(const CalendarLayout& layout, QSize band, int c, int dayFontSize, int labelHeight)
{
    DayLabelBoxes boxes;
    switch (layout.design) {
    case PageDesign::Vertical: {
        // 31 equal columns across the band less the margin, shifted by half the margin. Example:
        // width 724, margin 10 gives w = 714 / 31 ≈ 23.03, so day 2 starts at 23 + 5 = 28 and is
        // 23 wide.
        const double w = double(band.width() - c) / 31.0;
        for (int n = 1; n <= 31; ++n) {
            const int left = roundHalfUp((n - 1) * w) + c / 2;
            boxes.weekdays.emplace_back(left, layout.weekDayPos, roundHalfUp(w), labelHeight);
            boxes.days.emplace_back(left, layout.dayPos, roundHalfUp(w), labelHeight);
        }
        break;
    }
    case PageDesign::VerticalBig: {
        // Seven columns; one weekday row, then 6 rows of 7 day boxes, filled row by row, each row
        // lower by the day size plus 10 (size 16 gives rows at dayPos, +26, +52 …).
        const double w = double(band.width() - c) / 7.0;
        for (int n = 1; n <= 7; ++n)
            boxes.weekdays.emplace_back(roundHalfUp((n - 1) * w) + c / 2, layout.weekDayPos, roundHalfUp(w), labelHeight);
        for (int r = 1; r <= 6; ++r)
            for (int k = 1; k <= 7; ++k)
                boxes.days.emplace_back(c / 2 + roundHalfUp(w * (k - 1)), layout.dayPos + roundHalfUp((r - 1) * (dayFontSize + 10)),
                                        roundHalfUp(w), labelHeight);
        break;
    }
    case PageDesign::Horizontal: {
        // 31 rows down the band height less the margin; each width runs between the layout
        // positions and is at least 1 pixel, the day column ending at fotoWidth + kalenderWidth.
        const double h = double(band.height() - c) / 31.0;
        const int rowHeight = std::max(1, roundHalfUp(h));
        const int dayWidth = std::max(1, layout.fotoWidth + layout.kalenderWidth - layout.dayPos);
        const int weekdayWidth = std::max(1, layout.dayPos - layout.weekDayPos);
        for (int n = 1; n <= 31; ++n) {
            const int top = c / 2 + roundHalfUp(h * (n - 1));
            boxes.weekdays.emplace_back(layout.weekDayPos, top, weekdayWidth, rowHeight);
            boxes.days.emplace_back(layout.dayPos, top, dayWidth, rowHeight);
            // A line at the top of each row plus one below the last gives 32 entries; hidden lines
            // still occupy their slot as empty rectangles.
            boxes.lines.push_back(layout.lineVisible ? QRect(layout.fotoWidth, top, layout.kalenderWidth, 2) : QRect());
        }
        boxes.lines.push_back(layout.lineVisible ? QRect(layout.fotoWidth, roundHalfUp(h * 31) + c / 2, layout.kalenderWidth, 2) : QRect());
        break;
    }
    }
    return boxes;
}

int monthShadowOffset(int monthFontSize)
{
    // Size 28 gives round(1.87) = 2; size 7 gives round(0.47) = 0, raised to 1.
    return std::max(1, roundHalfUp(monthFontSize / 15.0));
}

QRect monthLabelBox(const CalendarLayout& layout, int monthFontSize, int labelHeight, bool shadow)
{
    // The box top is monthTop less half the font size: monthTop 950 and size 28 give 936.
    QRect box(layout.monthLeft, layout.monthTop - roundHalfUp(monthFontSize / 2.0), layout.monthWidth, labelHeight);
    if (shadow)
        box.translate(monthShadowOffset(monthFontSize), monthShadowOffset(monthFontSize));
    return box;
}

PictureFit fitCalendarPicture(PageDesign design, QSize picture, QSize frame)
{
    // The aspect ratio width / height, with zero sides taken as 1 so the division never divides by
    // zero.
    const double x = double(std::max(1, picture.width())) / double(std::max(1, picture.height()));
    PictureFit fit;
    switch (design) {
    case PageDesign::Vertical: {
        // The picture is scaled to 115% of the frame width, and a frame-sized cut is centred in
        // it. Example: frame 697 x 940, picture 4000 x 3000: scaled 802 x 601, cut at (52, -169),
        // so the cut reaches above and below the picture.
        fit.scaled = QSize(roundHalfUp(frame.width() * 1.15), roundHalfUp(roundHalfUp(frame.width() / x) * 1.15));
        fit.cut = QRect((fit.scaled.width() - frame.width()) / 2, (fit.scaled.height() - frame.height()) / 2,
                        frame.width(), frame.height());
        break;
    }
    case PageDesign::VerticalBig: {
        // Frame width with the height from the aspect; the cut is the whole picture unless it is
        // taller than the frame, then a centred vertical crop, so the result can be shorter than
        // the frame.
        fit.scaled = QSize(frame.width(), std::max(1, roundHalfUp(frame.width() / x)));
        fit.cut = QRect(QPoint(0, 0), fit.scaled);
        if (fit.scaled.height() > frame.height())
            fit.cut = QRect(0, (fit.scaled.height() - frame.height()) / 2, frame.width(), frame.height());
        break;
    }
    case PageDesign::Horizontal: {
        // The same rule turned sideways: frame height, and a centred horizontal crop only when
        // wider than the frame.
        fit.scaled = QSize(std::max(1, roundHalfUp(frame.height() * x)), frame.height());
        fit.cut = QRect(QPoint(0, 0), fit.scaled);
        if (fit.scaled.width() > frame.width())
            fit.cut = QRect((fit.scaled.width() - frame.width()) / 2, 0, frame.width(), frame.height());
        break;
    }
    }
    return fit;
}

PictureAndDayArea placePicture(const CalendarLayout& layout, QSize band, QSize fitted)
{
    PictureAndDayArea place;
    if (layout.design == PageDesign::Horizontal) {
        // Horizontal pictures are centred across the band less the day area and sit at the top;
        // the day area starts at fotoWidth whatever the picture's left.
        const int left = (band.width() - fitted.width() - layout.kalenderWidth) / 2;
        place.picture = QRect(QPoint(left, 0), fitted);
        place.dayArea = QRect(layout.fotoWidth, 0, layout.kalenderWidth, fitted.height());
    } else {
        // Vertical pictures are centred down the band less the day area, which sits at fotoHeight
        // and is as wide as the picture.
        const int top = (band.height() - fitted.height() - layout.kalenderHeight) / 2;
        place.picture = QRect(QPoint(0, top), fitted);
        place.dayArea = QRect(0, layout.fotoHeight, fitted.width(), layout.kalenderHeight);
    }
    return place;
}

} // namespace calendar
