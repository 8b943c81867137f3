#pragma once
// Where the parts of a calendar page go, in report pixels of the band (the page less its
// margins): day and weekday labels, the month label and its shadow, the separator lines, and how
// a picture is fitted to the layout's picture frame. Pure functions.

#include "calendar/CalendarLayoutFile.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <vector>

namespace calendar {

// The day area gets no margin on white, else 10 pixels.
int dayAreaMargin(const QColor& background);

// The band of a design: vertical designs are as wide as the band area and "DetailBandHeight"
// high; the horizontal one "DetailBandWidth" wide and "FotoHeight" high.
QSize bandSize(const CalendarLayout& layout, int bandAreaWidth);

// Labels 1..31 (vertical, horizontal) or weekday labels 1..7 and day labels 1..42 (big vertical).
struct DayLabelBoxes {
    std::vector<QRect> weekdays;
    std::vector<QRect> days;
    std::vector<QRect> lines; // horizontal: 32 separator lines; empty boxes when not visible
};
DayLabelBoxes dayLabelBoxes(const CalendarLayout& layout, QSize band, int margin, int dayFontSize, int labelHeight);

// The month label (`shadow` false) or its shadow, moved by round(size / 15), at least 1.
QRect monthLabelBox(const CalendarLayout& layout, int monthFontSize, int labelHeight, bool shadow);
int monthShadowOffset(int monthFontSize);

// How a picture of `picture` size goes into the frame "FotoWidth" x "FotoHeight": scaled to
// `scaled`, then the part at `cut` (which may reach outside the scaled picture; white there) is
// the print copy of size `result`.
struct PictureFit {
    QSize scaled;
    QRect cut;
    QSize result() const { return cut.size(); }
};
PictureFit fitCalendarPicture(PageDesign design, QSize picture, QSize frame);

// Where the fitted picture and the day area stand in the band.
struct PictureAndDayArea {
    QRect picture;
    QRect dayArea;
};
PictureAndDayArea placePicture(const CalendarLayout& layout, QSize band, QSize fitted);

} // namespace calendar
