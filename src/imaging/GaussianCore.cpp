#include "imaging/GaussianCore.h"
#include "imaging/ParallelRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace imaging {

namespace {

constexpr int kPasses = 3;
constexpr int kStripPixels = 64;

// One box of radius r with end taps of weight alpha: variance r(r+1)/3 widened to `variance`.
struct ExtendedBox {
    int radius = 0;
    float alpha = 0;
    float norm = 1;
};

ExtendedBox boxFor(double sigma)
{
    const double t = sigma * sigma / kPasses;
    ExtendedBox box;
    int r = static_cast<int>(std::floor(0.5 * std::sqrt(12 * t + 1) - 0.5));
    while (r > 0 && r * (r + 1) / 3.0 > t)
        --r;
    while ((r + 1) * (r + 2) / 3.0 <= t)
        ++r;
    const double alpha = (2 * r + 1) * (t - r * (r + 1) / 3.0) / (2 * ((r + 1) * (r + 1) - t));
    box.radius = r;
    box.alpha = static_cast<float>(alpha);
    box.norm = static_cast<float>(1.0 / (2 * r + 1 + 2 * alpha));
    return box;
}

inline int clampIndex(int i, int n) { return i < 0 ? 0 : i >= n ? n - 1 : i; }

// Box pass along a line of n positions of CH interleaved channels. Positions whose window stays
// inside the line skip the index clamping.
template <int CH>
void boxLine(const float* in, float* out, int n, const ExtendedBox& box)
{
    const int r = box.radius;
    const float alpha = box.alpha, norm = box.norm;
    float sum[CH] = {};
    for (int k = -r; k <= r; ++k)
        for (int c = 0; c < CH; ++c)
            sum[c] += in[clampIndex(k, n) * CH + c];
    auto step = [&](int i, const float* before, const float* after, const float* leaving) {
        for (int c = 0; c < CH; ++c) {
            out[i * CH + c] = (sum[c] + alpha * (before[c] + after[c])) * norm;
            sum[c] += after[c] - leaving[c];
        }
    };
    const int innerBegin = std::min(n, r + 1), innerEnd = std::max(innerBegin, n - r - 1);
    for (int i = 0; i < innerBegin; ++i)
        step(i, in + clampIndex(i - r - 1, n) * CH, in + clampIndex(i + r + 1, n) * CH, in + clampIndex(i - r, n) * CH);
    for (int i = innerBegin; i < innerEnd; ++i)
        step(i, in + (i - r - 1) * CH, in + (i + r + 1) * CH, in + (i - r) * CH);
    for (int i = innerEnd; i < n; ++i)
        step(i, in + clampIndex(i - r - 1, n) * CH, in + clampIndex(i + r + 1, n) * CH, in + clampIndex(i - r, n) * CH);
}

void boxLine(const float* in, float* out, int n, int ch, const ExtendedBox& box)
{
    if (ch == 3)
        boxLine<3>(in, out, n, box);
    else
        boxLine<1>(in, out, n, box);
}

// Box pass down `rows` rows of `width` floats each; every column is an independent line.
void boxColumns(const float* in, float* out, int rows, int width, const ExtendedBox& box, float* sum)
{
    const int r = box.radius;
    std::fill(sum, sum + width, 0.0f);
    for (int k = -r; k <= r; ++k) {
        const float* row = in + static_cast<size_t>(clampIndex(k, rows)) * width;
        for (int j = 0; j < width; ++j)
            sum[j] += row[j];
    }
    const float alpha = box.alpha, norm = box.norm;
    for (int i = 0; i < rows; ++i) {
        const float* before = in + static_cast<size_t>(clampIndex(i - r - 1, rows)) * width;
        const float* after = in + static_cast<size_t>(clampIndex(i + r + 1, rows)) * width;
        const float* leaving = in + static_cast<size_t>(clampIndex(i - r, rows)) * width;
        float* o = out + static_cast<size_t>(i) * width;
        for (int j = 0; j < width; ++j) {
            o[j] = (sum[j] + alpha * (before[j] + after[j])) * norm;
            sum[j] += after[j] - leaving[j];
        }
    }
}

inline uint8_t toByte(float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 255 ? 255 : static_cast<int>(v + 0.5f)); }

} // namespace

Picture gaussianSmoothed(const Picture& picture, const QRect& area, double sigma)
{
    const int w = area.width(), h = area.height();
    const int bpp = picture.bytesPerPixel();
    const int ch = std::min(bpp, 3);
    const ExtendedBox box = boxFor(sigma);
    Picture result(w, h, picture.bitsPerPixel());

    // Down the columns first, in strips of columns so the working set stays in cache; the
    // intermediate keeps 8 fraction bits.
    std::vector<uint16_t> mid(static_cast<size_t>(w) * h * ch);
    const int strips = (w + kStripPixels - 1) / kStripPixels;
    parallelRows(strips, static_cast<long long>(h) * kStripPixels * ch * 8, [&](int begin, int end) {
        std::vector<float> a(static_cast<size_t>(h) * kStripPixels * ch), b(a.size()), sum(kStripPixels * ch);
        for (int s = begin; s < end; ++s) {
            const int x0 = s * kStripPixels, sw = std::min(kStripPixels, w - x0), width = sw * ch;
            for (int y = 0; y < h; ++y) {
                const uchar* in = picture.scanLine(area.top() + y) + (area.left() + x0) * bpp;
                float* o = a.data() + static_cast<size_t>(y) * width;
                for (int x = 0; x < sw; ++x)
                    for (int c = 0; c < ch; ++c)
                        o[x * ch + c] = in[x * bpp + c];
            }
            boxColumns(a.data(), b.data(), h, width, box, sum.data());
            boxColumns(b.data(), a.data(), h, width, box, sum.data());
            boxColumns(a.data(), b.data(), h, width, box, sum.data());
            for (int y = 0; y < h; ++y) {
                const float* in = b.data() + static_cast<size_t>(y) * width;
                uint16_t* o = mid.data() + (static_cast<size_t>(y) * w + x0) * ch;
                for (int j = 0; j < width; ++j)
                    o[j] = static_cast<uint16_t>(std::clamp(in[j] * 256.0f + 0.5f, 0.0f, 65535.0f));
            }
        }
    });

    parallelRows(h, static_cast<long long>(w) * ch * 8, [&](int begin, int end) {
        std::vector<float> a(static_cast<size_t>(w) * ch), b(a.size());
        for (int y = begin; y < end; ++y) {
            const uint16_t* in = mid.data() + static_cast<size_t>(y) * w * ch;
            for (int j = 0; j < w * ch; ++j)
                a[j] = in[j] * (1.0f / 256.0f);
            boxLine(a.data(), b.data(), w, ch, box);
            boxLine(b.data(), a.data(), w, ch, box);
            boxLine(a.data(), b.data(), w, ch, box);
            uchar* out = result.scanLine(y);
            const uchar* src = picture.scanLine(area.top() + y) + area.left() * bpp;
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < ch; ++c)
                    out[x * bpp + c] = toByte(b[x * ch + c]);
                if (bpp == 4)
                    out[x * 4 + 3] = src[x * 4 + 3];
            }
        }
    });
    return result;
}

} // namespace imaging
