#include "imaging/GaussianCore.h"
#include "imaging/BoxPasses.h"
#include "imaging/ParallelRows.h"
#include "imaging/ScratchBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace imaging {

namespace {

constexpr int kPasses = 3;
constexpr int kPrefetchRows = 32;
constexpr int kBlockRows = 8;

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

// The loops below run with AVX2 where the processor has it (chosen at load time), with SSE2
// elsewhere. AVX2 alone brings no fused multiply-add, so every float operation rounds as written
// and both forms give the same values.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KORVANI_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KORVANI_WIDE_VECTORS
#endif

// Box pass down `rows` rows of `width` floats each; every column is an independent line.
KORVANI_WIDE_VECTORS void boxColumns(const float* in, float* out, int rows, int width, const ExtendedBox& box, float* sum)
{
    const int r = box.radius;
    std::fill(sum, sum + width, 0.0f);
    for (int k = -r; k <= r; ++k) {
        const float* row = in + static_cast<size_t>(clampIndex(k, rows)) * width;
        for (int j = 0; j < width; ++j)
            sum[j] += row[j];
    }
    for (int i = 0; i < rows; ++i)
        detail::boxStep<0>(in + static_cast<size_t>(clampIndex(i - r - 1, rows)) * width,
                           in + static_cast<size_t>(clampIndex(i + r + 1, rows)) * width,
                           in + static_cast<size_t>(clampIndex(i - r, rows)) * width,
                           out + static_cast<size_t>(i) * width, sum, width, box.alpha, box.norm);
}

KORVANI_WIDE_VECTORS void bytesToFloats(const uchar* __restrict in, float* __restrict out, int n)
{
    for (int j = 0; j < n; ++j)
        out[j] = in[j];
}

// Values with 8 fraction bits; the smoothed values lie in 0..255, the clamp only guards.
KORVANI_WIDE_VECTORS void floatsToFixed8(const float* __restrict in, uint16_t* __restrict out, int n)
{
    for (int j = 0; j < n; ++j) {
        const int v = static_cast<int>(in[j] * 256.0f + 0.5f);
        out[j] = static_cast<uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v);
    }
}

KORVANI_WIDE_VECTORS void fixed8ToFloats(const uint16_t* __restrict in, float* __restrict out, int n)
{
    for (int j = 0; j < n; ++j)
        out[j] = in[j] * (1.0f / 256.0f);
}

inline uint8_t toByte(float v)
{
    const int i = static_cast<int>(v + 0.5f);
    return static_cast<uint8_t>(i < 0 ? 0 : i > 255 ? 255 : i);
}

KORVANI_WIDE_VECTORS void floatsToBytes(const float* __restrict in, uchar* __restrict out, int n)
{
    for (int j = 0; j < n; ++j)
        out[j] = toByte(in[j]);
}

// Columns of a strip side by side in the column passes: as many as keep the passes' three rings
// in about 192 KiB.
int stripPixels(const ExtendedBox& box, int channels)
{
    const int pixels = 16384 / (BoxPasses<>::ringPositions(box) * channels);
    return std::clamp(pixels / 8 * 8, 8, 64);
}

// The pixel layout as template arguments, so the per-pixel loops have fixed trip counts.
// `result` (of area.size(), its own pixels) may be `picture` itself: the source is read only
// before the first row of the result is written (and, at 32 bits, the alpha at the same place).
template <int bpp>
void smoothInto(const Picture& picture, const QRect& area, double sigma, Picture& result)
{
    constexpr int ch = bpp < 3 ? bpp : 3;
    const int w = area.width(), h = area.height();
    const ExtendedBox box = boxFor(sigma);

    // Down the columns first, in strips of columns; the intermediate keeps 8 fraction bits and
    // four values of padding for the 8-byte copies below.
    ScratchBuffer<uint16_t> mid(static_cast<size_t>(w) * h * ch + 4);
    const int stripWidth = stripPixels(box, ch);
    const int strips = (w + stripWidth - 1) / stripWidth;
    parallelRows(strips, static_cast<long long>(h) * stripWidth * ch * 8, [&](int begin, int end) {
        BoxPasses<> passes(box, stripWidth * ch);
        for (int s = begin; s < end; ++s) {
            const int x0 = s * stripWidth, sw = std::min(stripWidth, w - x0), width = sw * ch;
            passes.useLanes(width);
            passes.run(
                h,
                [&](int y, float* o) {
                    const uchar* in = picture.scanLine(area.top() + y) + (area.left() + x0) * bpp;
                    // Rows lie far apart, beyond the reach of the hardware's prefetcher.
                    if (y + kPrefetchRows < h) {
                        const uchar* ahead = picture.scanLine(area.top() + y + kPrefetchRows) + (area.left() + x0) * bpp;
                        for (int k = 0; k < sw * bpp; k += 64)
                            __builtin_prefetch(ahead + k);
                        __builtin_prefetch(ahead + sw * bpp - 1);
                        uint16_t* later = mid.get() + (static_cast<size_t>(y + kPrefetchRows) * w + x0) * ch;
                        for (int k = 0; k < width; k += 32)
                            __builtin_prefetch(later + k, 1);
                        __builtin_prefetch(later + width - 1, 1);
                    }
                    if constexpr (bpp == ch)
                        bytesToFloats(in, o, width);
                    else
                        for (int x = 0; x < sw; ++x)
                            for (int c = 0; c < ch; ++c)
                                o[x * ch + c] = in[x * bpp + c];
                },
                [&](int y, const float* in) {
                    floatsToFixed8(in, mid.get() + (static_cast<size_t>(y) * w + x0) * ch, width);
                });
        }
    });

    // Along the rows, a block of kBlockRows rows at a time, interleaved so that one position
    // holds the block's rows side by side: the same column pass then runs across the block, with
    // no dependency from one value to the next inside the vector. The block is put together and
    // taken apart as whole pixels (one 8-byte or 4-byte copy each) and converted in one sweep.
    const int blocks = (h + kBlockRows - 1) / kBlockRows;
    uchar* const resultRows = result.scanLine(0);
    const qsizetype resultStride = result.bytesPerLine();
    parallelRows(blocks, static_cast<long long>(w) * ch * kBlockRows * 8, [&](int begin, int end) {
        constexpr int lane = kBlockRows * ch;
        const size_t values = static_cast<size_t>(w) * lane;
        // The copies of 3-channel pixels move one value more, which the next pixel overwrites;
        // the last one lands in the padding.
        std::vector<uint16_t> fixedBlock(values + 4);
        std::vector<uchar> byteBlock(values + 4);
        std::vector<float> a(values), b(values), sum(lane);
        for (int blk = begin; blk < end; ++blk) {
            const int y0 = blk * kBlockRows, rowsHere = std::min(kBlockRows, h - y0);
            // Rows past the bottom repeat the last one; they are computed and dropped.
            const uint16_t* rows[kBlockRows];
            for (int r = 0; r < kBlockRows; ++r)
                rows[r] = mid.get() + static_cast<size_t>(y0 + std::min(r, rowsHere - 1)) * w * ch;
            uint16_t* block = fixedBlock.data();
            for (int x = 0; x < w; ++x, block += lane)
                for (int r = 0; r < kBlockRows; ++r) {
                    if constexpr (ch == 3)
                        std::memcpy(block + r * ch, rows[r] + x * ch, 4 * sizeof(uint16_t));
                    else
                        block[r] = rows[r][x];
                }
            fixed8ToFloats(fixedBlock.data(), a.data(), static_cast<int>(values));
            boxColumns(a.data(), b.data(), w, lane, box, sum.data());
            boxColumns(b.data(), a.data(), w, lane, box, sum.data());
            boxColumns(a.data(), b.data(), w, lane, box, sum.data());
            floatsToBytes(b.data(), byteBlock.data(), static_cast<int>(values));
            for (int r = 0; r < rowsHere; ++r) {
                const int y = y0 + r;
                uchar* out = resultRows + static_cast<size_t>(y) * resultStride;
                const uchar* in = byteBlock.data() + r * ch;
                if constexpr (bpp == 1) {
                    for (int x = 0; x < w; ++x)
                        out[x] = in[static_cast<size_t>(x) * lane];
                } else if constexpr (bpp == 3) {
                    for (int x = 0; x + 1 < w; ++x)
                        std::memcpy(out + x * 3, in + static_cast<size_t>(x) * lane, 4);
                    std::memcpy(out + (w - 1) * 3, in + static_cast<size_t>(w - 1) * lane, 3);
                } else {
                    const uchar* src = picture.scanLine(area.top() + y) + area.left() * bpp;
                    for (int x = 0; x < w; ++x) {
                        std::memcpy(out + x * 4, in + static_cast<size_t>(x) * lane, 3);
                        out[x * 4 + 3] = src[x * 4 + 3];
                    }
                }
            }
        }
    });
}

void smoothInto(const Picture& picture, const QRect& area, double sigma, Picture& result)
{
    switch (picture.bytesPerPixel()) {
    case 1: smoothInto<1>(picture, area, sigma, result); break;
    case 3: smoothInto<3>(picture, area, sigma, result); break;
    default: smoothInto<4>(picture, area, sigma, result); break;
    }
}

} // namespace

Picture gaussianSmoothed(const Picture& picture, const QRect& area, double sigma)
{
    // Every pixel of the result is written, so it starts unfilled.
    Picture result = Picture::fromImage(QImage(area.size(), formatForBits(picture.bitsPerPixel())),
                                        picture.bitsPerPixel());
    if (result.isNull())
        throw ImagingError("not enough memory to blur a picture of this size");
    smoothInto(picture, area, sigma, result);
    return result;
}

void gaussianSmoothInPlace(Picture& picture, double sigma)
{
    picture.detach();
    smoothInto(picture, picture.rect(), sigma, picture);
}

} // namespace imaging
