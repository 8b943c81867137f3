#pragma once
// The calendar layouts: 30 numbered layouts in three page designs, each described by a layout
// file ("calender/Vertical-1.ini" …) of the program folder with the positions of the picture,
// the month label, the day area and the preview label.

#include <QString>

namespace calendar {

enum class PageDesign { Vertical, VerticalBig, Horizontal };

inline constexpr int kLayoutCount = 30;

// The spin box's wrap: 31 gives 1, 0 (and below) gives 30.
int wrapLayoutNumber(int number);
// 1–9 vertical, 10–18 big vertical, 19–30 horizontal (after wrapping).
PageDesign designOfLayout(int number);
// "Vertical-3", "VerticalBig-1", "Horizontal-12".
QString layoutBaseName(int number);
// Vertical and big vertical layouts want portrait pictures.
bool layoutWantsPortrait(int number);

enum class LabelAlign { Left, Right, Center };

struct CalendarLayout {
    PageDesign design = PageDesign::Vertical;
    // GENERAL: vertical designs use bandHeight and kalenderHeight, the horizontal one
    // bandWidth and kalenderWidth.
    int bandHeight = 1025;
    int bandWidth = 1027;
    int kalenderHeight = 85;
    int kalenderWidth = 85;
    int fotoWidth = 697;
    int fotoHeight = 940;
    // KALENDER: tops for vertical designs, lefts for the horizontal one.
    int weekDayPos = 985;
    int dayPos = 1005;
    bool lineVisible = false;
    // MONTHLABEL
    int monthTop = 950;
    int monthLeft = 10;
    int monthWidth = 10;
    LabelAlign monthAlign = LabelAlign::Left;
    // IMAGELABEL: the label over the window's preview picture.
    int imageLeft = 0;
    int imageTop = 0;
    int imageWidth = 200;
    int imageFontSize = 0;
    LabelAlign imageAlign = LabelAlign::Left;
    bool imageBlack = true; // "b": black text with a white shadow; else white with a black one
};

// The defaults of a design (what a missing key gives).
CalendarLayout defaultLayout(PageDesign design);

// Reads a layout file; keys that are missing keep the defaults. False when the file does not
// exist (the defaults are then returned in `layout`).
bool readCalendarLayout(const QString& path, PageDesign design, CalendarLayout* layout);
// The file's text, every key written.
QByteArray calendarLayoutText(const CalendarLayout& layout);

} // namespace calendar
