// Scaling in two separable passes (across, then down) with weight tables in fixed point.

#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"
#include "imaging/ScaleRows.h"
#include "imaging/ScratchBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace imaging {

namespace {

using namespace scaling;

double keysCubic(double x) // Keys, a = -0.5 (Catmull-Rom)
{
    // The kernel is symmetric, so only the distance matters. It is 1 at 0 and 0 at 1 and 2. For
    // example, x = 0.5 gives 0.5625, and x = 1.5 gives -0.0625, a small negative lobe.
    x = std::fabs(x);
    if (x < 1)
        return (1.5 * x - 2.5) * x * x + 1;
    if (x < 2)
        return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    return 0;
}

// Turns real weights for the source span [lo, lo + raw.size()) into clamped integer taps that
// sum to exactly kWeightOne.
void appendTaps(WeightTable& table, int srcSize, int lo, const std::vector<double>& raw)
{
    // The weights are normalised by their own sum. buildWeights replaces any set whose sum is
    // zero, so the division here always has a nonzero divisor.
    double sum = 0;
    for (double w : raw)
        sum += w;
    const int hi = lo + static_cast<int>(raw.size()) - 1;
    // Taps that fall outside the source are folded onto the nearest edge pixel. For example, with
    // srcSize 10, lo -2 and four raw weights, rows -2, -1 and 0 all add into folded[0] and row 1
    // goes to folded[1], so n is 2.
    const int first = std::clamp(lo, 0, srcSize - 1);
    const int last = std::clamp(hi, 0, srcSize - 1);
    const int n = last - first + 1;
    std::vector<double> folded(n, 0.0);
    for (size_t k = 0; k < raw.size(); ++k)
        folded[std::clamp(lo + static_cast<int>(k), 0, srcSize - 1) - first] += raw[k] / sum;

    // Every destination index stores its taps back to back in one shared weights array; offset
    // marks where this index's run begins.
    const int offset = static_cast<int>(table.weights.size());
    int total = 0, largest = 0;
    for (int k = 0; k < n; ++k) {
        const int w = static_cast<int>(std::lround(folded[k] * kWeightOne));
        table.weights.push_back(w);
        total += w;
        if (std::abs(w) > std::abs(table.weights[offset + largest]))
            largest = k;
    }
    table.weights[offset + largest] += kWeightOne - total;
    table.first.push_back(first);
    table.count.push_back(n);
    table.offset.push_back(offset);
    // maxTaps is the widest run of taps; RowScaler uses it as the per-row cost it passes to
    // parallelRows.
    table.maxTaps = std::max(table.maxTaps, n);
}

// scale is source over destination, so a value above 1 means shrinking. Each destination index
// gets real weights over a source span, chosen by one of three kernels, and appendTaps turns them
// into clamped fixed-point taps.
WeightTable buildWeights(int srcSize, int dstSize, bool bicubic)
{
    WeightTable table;
    const double scale = static_cast<double>(srcSize) / dstSize;
    std::vector<double> raw;
    for (int d = 0; d < dstSize; ++d) {
        raw.clear();
        int lo = 0;
        if (bicubic) {
            // centre maps the destination pixel centre into source coordinates. When shrinking,
            // the cubic is stretched by scale so it covers every source pixel the cell spans. For
            // example, src 4, dst 8, d = 3 gives centre 1.25, lo 0 and hi 3, at distances -1.25,
            // -0.25, 0.75 and 1.75.
            const double widen = std::max(1.0, scale);
            const double centre = (d + 0.5) * scale - 0.5;
            lo = static_cast<int>(std::floor(centre - 2 * widen)) + 1;
            const int hi = static_cast<int>(std::ceil(centre + 2 * widen)) - 1;
            for (int i = lo; i <= hi; ++i)
                raw.push_back(keysCubic((i - centre) / widen));
        } else if (scale > 1) {
            // Area averaging: each source pixel counts by its overlap with the destination cell.
            const double start = d * scale, end = (d + 1) * scale;
            // For example, src 10, dst 4 (scale 2.5), d = 1 gives the span 2.5 to 5.0. That yields
            // pixels 2, 3 and 4 with overlaps 0.5, 1 and 1.
            lo = static_cast<int>(std::floor(start));
            const int hi = std::min(srcSize - 1, static_cast<int>(std::ceil(end)) - 1);
            for (int i = lo; i <= hi; ++i)
                raw.push_back(std::min<double>(i + 1, end) - std::max<double>(i, start));
        } else {
            // Linear interpolation is used when enlarging or when the size is unchanged in this
            // direction. For example, scale 0.5 and d = 0 give centre -0.25, lo -1 and t 0.75;
            // after folding, both taps land on pixel 0.
            const double centre = (d + 0.5) * scale - 0.5;
            lo = static_cast<int>(std::floor(centre));
            const double t = centre - lo;
            raw.push_back(1 - t);
            raw.push_back(t);
        }
        double sum = 0;
        for (double w : raw)
            sum += w;
        if (sum == 0) { // cannot happen for these kernels; keeps the division safe
            raw.assign(1, 1.0);
            lo = std::clamp(static_cast<int>(std::lround((d + 0.5) * scale - 0.5)), 0, srcSize - 1);
        }
        appendTaps(table, srcSize, lo, raw);
    }
    // narrowWeights is filled only when every tap fits in 16 bits; otherwise it stays empty.
    if (std::all_of(table.weights.begin(), table.weights.end(), [](int32_t w) { return w >= INT16_MIN && w <= INT16_MAX; }))
        table.narrowWeights.assign(table.weights.begin(), table.weights.end());
    return table;
}

// xs holds byte offsets into a source row. (2x+1)·srcW/(2·width) picks the source pixel under the
// destination pixel's centre, using 64-bit integer arithmetic. For example, srcW 3 and width 2
// give pixels 0 and 2.
Picture scaleNearest(const Picture& src, int width, int height)
{
    const int bpp = src.bytesPerPixel();
    Picture dst(width, height, src.bitsPerPixel());
    std::vector<int> xs(width);
    for (int x = 0; x < width; ++x)
        xs[x] = static_cast<int>((2LL * x + 1) * src.width() / (2LL * width)) * bpp;
    parallelRows(height, static_cast<long long>(width) * bpp, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const int sy = static_cast<int>((2LL * y + 1) * src.height() / (2LL * height));
            const uchar* in = src.scanLine(sy);
            uchar* out = dst.scanLine(y);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < bpp; ++c)
                    out[x * bpp + c] = in[xs[x] + c];
        }
    });
    return dst;
}

// The whole picture is handed to RowScaler as one batch of rows.
Picture scaleFiltered(const Picture& src, int width, int height, bool bicubic)
{
    RowScaler scaler(src.width(), src.height(), src.bitsPerPixel(), width, height, bicubic);
    scaler.addRows(src.scanLine(0), src.height(), src.bytesPerLine());
    return scaler.result();
}

} // namespace

namespace scaling {

// mid_ holds horizontally scaled rows only for source rows firstRow_ through lastRow_, the span
// the vertical taps read, indexed relative to firstRow_.
RowScaler::RowScaler(int sourceWidth, int sourceHeight, int bits, int width, int height, bool bicubic, bool ownThreads)
    : sourceWidth_(sourceWidth), bytesPerPixel_(bits / 8), across_(buildWeights(sourceWidth, width, bicubic)),
      down_(buildWeights(sourceHeight, height, bicubic)), midStride_(width * bytesPerPixel_),
      firstRow_(down_.first.front()), lastRow_(down_.first.back() + down_.count.back() - 1),
      // Both passes write every value, so neither buffer starts filled.
      mid_(static_cast<size_t>(lastRow_ - firstRow_ + 1) * midStride_),
      target_(Picture::fromImage(QImage(width, height, formatForBits(bits)), bits)), ownThreads_(ownThreads)
{
    // A failed target allocation is thrown as bad_alloc, which sizePicture turns into an
    // ImagingError.
    if (target_.isNull())
        throw std::bad_alloc();
}

// Batches must arrive in order from the top, each starting where the last ended; added_ counts the
// rows received so far. Each call scales the new rows across, then writes every target row whose
// vertical taps have now all arrived; made_ counts the target rows written.
void RowScaler::addRows(const uchar* firstRow, int rows, qsizetype bytesPerLine)
{
    // Without its own threads, the scaler runs the body once on the calling thread for the whole
    // range.
    const auto spread = [this](int count, long long costPerItem, auto&& body) {
        if (ownThreads_)
            parallelRows(count, costPerItem, body);
        else if (count > 0)
            body(0, count);
    };
    // The rows of this batch some target row reads.
    const int from = std::max(added_, firstRow_), to = std::min(added_ + rows, lastRow_ + 1);
    // from and to are absolute source rows; r - added_ turns one into an index within this batch.
    if (from < to)
        spread(to - from, static_cast<long long>(midStride_) * across_.maxTaps, [&](int begin, int end) {
            for (int r = from + begin; r < from + end; ++r)
                scaleRowAcross(firstRow + (r - added_) * bytesPerLine, sourceWidth_, bytesPerPixel_,
                               mid_.get() + static_cast<size_t>(r - firstRow_) * midStride_,
                               static_cast<int>(across_.first.size()), across_);
        });
    added_ += rows;

    // The target rows whose last source row is in.
    const int height = target_.height();
    int ready = made_;
    // The scan stops at the first target row whose last tap row has not yet been added.
    while (ready < height && down_.first[size_t(ready)] + down_.count[size_t(ready)] <= added_)
        ++ready;
    uchar* const targetRows = target_.scanLine(0);
    const qsizetype targetStride = target_.bytesPerLine();
    // scaleRowDown reads the mid_ rows that start at down_.first[y], shifted by firstRow_.
    spread(ready - made_, static_cast<long long>(midStride_) * down_.maxTaps, [&](int begin, int end) {
        for (int y = made_ + begin; y < made_ + end; ++y)
            scaleRowDown(mid_.get(), midStride_, firstRow_, targetRows + y * targetStride, midStride_, down_, y);
    });
    made_ = ready;
}

} // namespace scaling

// SizeBicubic wins over SizeResample, and neither gives nearest neighbour. An unchanged size
// returns without copying. The picture is replaced only once scaling succeeds.
void sizePicture(Picture& picture, int width, int height, int flags)
{
    requirePicture(picture, "size");
    if (width < 1 || height < 1)
        throw ImagingError("size: width and height must be at least 1");
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        throw ImagingError("size: the requested picture is too large (at most " + std::to_string(kMaxPictureSide) + " pixels a side)");
    if (width == picture.width() && height == picture.height())
        return;
    try {
        if (flags & SizeBicubic)
            picture = scaleFiltered(picture, width, height, true);
        else if (flags & SizeResample)
            picture = scaleFiltered(picture, width, height, false);
        else
            picture = scaleNearest(picture, width, height);
    } catch (const std::bad_alloc&) {
        throw ImagingError("size: not enough memory for the requested picture");
    }
}

} // namespace imaging
