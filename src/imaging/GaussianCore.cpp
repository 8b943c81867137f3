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
constexpr int kBlockRows = 8;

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

// Box pass down `rows` rows of `width` floats each; every column is an independent line.
void boxColumns(const float* __restrict in, float* __restrict out, int rows, int width, const ExtendedBox& box,
                float* __restrict sum)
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
        const float* __restrict before = in + static_cast<size_t>(clampIndex(i - r - 1, rows)) * width;
        const float* __restrict after = in + static_cast<size_t>(clampIndex(i + r + 1, rows)) * width;
        const float* __restrict leaving = in + static_cast<size_t>(clampIndex(i - r, rows)) * width;
        float* __restrict o = out + static_cast<size_t>(i) * width;
        for (int j = 0; j < width; ++j) {
            o[j] = (sum[j] + alpha * (before[j] + after[j])) * norm;
            sum[j] += after[j] - leaving[j];
        }
    }
}

inline uint8_t toByte(float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 255 ? 255 : static_cast<int>(v + 0.5f)); }

// The pixel layout as template arguments, so the per-pixel loops have fixed trip counts.
template <int bpp>
Picture smoothed(const Picture& picture, const QRect& area, double sigma)
{
    constexpr int ch = bpp < 3 ? bpp : 3;
    const int w = area.width(), h = area.height();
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

    // Along the rows, a block of kBlockRows rows at a time, interleaved so that one position
    // holds the block's rows side by side: the same column pass then runs across the block, with
    // no dependency from one value to the next inside the vector.
    const int blocks = (h + kBlockRows - 1) / kBlockRows;
    parallelRows(blocks, static_cast<long long>(w) * ch * kBlockRows * 8, [&](int begin, int end) {
        const int lane = kBlockRows * ch;
        std::vector<float> a(static_cast<size_t>(w) * lane), b(a.size()), sum(lane);
        for (int blk = begin; blk < end; ++blk) {
            const int y0 = blk * kBlockRows, rowsHere = std::min(kBlockRows, h - y0);
            for (int r = 0; r < kBlockRows; ++r) {
                // Rows past the bottom repeat the last one; they are computed and dropped.
                const uint16_t* in = mid.data() + static_cast<size_t>(y0 + std::min(r, rowsHere - 1)) * w * ch;
                float* o = a.data() + r * ch;
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < ch; ++c)
                        o[static_cast<size_t>(x) * lane + c] = in[x * ch + c] * (1.0f / 256.0f);
            }
            boxColumns(a.data(), b.data(), w, lane, box, sum.data());
            boxColumns(b.data(), a.data(), w, lane, box, sum.data());
            boxColumns(a.data(), b.data(), w, lane, box, sum.data());
            for (int r = 0; r < rowsHere; ++r) {
                const int y = y0 + r;
                uchar* out = result.scanLine(y);
                const uchar* src = picture.scanLine(area.top() + y) + area.left() * bpp;
                const float* in = b.data() + r * ch;
                for (int x = 0; x < w; ++x) {
                    for (int c = 0; c < ch; ++c)
                        out[x * bpp + c] = toByte(in[static_cast<size_t>(x) * lane + c]);
                    if (bpp == 4)
                        out[x * 4 + 3] = src[x * 4 + 3];
                }
            }
        }
    });
    return result;
}

} // namespace

Picture gaussianSmoothed(const Picture& picture, const QRect& area, double sigma)
{
    switch (picture.bytesPerPixel()) {
    case 1: return smoothed<1>(picture, area, sigma);
    case 3: return smoothed<3>(picture, area, sigma);
    default: return smoothed<4>(picture, area, sigma);
    }
}

} // namespace imaging
