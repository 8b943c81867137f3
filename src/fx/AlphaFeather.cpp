/*
 * Feathers an alpha plane in two stages: four directional ramp passes limit how fast alpha may
 * climb away from any transparent pixel or edge, then one four-neighbour average smooths what the
 * ramps leave.
 */
#include "fx/AlphaFeather.h"

#include <algorithm>
#include <vector>

namespace fx {
namespace {

// One scan over `count` values `step` bytes apart.
inline void ramp(uchar* p, int count, qsizetype step, int rise)
{
    // v starts at 0, so each scan treats the ground before its first pixel as transparent. A pixel
    // at or below v resets v, so every 0 pixel restarts the ramp, and a pixel k steps past it gets
    // at most k times rise.
    int v = 0;
    for (int i = 0; i < count; ++i, p += step) {
        const int a = *p;
        if (v < a) {
            v = std::min(v + rise, 255);
            *p = uchar(v);
        } else {
            v = a;
        }
    }
}

} // namespace

void featherAlpha(uchar* alpha, int width, int height, qsizetype stride, int featherWidth)
{
    if (featherWidth <= 0 || width <= 0 || height <= 0)
        return;
    // Example: a feather of 10 gives a rise of 25, so an opaque row starting at the plane's edge
    // reads 25, 50, … and reaches 255 at the eleventh pixel. Widths above 256 are capped, which
    // keeps rise at least 1.
    const int rise = 256 / std::min(featherWidth, kMaxAlphaFeather);
    for (int y = 0; y < height; ++y) {
        uchar* row = alpha + y * stride;
        ramp(row, width, 1, rise);
        ramp(row + width - 1, width, -1, rise);
    }
    for (int x = 0; x < width; ++x) {
        ramp(alpha + x, height, stride, rise);
        ramp(alpha + (height - 1) * stride + x, height, -stride, rise);
    }

    // The average reads the ramped plane, so it works from a copy of it.
    std::vector<uchar> before(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(alpha + y * stride, width, before.data() + size_t(y) * width);
    for (int y = 0; y < height; ++y) {
        const uchar* up = before.data() + size_t(std::max(y - 1, 0)) * width;
        const uchar* here = before.data() + size_t(y) * width;
        const uchar* down = before.data() + size_t(std::min(y + 1, height - 1)) * width;
        uchar* out = alpha + y * stride;
        for (int x = 0; x < width; ++x) {
            // Transparent pixels stay at 0, so the average softens only pixels that are already
            // visible.
            if (here[x] == 0)
                continue;
            const int left = x > 0 ? here[x - 1] : 0;
            const int right = x + 1 < width ? here[x + 1] : 0;
            out[x] = uchar((left + right + up[x] + down[x]) / 4);
        }
    }
}

} // namespace fx
