/*
 * Measures the tilt of an area and straightens pictures by it. measureSkew resamples a copy of the
 * area, turns it grey and keeps the strongest Sobel edge points. It then scores angles with
 * peakedness, first in a half-degree sweep and then in a kSkewPrecision sweep around the winner.
 * straightened rotates a copy by the angle in whole hundredths. It then cuts out the centred
 * rectangle that straightenedSize computes for the same rounded angle, so the cut matches the
 * turn.
 */
#include "fx/Skew.h"

#include "imaging/Filters.h"
#include "imaging/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace fx {

QRect initialSkewSelection(QSize picture)
{
    // Integer division: a 250 x 90 picture gives mx = 2 and my = 0, so the rectangle is (2, 0,
    // 246, 90).
    const int mx = picture.width() / 100;
    const int my = picture.height() / 100;
    return QRect(mx, my, picture.width() - 2 * mx, picture.height() - 2 * my);
}

int skewResampleWidth(QSize area) { return std::min(std::max(area.width(), area.height()), kSkewResampleLimit); }

namespace {

struct EdgePoint {
    float x, y, weight;
};

// Sobel magnitude of the grey copy; the strongest points (above a quarter of the largest
// magnitude) are kept.
std::vector<EdgePoint> edgePoints(const imaging::Picture& grey)
{
    const int w = grey.width(), h = grey.height();
    std::vector<float> magnitude(static_cast<size_t>(w) * h, 0.0f);
    float largest = 0;
    // The outermost rows and columns keep magnitude 0, and a 0 is never kept, because the
    // threshold below is always positive.
    for (int y = 1; y + 1 < h; ++y) {
        const uchar* up = grey.scanLine(y - 1);
        const uchar* mid = grey.scanLine(y);
        const uchar* down = grey.scanLine(y + 1);
        for (int x = 1; x + 1 < w; ++x) {
            // These are Sobel kernels; gx and gy each lie within -1020..1020, so their squares and
            // the sum fit easily in an int.
            const int gx = (up[x + 1] + 2 * mid[x + 1] + down[x + 1]) - (up[x - 1] + 2 * mid[x - 1] + down[x - 1]);
            const int gy = (down[x - 1] + 2 * down[x] + down[x + 1]) - (up[x - 1] + 2 * up[x] + up[x + 1]);
            const float m = std::sqrt(float(gx * gx + gy * gy));
            magnitude[static_cast<size_t>(y) * w + x] = m;
            largest = std::max(largest, m);
        }
    }
    std::vector<EdgePoint> points;
    // A flat copy has no edges and yields no points, which measureSkew reports as angle 0.
    if (largest <= 0)
        return points;
    const float threshold = largest / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float m = magnitude[static_cast<size_t>(y) * w + x];
            if (m >= threshold)
                points.push_back({float(x), float(y), m});
        }
    }
    return points;
}

// How peaked the projections of the edge points along lines at `degrees` are (rows and columns
// turned by the angle): the larger of the two sums of squared bin totals.
double peakedness(const std::vector<EdgePoint>& points, double degrees, double extent, std::vector<double>& rows,
                  std::vector<double>& columns)
{
    const double t = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    std::fill(rows.begin(), rows.end(), 0.0);
    std::fill(columns.begin(), columns.end(), 0.0);
    const int last = static_cast<int>(rows.size()) - 2;
    // Splits a point's weight linearly between two neighbouring bins: at = 5.3 puts 0.7 of it in
    // bin 5 and 0.3 in bin 6.
    auto add = [last](std::vector<double>& bins, double at, double weight) {
        const double f = std::floor(at);
        const int i = std::clamp(static_cast<int>(f), 0, last);
        const double part = at - f;
        bins[i] += weight * (1 - part);
        bins[i + 1] += weight * part;
    };
    for (const EdgePoint& p : points) {
        // A turned coordinate lies within ±extent, the copy's diagonal. Adding extent therefore
        // keeps it in 0..2 × extent, which the 2 × extent + 3 bins cover.
        add(rows, p.y * c + p.x * s + extent, p.weight);
        add(columns, p.x * c - p.y * s + extent, p.weight);
    }
    double rowScore = 0, columnScore = 0;
    // Squaring rewards concentration: the same total weight piled into a few bins, as edges
    // aligned with the turned rows produce, scores higher than weight spread thinly.
    for (double v : rows)
        rowScore += v * v;
    for (double v : columns)
        columnScore += v * v;
    return std::max(rowScore, columnScore);
}

} // namespace

double measureSkew(const imaging::Picture& picture, const QRect& area)
{
    if (picture.isNull())
        throw imaging::ImagingError("measuring the skew needs a picture");
    QRect box = area.isEmpty() ? picture.rect() : area.normalized().intersected(picture.rect());
    if (box.width() < 3 || box.height() < 3)
        return 0;
    imaging::Picture copy = imaging::copyRect(picture, box);
    const int width = skewResampleWidth(box.size());
    // Keeps the area's aspect: a 1000 x 400 area becomes 500 x 200, and the height is never below
    // 1.
    const int height = std::max(1, static_cast<int>(std::lround(double(box.height()) * width / box.width())));
    if (width != copy.width() || height != copy.height())
        imaging::sizePicture(copy, width, height, imaging::SizeResample);
    // edgePoints reads one byte per pixel, so any depth other than 8 bits is replaced by a grey
    // copy.
    if (copy.bitsPerPixel() != 8) {
        imaging::Picture grey = copy;
        grey.freeRegion();
        copy = grey;
        imaging::grayScale(copy);
    }
    const std::vector<EdgePoint> points = edgePoints(copy);
    if (points.empty())
        return 0;

    const double extent = std::hypot(copy.width(), copy.height());
    std::vector<double> rows(static_cast<size_t>(2 * extent) + 3), columns(rows.size());
    auto search = [&](double from, double to, double step, double best) {
        double bestScore = -1;
        // The 1e-9 lets the end of the range be tried even though summed steps drift. The strict >
        // keeps the first, most negative, of equally scored angles.
        for (double a = from; a <= to + 1e-9; a += step) {
            const double score = peakedness(points, a, extent, rows, columns);
            if (score > bestScore) {
                bestScore = score;
                best = a;
            }
        }
        return best;
    };
    // Coarse half degrees over the range, then tenths about the best.
    const double coarse = search(-kSkewRange, kSkewRange, 0.5, 0);
    // The fine window is clipped to the range: a coarse result of 44.5 gives a window of 43.9..45.
    double fine = search(std::max(-kSkewRange, coarse - 0.6), std::min(kSkewRange, coarse + 0.6), kSkewPrecision, coarse);
    // Snaps to an exact multiple of the precision to remove the drift from adding steps; the next
    // line turns -0.0 into 0.0.
    fine = std::nearbyint(fine / kSkewPrecision) * kSkewPrecision;
    return fine == 0 ? 0.0 : fine;
}

QSize straightenedSize(QSize picture, double degrees)
{
    const double w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0)
        return {};
    const double t = std::abs(degrees) * std::numbers::pi / 180.0;
    const double s = std::abs(std::sin(t)), c = std::abs(std::cos(t));
    if (s < 1e-12)
        return picture;
    const bool wide = w >= h;
    const double longSide = wide ? w : h, shortSide = wide ? h : w;
    double wr, hr;
    // When the short side is small enough, it alone fixes the rectangle; otherwise all four
    // corners touch the turned edges, and a linear system in c² - s² gives the sides. Angles at 45
    // degrees, where that term vanishes, take the first branch. For example, a 100 x 100 picture
    // at 45 degrees gives x = 50 and sides of 70.7, which become 68 x 68 after the trim.
    if (shortSide <= 2.0 * s * c * longSide || std::abs(s - c) < 1e-10) {
        const double x = 0.5 * shortSide;
        wr = wide ? x / s : x / c;
        hr = wide ? x / c : x / s;
    } else {
        const double c2 = c * c - s * s;
        wr = (w * c - h * s) / c2;
        hr = (h * c - w * s) / c2;
    }
    // One pixel less on each side: the turned edges are blended against the fill.
    return QSize(std::max(1, static_cast<int>(std::floor(wr)) - 2), std::max(1, static_cast<int>(std::floor(hr)) - 2));
}

imaging::Picture straightened(const imaging::Picture& picture, double degrees)
{
    if (picture.isNull())
        throw imaging::ImagingError("straightening needs a picture");
    // rotatePicture takes the angle as an int of hundredths of a degree, so 0.004 degrees rounds
    // to 0 and returns the picture as it is.
    const int hundredths = static_cast<int>(std::lround(degrees * 100));
    if (hundredths == 0)
        return picture;
    imaging::Picture turned = picture;
    turned.freeRegion();
    imaging::rotatePicture(turned, hundredths, false, qRgb(255, 255, 255));
    const QSize keep = straightenedSize(picture.size(), hundredths / 100.0);
    const QRect centre((picture.width() - keep.width()) / 2, (picture.height() - keep.height()) / 2, keep.width(),
                       keep.height());
    return imaging::copyRect(turned, centre);
}

} // namespace fx
