// Warps: swirl, fisheye and plasma. Every target pixel is computed from unaltered sources, so
// row bands run on several threads.

#include "fx/PaintFxRows.h"
#include "fx/PaintFxSampling.h"
#include "fx/zudPaintFX.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fx {

namespace {

constexpr float pi = static_cast<float>(3.14159265358979323846);
constexpr float halfPi = static_cast<float>(3.14159265358979323846 / 2);

// Rough byte operations per pixel of a warp, for the thread split.
constexpr long long warpCostPerPixel = 60;

// The fisheye's per-pixel terms. s and k carry over from the previous pixel of the pass where
// their conditions fail, so a band that starts mid-picture first recovers the values the pass
// would hold there.
struct Fisheye {
    float cx, cy, radius, halfRadius;
    int width;

    float distance(int x, int y, float& dx, float& dy) const
    {
        dx = static_cast<float>(x) - cx;
        dy = static_cast<float>(y) - cy;
        return std::sqrt(dx * dx + dy * dy);
    }

    // Whether pixel (x, y) sets s afresh, and the value it sets.
    bool freshS(int x, int y, float& s) const
    {
        float dx, dy;
        const float d = distance(x, y, dx, dy);
        if (d == 0 || radius == 0 || d == radius)
            return false;
        s = 1 / (1 - d / radius) - 1;
        return true;
    }

    // s and k as the pass holds them on entering row `row`. Both start at 0 on the first pixel.
    void stateBeforeRow(int row, float& s, float& k) const
    {
        s = 0;
        k = 0;
        if (radius == 0)
            return; // no pixel ever sets s
        bool haveS = false;
        for (long long i = static_cast<long long>(row) * width - 1; i >= 0; --i) {
            float fresh;
            if (!freshS(static_cast<int>(i % width), static_cast<int>(i / width), fresh))
                continue;
            if (!haveS) {
                s = fresh;
                haveS = true;
            }
            if (fresh != 0) { // k was last set from the latest non-zero s
                k = halfRadius * fresh;
                return;
            }
        }
    }
};

} // namespace

void TjanPaintFX::SwirlWarp(ConstBitmap24 source, Bitmap24 target, int amount)
{
    if (source.isEmpty() || target.isEmpty())
        return;
    const int width = target.width();
    const int height = target.height();
    const float cx = (static_cast<float>(width) - 1) / 2;
    const float cy = (static_cast<float>(height) - 1) / 2;
    const float a = static_cast<float>(std::max(1, amount));
    detail::rowBandsWithPump(height, width * warpCostPerPixel, pump_, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint8_t* out = target.row(y);
            const float dy = static_cast<float>(y) - cy;
            for (int x = 0; x < width; ++x) {
                const float dx = static_cast<float>(x) - cx;
                const float r = std::sqrt(dx * dx + dy * dy);
                float sx = cx, sy = cy;
                if (r != 0) {
                    float theta;
                    if (dx == 0) {
                        theta = dy > 0 ? halfPi : -halfPi;
                    } else {
                        theta = std::atan(dy / dx);
                        if (dx < 0)
                            theta += pi;
                    }
                    const float phi = theta - r / a + halfPi;
                    sx = cx + r * std::cos(phi);
                    sy = cy + r * std::sin(phi);
                }
                SampleWrapped(source, sx, sy, out + 3 * x);
            }
        }
    });
}

void TjanPaintFX::FisheyeWarp(ConstBitmap24 source, Bitmap24 target, double factor)
{
    if (source.isEmpty() || target.isEmpty())
        return;
    const int width = target.width();
    const int height = target.height();
    Fisheye fe{};
    fe.cx = static_cast<float>(source.width()) / 2;
    fe.cy = static_cast<float>(source.height()) / 2;
    fe.radius = static_cast<float>(factor) * static_cast<float>(width);
    fe.halfRadius = fe.radius / 2;
    fe.width = width;
    detail::rowBandsWithPump(height, width * warpCostPerPixel, pump_, [&](int begin, int end) {
        float s, k;
        fe.stateBeforeRow(begin, s, k);
        for (int y = begin; y < end; ++y) {
            std::uint8_t* out = target.row(y);
            for (int x = 0; x < width; ++x) {
                float dx, dy;
                const float d = fe.distance(x, y, dx, dy);
                float sx = fe.cx, sy = fe.cy;
                if (d != 0) {
                    if (fe.radius != 0 && d != fe.radius)
                        s = 1 / (1 - d / fe.radius) - 1;
                    if (s != 0)
                        k = fe.halfRadius * s;
                    sx = dx * k / d + fe.cx;
                    sy = dy * k / d + fe.cy;
                }
                SampleWrapped(source, sx, sy, out + 3 * x);
            }
        }
    });
}

void TjanPaintFX::PlasmaWarp(ConstBitmap24 colourSource, ConstBitmap24 indexSource, Bitmap24 target,
                             double amplitude, double divisor)
{
    if (colourSource.isEmpty() || indexSource.isEmpty() || target.isEmpty())
        return;
    if (!(amplitude >= 5))
        amplitude = 5;
    if (!(divisor >= 10))
        divisor = 10;
    // Offsets beyond any picture size only ever point outside; the limit keeps them integers.
    auto offset = [](double v) {
        if (std::isnan(v))
            return 0; // an endless amplitude times sin 0
        return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
    };
    int shiftX[256], shiftY[256];
    for (int i = 0; i < 256; ++i) {
        shiftX[i] = offset(-amplitude * std::sin(i / divisor));
        shiftY[i] = offset(amplitude * std::cos(i / divisor));
    }
    const int width = colourSource.width();
    const int height = colourSource.height();
    const int columns = std::min({width, indexSource.width(), target.width()});
    const int rows = std::min({height, indexSource.height(), target.height()});
    detail::rowBandsWithPump(rows, columns * 8LL, pump_, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const std::uint8_t* index = indexSource.row(y);
            std::uint8_t* out = target.row(y);
            for (int x = 0; x < columns; ++x) {
                const int v = index[3 * x];
                const long long nx = static_cast<long long>(x) + shiftX[v];
                const long long ny = static_cast<long long>(y) + shiftY[v];
                if (nx < 0 || nx >= width || ny < 0 || ny >= height)
                    continue;
                const std::uint8_t* from = colourSource.row(static_cast<int>(ny)) + 3 * nx;
                out[3 * x] = from[0];
                out[3 * x + 1] = from[1];
                out[3 * x + 2] = from[2];
            }
        }
    });
}

} // namespace fx
