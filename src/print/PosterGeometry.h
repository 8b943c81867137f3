#pragma once
// Poster printing: the picture enlarged over many pages. The slider value P sets the size; from
// it follow the part of the picture on one page (the cell), the pages across and down and the
// poster's size. Pure functions.

#include <QRect>
#include <QSize>

namespace print {

struct PosterPage {
    double pageWidthCm;
    double pageHeightCm;
    double pixelsPerCm;
    int tileWidth;
    int tileHeight;
    double aspect() const { return pageWidthCm / pageHeightCm; }
    int sliderMinimum() const;
};

// A4: 18 x 26.6 cm, tiles 686 x 1014; US Letter (inch mode): 18.59 x 24.94 cm, tiles 703 x 943.
PosterPage posterPage(bool inch);
inline constexpr int kPosterSliderMaximum = 600;
// The slider's starting value: (maximum - minimum) div 2, 286 metric and 287 in inches.
int posterSliderStart(bool inch);
// Pictures below 640 x 480 are not made into posters.
inline constexpr QSize kPosterMinimumPicture{640, 480};
bool posterPictureLargeEnough(QSize picture);

struct PosterPlan {
    int cellWidth = 0;   // picture pixels on one page
    int cellHeight = 0;
    int pagesAcross = 0;
    int pagesDown = 0;
    int heightCm = 0;
    int widthCm = 0;
    int pages() const { return pagesAcross * pagesDown; }
    // The numbers the window shows: centimetres, or inches in inch mode.
    int shownWidth(bool inch) const;
    int shownHeight(bool inch) const;
    // The part of the picture on the page in row r, column c (may reach past the picture).
    QRect cell(int row, int column) const;
};

// P from the slider minimum to 600.
PosterPlan planPoster(QSize picture, int slider, bool inch);

// The grid over a preview that shows the picture at `scale` (preview pixels per picture pixel):
// the cell size in preview pixels.
QSizeF previewCellSize(QSize picture, const PosterPlan& plan, double scale, bool inch);

} // namespace print
