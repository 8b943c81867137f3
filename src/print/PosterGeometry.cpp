/*
 * Turns the slider value into a poster plan: posterPage gives the page in centimetres and its tile
 * pixels, planPoster derives the cell from the picture height and the slider, and the page counts
 * and poster size follow from the cell.
 */
#include "print/PosterGeometry.h"

#include <algorithm>
#include <cmath>

namespace print {
namespace {

// Halves go to the even neighbour under the default rounding mode.
int rounded(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

int PosterPage::sliderMinimum() const
{
    return rounded(pageHeightCm);
}

PosterPage posterPage(bool inch)
{
    if (inch)
        return {18.59, 24.94, 37.7908875739645, 703, 943};
    return {18.0, 26.6, 686.0 / 18.0, 686, 1014};
}

int posterSliderStart(bool inch)
{
    const int minimum = posterPage(inch).sliderMinimum();
    // Metric: the minimum is 27 (26.6 rounded), so (600 - 27) / 2 = 286; in inches it is 25,
    // giving 287.
    return (kPosterSliderMaximum - minimum) / 2;
}

bool posterPictureLargeEnough(QSize picture)
{
    return picture.width() >= kPosterMinimumPicture.width() && picture.height() >= kPosterMinimumPicture.height();
}

int PosterPlan::shownWidth(bool inch) const
{
    return inch ? rounded(widthCm / 2.54) : widthCm;
}

int PosterPlan::shownHeight(bool inch) const
{
    return inch ? rounded(heightCm / 2.54) : heightCm;
}

QRect PosterPlan::cell(int row, int column) const
{
    return QRect(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
}

PosterPlan planPoster(QSize picture, int slider, bool inch)
{
    const PosterPage page = posterPage(inch);
    const double w = std::max(1, picture.width());
    const double h = std::max(1, picture.height());
    const int p = std::clamp(slider, 1, kPosterSliderMaximum);
    PosterPlan plan;
    // A larger slider value gives a smaller cell and so more pages. Example, metric, a 3000 x 2000
    // picture at P 100: cell 762 x 1126, 4 x 2 pages, height 47 cm, width 70.5 rounded to 70 cm.
    plan.cellWidth = std::max(1, rounded(h / p * page.pixelsPerCm));
    plan.cellHeight = std::max(1, rounded(plan.cellWidth / page.aspect()));
    plan.pagesAcross = int(std::ceil(w / plan.cellWidth));
    plan.pagesDown = int(std::ceil(h / plan.cellHeight));
    plan.heightCm = rounded(h / plan.cellHeight * page.pageHeightCm);
    plan.widthCm = rounded(w / h * plan.heightCm);
    return plan;
}

QSizeF previewCellSize(QSize picture, const PosterPlan& plan, double scale, bool inch)
{
    const double aspect = posterPage(inch).aspect();
    if (picture.width() >= picture.height()) {
        const double cw = plan.cellWidth * scale;
        return {cw, cw / aspect};
    }
    const double ch = plan.cellHeight * scale;
    return {aspect * ch, ch};
}

} // namespace print
