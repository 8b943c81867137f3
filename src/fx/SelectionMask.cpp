/*
 * Keeps the selection as one 8-bit picture of per-pixel values and rewrites it in place. Every
 * select function begins with clear(), so a new selection replaces the old. bounds() scans for
 * non-zero values and underlies hasSelection() and feather(). Intensities pass through byteOf
 * before they are stored, and setIntensity and invert treat any non-zero value as selected.
 */
#include "fx/SelectionMask.h"

#include "imaging/GaussianCore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace fx {

namespace {

// Out-of-range intensities are clamped: 300 becomes 255, −5 becomes 0.
uchar byteOf(int intensity) { return static_cast<uchar>(std::clamp(intensity, 0, 255)); }

} // namespace

SelectionMask::SelectionMask(QSize size) : values_(size.width(), size.height(), 8, qRgb(0, 0, 0)) {}

SelectionMask SelectionMask::fromValues(const imaging::Picture& values)
{
    SelectionMask mask;
    mask.values_ = values;
    // A null picture gives a null mask; other depths are converted to 8 bits.
    if (!values.isNull() && values.bitsPerPixel() != 8)
        mask.values_.convertTo(8);
    mask.values_.freeRegion();
    return mask;
}

QRect SelectionMask::bounds() const
{
    if (isNull())
        return {};
    // left starts past the last column and right before the first, so the first selected row sets
    // both.
    int left = values_.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < values_.height(); ++y) {
        const uchar* row = values_.scanLine(y);
        int first = -1, last = -1;
        for (int x = 0; x < values_.width(); ++x) {
            if (row[x]) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0)
        return {};
    // The corners are inclusive: non-zero values at (3, 2) and (7, 5) give a box 5 wide and 4
    // high.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool SelectionMask::hasSelection() const
{
    const QRect box = bounds();
    // A box found by bounds() is at least 1 by 1, so this is true exactly when any value is
    // non-zero.
    return box.width() > 0 && box.height() > 0;
}

void SelectionMask::clear()
{
    // Cleared row by row, width bytes each, so any padding at the end of a row is not relied upon.
    for (int y = 0; y < values_.height(); ++y)
        std::memset(values_.scanLine(y), 0, values_.width());
}

void SelectionMask::selectRectangle(const QRect& rect, int intensity)
{
    clear();
    // A rectangle wholly outside the picture leaves an empty area, so the mask stays clear.
    const QRect area = rect.normalized().intersected(values_.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memset(values_.scanLine(y) + area.left(), byteOf(intensity), area.width());
}

void SelectionMask::selectEllipse(const QRect& rect, int intensity)
{
    clear();
    const QRect box = rect.normalized();
    if (box.isEmpty())
        return;
    // Each pixel is tested at its centre. Example for a 4 by 4 box at the origin: pixel (0, 0)
    // gives 0.5625 + 0.5625 > 1 and stays unselected; pixel (1, 0) gives 0.0625 + 0.5625 and is
    // selected.
    const double cx = box.left() + box.width() / 2.0;
    const double cy = box.top() + box.height() / 2.0;
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    const QRect area = box.intersected(values_.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const double ny = (y + 0.5 - cy) / ry;
        uchar* row = values_.scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            const double nx = (x + 0.5 - cx) / rx;
            if (nx * nx + ny * ny <= 1.0)
                row[x] = byteOf(intensity);
        }
    }
}

void SelectionMask::selectPolygon(const QPolygonF& polygon, int intensity)
{
    clear();
    // Fewer than three points enclose no area.
    if (polygon.size() < 3)
        return;
    std::vector<double> crossings;
    for (int y = 0; y < values_.height(); ++y) {
        const double py = y + 0.5;
        crossings.clear();
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[(i + 1) % polygon.size()];
            // The half-open test counts a vertex shared by two edges once and skips horizontal
            // edges, so the division never has a zero denominator.
            if ((a.y() <= py) != (b.y() <= py))
                crossings.push_back(a.x() + (py - a.y()) / (b.y() - a.y()) * (b.x() - a.x()));
        }
        // Sorted crossings taken in pairs, first with second, third with fourth, give even-odd
        // filling.
        std::sort(crossings.begin(), crossings.end());
        uchar* row = values_.scanLine(y);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixels whose centre lies between the two crossings.
            const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            // Example: crossings 2.3 and 5.7 give from = 2 and to = 5; the centres 2.5 to 5.5 lie
            // between them.
            const int to = std::min(values_.width() - 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1);
            for (int x = from; x <= to; ++x)
                row[x] = byteOf(intensity);
        }
    }
}

void SelectionMask::selectMagicWand(const imaging::Picture& picture, QPoint seed, int tolerance, int intensity)
{
    clear();
    // A picture of another size than the mask leaves the mask cleared.
    if (picture.isNull() || picture.size() != size() || !picture.rect().contains(seed))
        return;
    const int bytes = picture.bytesPerPixel();
    // Alpha is never compared; an 8-bit picture compares its single byte.
    const int channels = std::min(bytes, 3);
    const uchar* origin = picture.scanLine(seed.y()) + seed.x() * bytes;
    auto similar = [&](int x, int y) {
        const uchar* p = picture.scanLine(y) + x * bytes;
        for (int c = 0; c < channels; ++c) {
            // Each pixel is compared with the seed's colour, not its neighbour's, so a gradual
            // gradient cannot carry the area far beyond the tolerance.
            if (std::abs(p[c] - origin[c]) > tolerance)
                return false;
        }
        return true;
    };
    // Filled span by span: the stack holds one seed per run of the rows above and below, so it
    // stays small even for an area of millions of pixels.
    const int w = picture.width(), h = picture.height();
    std::vector<uchar> taken(static_cast<size_t>(w) * h, 0);
    auto free = [&](int x, int y) { return !taken[static_cast<size_t>(y) * w + x] && similar(x, y); };
    const uchar value = byteOf(intensity);
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // A seed may already have been taken by another span since it was pushed, so it is tested
        // again here.
        if (!free(p.x(), p.y()))
            continue;
        int left = p.x(), right = p.x();
        while (left > 0 && free(left - 1, p.y()))
            --left;
        while (right + 1 < w && free(right + 1, p.y()))
            ++right;
        uchar* row = values_.scanLine(p.y());
        for (int x = left; x <= right; ++x) {
            taken[static_cast<size_t>(p.y()) * w + x] = 1;
            row[x] = value;
        }
        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= h)
                continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool open = free(x, y);
                // Only the first pixel of each run of free pixels is pushed; the span grows
                // sideways from it when popped.
                if (open && !inRun)
                    stack.emplace_back(x, y);
                inRun = open;
            }
        }
    }
}

void SelectionMask::setIntensity(int intensity)
{
    const uchar value = byteOf(intensity);
    for (int y = 0; y < values_.height(); ++y) {
        uchar* row = values_.scanLine(y);
        for (int x = 0; x < values_.width(); ++x) {
            // Partly selected pixels take the new intensity too.
            if (row[x])
                row[x] = value;
        }
    }
}

void SelectionMask::invert(int intensity)
{
    const uchar value = byteOf(intensity);
    for (int y = 0; y < values_.height(); ++y) {
        uchar* row = values_.scanLine(y);
        for (int x = 0; x < values_.width(); ++x)
            row[x] = row[x] ? 0 : value;
    }
}

void SelectionMask::feather(double sigma)
{
    if (sigma <= 0 || !hasSelection())
        return;
    // Example: sigma 12 grows the box by 60 pixels on each side, enough for the blur to spread
    // past the old edge.
    const int grow = static_cast<int>(std::ceil(5 * sigma));
    const QRect area = bounds().adjusted(-grow, -grow, grow, grow).intersected(values_.rect());
    const imaging::Picture smoothed = imaging::gaussianSmoothed(values_, area, sigma);
    // The smoothed picture covers only the area: its row 0 goes to area.top().
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(values_.scanLine(area.top() + y) + area.left(), smoothed.scanLine(y), area.width());
}

} // namespace fx
