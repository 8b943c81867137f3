/*
 * Shrinks a four-channel picture in place by 2 to a power. Each target pixel is the weighted mean
 * of the source cells its area covers, each cell weighted by how much of it lies inside. The
 * result is built in a separate buffer and copied over the source only when complete, so a failed
 * allocation leaves the picture untouched.
 */
#include "raw/AreaShrink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace raw {

QSize shrunkSize(int width, int height, int power)
{
    // The shift drops odd remainders: 6001 x 4001 at power 1 gives 3000 x 2000, so each target
    // pixel then spans slightly more than two source cells.
    return {width >> power, height >> power};
}

namespace {

// The part (1..100 percent) of source cell [s, s+1) that lies inside [from, to).
int coveredPercent(int s, double from, double to)
{
    // The overlap is rounded to whole percent and held at least 1, so a cell touched only by a
    // sliver still takes part. Cell 2 with the span [1.5, 2.25) overlaps by 0.25, giving 25.
    const double overlap = std::min(double(s + 1), to) - std::max(double(s), from);
    return std::clamp(int(std::lround(overlap * 100.0)), 1, 100);
}

} // namespace

bool shrinkByAreaAverage(RawPixel* image, int width, int height, int power)
{
    const QSize target = shrunkSize(width, height, power);
    const int tw = target.width(), th = target.height();
    if (image == nullptr || tw <= 0 || th <= 0 || power < 0)
        return false;
    std::vector<std::array<uint16_t, 4>> out;
    try {
        out.resize(size_t(tw) * th);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::memset(out.data(), 255, out.size() * sizeof(RawPixel));
    // Source cells per target pixel, which is not a whole number when the shift dropped a
    // remainder.
    const double sx = double(width) / tw;
    const double sy = double(height) / th;
    const double k = 3.27685 / ((sx + 1) * (sy + 1));
    for (int y = 0; y < th; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        // Every cell the span touches is included, partly covered edges too. The span starts
        // inside the picture, so at least one row and one column are always found and weights is
        // never zero.
        const int firstRow = int(std::floor(y0)), lastRow = std::min(height, int(std::ceil(y1)));
        for (int x = 0; x < tw; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx;
            const int firstCol = int(std::floor(x0)), lastCol = std::min(width, int(std::ceil(x1)));
            uint64_t sums[4] = {0, 0, 0, 0};
            uint64_t weights = 0;
            for (int r = firstRow; r < lastRow; ++r) {
                const int py = coveredPercent(r, y0, y1);
                const RawPixel* line = image + size_t(r) * width;
                for (int c = firstCol; c < lastCol; ++c) {
                    const int px = coveredPercent(c, x0, x1);
                    // The weight is the product of the two coverage percents, scaled by k and
                    // rounded, and is at least 1.
                    const uint64_t w = uint64_t(std::max<long>(1, std::lround(px * py * k)));
                    weights += w;
                    for (int ch = 0; ch < 4; ++ch)
                        sums[ch] += w * line[c][ch];
                }
            }
            for (int ch = 0; ch < 4; ++ch)
                out[size_t(y) * tw + x][ch] = uint16_t((sums[ch] + weights / 2) / weights);
        }
    }
    // Only tw·th pixels are written; the rest of the source buffer keeps its old values.
    std::memcpy(image, out.data(), out.size() * sizeof(RawPixel));
    return true;
}

} // namespace raw
