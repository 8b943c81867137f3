#include "imaging/GaussianCore.h"
#include "imaging/BoxPasses.h"
#include "imaging/ParallelRows.h"
#include "imaging/ScratchBuffer.h"
#include "imaging/WideVectors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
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

// The colour values of `pixels` pixels as floats (the alpha of 32-bit pixels left out).
template <int bpp>
void loadPixels(const uchar* in, float* out, int pixels)
{
    constexpr int ch = bpp < 3 ? bpp : 3;
    if constexpr (bpp == ch)
        bytesToFloats(in, out, pixels * ch);
    else
        for (int x = 0; x < pixels; ++x)
            for (int c = 0; c < ch; ++c)
                out[x * ch + c] = in[x * bpp + c];
}

// Columns of a strip side by side in the column passes: as many as keep the passes' three rings
// in about 192 KiB.
int stripPixels(const ExtendedBox& box, int channels)
{
    const int pixels = 16384 / (BoxPasses<>::ringPositions(box) * channels);
    return std::clamp(pixels / 8 * 8, 8, 64);
}

// Along the rows, a block of kBlockRows rows at a time, interleaved so that one position holds
// the block's rows side by side: the same column pass then runs across the block, with no
// dependency from one value to the next inside the vector. The block is put together and taken
// apart as whole pixels (one 8-byte or 4-byte copy each) and converted in one sweep.
template <int ch>
class RowBlockPass {
public:
    static constexpr int kLane = kBlockRows * ch;

    RowBlockPass(const ExtendedBox& box, int width)
        : box_(box), width_(width), values_(static_cast<size_t>(width) * kLane),
          // The copies of 3-channel pixels move one value more, which the next pixel
          // overwrites; the last one lands in the padding.
          fixedBlock_(values_ + 4), byteBlock_(values_ + 4), a_(values_), b_(values_), sum_(kLane)
    {
    }

    // Smooths kBlockRows rows of fixed-point values (row r at rows[r]).
    void run(const uint16_t* const* rows)
    {
        uint16_t* block = fixedBlock_.data();
        for (int x = 0; x < width_; ++x, block += kLane)
            for (int r = 0; r < kBlockRows; ++r) {
                if constexpr (ch == 3)
                    std::memcpy(block + r * ch, rows[r] + x * ch, 4 * sizeof(uint16_t));
                else
                    block[r] = rows[r][x];
            }
        const int n = static_cast<int>(values_);
        fixed8ToFloats(fixedBlock_.data(), a_.data(), n);
        boxColumns(a_.data(), b_.data(), width_, kLane, box_, sum_.data());
        boxColumns(b_.data(), a_.data(), width_, kLane, box_, sum_.data());
        boxColumns(a_.data(), b_.data(), width_, kLane, box_, sum_.data());
        floatsToBytes(b_.data(), byteBlock_.data(), n);
    }

    // Row r of the last block into `out` in the picture's layout; at 32 bits the alpha comes
    // from `alpha`, a row of the same layout.
    template <int bpp>
    void writeRow(int r, uchar* out, const uchar* alpha) const
    {
        const uchar* in = byteBlock_.data() + r * ch;
        const int w = width_;
        if constexpr (bpp == 1) {
            for (int x = 0; x < w; ++x)
                out[x] = in[static_cast<size_t>(x) * kLane];
        } else if constexpr (bpp == 3) {
            for (int x = 0; x + 1 < w; ++x)
                std::memcpy(out + x * 3, in + static_cast<size_t>(x) * kLane, 4);
            std::memcpy(out + (w - 1) * 3, in + static_cast<size_t>(w - 1) * kLane, 3);
        } else {
            for (int x = 0; x < w; ++x) {
                std::memcpy(out + x * 4, in + static_cast<size_t>(x) * kLane, 3);
                out[x * 4 + 3] = alpha[x * 4 + 3];
            }
        }
    }

private:
    ExtendedBox box_;
    int width_;
    size_t values_;
    std::vector<uint16_t> fixedBlock_;
    std::vector<uchar> byteBlock_;
    std::vector<float> a_, b_, sum_;
};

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
    // four values of padding for the 8-byte copies of the row pass.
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
                    loadPixels<bpp>(in, o, sw);
                },
                [&](int y, const float* in) {
                    floatsToFixed8(in, mid.get() + (static_cast<size_t>(y) * w + x0) * ch, width);
                });
        }
    });

    const int blocks = (h + kBlockRows - 1) / kBlockRows;
    parallelRows(blocks, static_cast<long long>(w) * ch * kBlockRows * 8, [&](int begin, int end) {
        RowBlockPass<ch> pass(box, w);
        for (int blk = begin; blk < end; ++blk) {
            const int y0 = blk * kBlockRows, rowsHere = std::min(kBlockRows, h - y0);
            // Rows past the bottom repeat the last one; they are computed and dropped.
            const uint16_t* rows[kBlockRows];
            for (int r = 0; r < kBlockRows; ++r)
                rows[r] = mid.get() + static_cast<size_t>(y0 + std::min(r, rowsHere - 1)) * w * ch;
            pass.run(rows);
            for (int r = 0; r < rowsHere; ++r) {
                const int y = y0 + r;
                pass.template writeRow<bpp>(r, result.scanLine(y),
                                            picture.scanLine(area.top() + y) + area.left() * bpp);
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

namespace {

// The column passes' output is kept in chunks of rows, handed from the decoding thread to the
// encoding one and reused once the row passes are through with them; a whole number of blocks.
constexpr int kChunkRows = 8 * kBlockRows;
using Chunk = std::unique_ptr<uint16_t[]>;

// Row y of the column passes' output, in its chunk.
inline uint16_t* chunkRow(const std::vector<Chunk>& chunks, int y, int rowValues)
{
    return chunks[size_t(y / kChunkRows)].get() + static_cast<size_t>(y % kChunkRows) * rowValues;
}

// One strip of columns of the stream's column passes, from its last step up to `until`.
KORVANI_WIDE_VECTORS void passStripColumns(BoxPasses<>& passes, int h, int until, const uchar* top,
                                           qsizetype bytesPerLine, int x0, int width, const std::vector<Chunk>& chunks,
                                           int rowValues)
{
    passes.advance(
        h, until, [&](int y, float* o) { bytesToFloats(top + y * bytesPerLine + x0 * 3, o, width); },
        [&](int y, const float* in) { floatsToFixed8(in, chunkRow(chunks, y, rowValues) + x0 * 3, width); });
}

} // namespace

struct GaussianRowStream::State {
    State(double sigma, int width, int height)
        : box(boxFor(sigma)), w(width), h(height), rowValues(width * 3), stripWidth(stripPixels(box, 3)),
          lag(3 * (box.radius + 1)), chunks(size_t((height + kChunkRows - 1) / kChunkRows))
    {
        for (int x0 = 0; x0 < w; x0 += stripWidth) {
            strips.emplace_back(box, stripWidth * 3);
            strips.back().useLanes(std::min(stripWidth, w - x0) * 3);
        }
    }

    const uint16_t* midRow(int y) const { return chunkRow(chunks, y, rowValues); }
    int made(int steps) const { return std::clamp(steps - lag, 0, h); }

    Chunk takeChunk()
    {
        {
            const std::lock_guard lock(spareMutex);
            if (!spare.empty()) {
                Chunk chunk = std::move(spare.back());
                spare.pop_back();
                return chunk;
            }
        }
        // Four values of padding for the 8-byte copies of the row passes.
        return std::make_unique_for_overwrite<uint16_t[]>(static_cast<size_t>(kChunkRows) * rowValues + 4);
    }
    void giveBack(Chunk chunk)
    {
        const std::lock_guard lock(spareMutex);
        spare.push_back(std::move(chunk));
    }

    const ExtendedBox box;
    const int w, h, rowValues, stripWidth;
    const int lag; // a column pass step t reads input row t and makes row t - lag

    // The column passes' side (the decoding thread).
    std::vector<BoxPasses<>> strips; // one per strip of columns, each along its own line of rows
    int steps = 0;                   // the same for every strip

    // Filled on the column passes' side before the rows are passed on, emptied on the other.
    std::vector<Chunk> chunks;
    std::mutex spareMutex;
    std::vector<Chunk> spare;

    // The row passes' side (the encoding thread).
    std::unique_ptr<RowBlockPass<3>> rowPass;
    int done = 0;
    int chunksDone = 0;
};

GaussianRowStream::GaussianRowStream(double sigma, int width, int height)
    : state_(std::make_unique<State>(sigma, width, height))
{
}

GaussianRowStream::~GaussianRowStream() = default;

int GaussianRowStream::passColumns(const uchar* top, qsizetype bytesPerLine, int available)
{
    State& s = *state_;
    const int lastStep = available >= s.h ? s.h + s.lag : available;
    if (s.steps < lastStep) {
        const int firstChunk = s.made(s.steps) / kChunkRows;
        const int endChunk = (s.made(lastStep) + kChunkRows - 1) / kChunkRows;
        for (int c = firstChunk; c < endChunk; ++c)
            if (!s.chunks[size_t(c)])
                s.chunks[size_t(c)] = s.takeChunk();
        for (size_t k = 0; k < s.strips.size(); ++k) {
            const int x0 = static_cast<int>(k) * s.stripWidth;
            passStripColumns(s.strips[k], s.h, lastStep, top, bytesPerLine, x0, std::min(s.stripWidth, s.w - x0) * 3,
                             s.chunks, s.rowValues);
        }
        s.steps = lastStep;
    }
    return s.made(s.steps);
}

int GaussianRowStream::passRows(int made, const Sink& sink)
{
    State& s = *state_;
    if (!s.rowPass)
        s.rowPass = std::make_unique<RowBlockPass<3>>(s.box, s.w);
    while (s.done < made && (made - s.done >= kBlockRows || made == s.h)) {
        const int rowsHere = std::min(kBlockRows, s.h - s.done);
        // Rows past the bottom repeat the last one; they are computed and dropped.
        const uint16_t* rows[kBlockRows];
        for (int r = 0; r < kBlockRows; ++r)
            rows[r] = s.midRow(s.done + std::min(r, rowsHere - 1));
        s.rowPass->run(rows);
        for (int r = 0; r < rowsHere; ++r) {
            const int y = s.done + r;
            s.rowPass->writeRow<3>(r, sink.rowFor(y), nullptr);
            if (sink.rowDone)
                sink.rowDone(y);
        }
        s.done += rowsHere;
    }
    for (; s.chunksDone < static_cast<int>(s.chunks.size()) && ((s.chunksDone + 1) * kChunkRows <= s.done || s.done == s.h);
         ++s.chunksDone)
        s.giveBack(std::move(s.chunks[size_t(s.chunksDone)]));
    return s.done;
}

RowStreamOperation gaussianRowStages(double sigma, std::function<GaussianRowStream::Sink(const DecodedRows&)> sinkFor)
{
    auto stream = std::make_shared<std::unique_ptr<GaussianRowStream>>();
    return {[stream, sigma](const DecodedRows& rows) {
                if (!*stream)
                    *stream = std::make_unique<GaussianRowStream>(sigma, rows.width, rows.height);
                return (*stream)->passColumns(rows.top, rows.bytesPerLine, rows.available);
            },
            [stream, sinkFor = std::move(sinkFor)](const DecodedRows& rows) {
                return (*stream)->passRows(rows.available, sinkFor(rows));
            }};
}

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
