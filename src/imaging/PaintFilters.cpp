/*
 * Neighbourhood and point filters that paint over a 24-bit picture in place. Each public function
 * first calls prepare(), which checks the picture, converts it to 24 bits and gives it pixels of
 * its own, and then splits the rows into bands with parallelRows. Filters that read neighbours
 * (median, oilify, emboss, edges) read from an unalteredCopy() taken before any band starts, so no
 * band sees another band's output. medianBand and oilifyBand rebuild their per-column histograms
 * from their own first row, so a band's result does not depend on where the bands are cut.
 */
#include "imaging/PaintFilters.h"

#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace imaging {

namespace {

// The picture at 24 bits with pixels of its own.
void prepare(Picture& picture, const char* operation)
{
    // Detaching here on the calling thread means the worker threads' later scanLine() calls find
    // the pixels already owned and never copy at the same time.
    requirePicture(picture, operation);
    picture.convertTo(24);
    picture.detach();
}

// A copy to read from while the picture itself is written (it gets pixels of its own here, before
// any thread writes).
Picture unalteredCopy(Picture& picture)
{
    // The copy shares the pixels, so detach() gives the picture fresh ones and leaves the shared
    // original to the source alone; writes then never reach what is being read.
    Picture source = picture;
    picture.detach();
    return source;
}

int clampIndex(int i, int count)
{
    // Repeats the outermost index outside the range, e.g. (-2, 10) gives 0 and (12, 10) gives 9;
    // count must be at least 1.
    return i < 0 ? 0 : i >= count ? count - 1 : i;
}

std::uint8_t clampByte(int v)
{
    return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

struct Window {
    int before; // reaches this far up / left
    int after;  // and this far down / right
};

// before + after + 1 always equals size: size 5 gives 2 and 2, size 4 gives 2 and 1, size 1 gives
// 0 and 0.
Window windowOf(int size)
{
    return {size / 2, size - 1 - size / 2};
}

// ---- median ----------------------------------------------------------------------------------

constexpr int kBins = 256;
// Each coarse bin covers 16 fine values (v >> 4), so the median search looks at 16 coarse counts
// and then one 16-value segment, not 256 values.
constexpr int kCoarse = 16;

// Per column, how often each value appears in the window's rows. uint16 is enough even for the
// summed window histogram: at most 255 x 255 = 65025 entries.
struct ChannelHistograms {
    std::vector<std::uint16_t> fine;   // width x 256
    std::vector<std::uint16_t> coarse; // width x 16
};

void medianBand(const Picture& source, Picture& target, int size, int begin, int end)
{
    const int w = source.width();
    const int h = source.height();
    const Window win = windowOf(size);
    // Size 3 gives 4, the fifth of nine values; size 4 gives 7, the eighth of sixteen.
    const int rank = (size * size - 1) / 2; // lower middle, 0-based
    ChannelHistograms columns[3];
    for (auto& c : columns) {
        c.fine.assign(std::size_t(w) * kBins, 0);
        c.coarse.assign(std::size_t(w) * kCoarse, 0);
    }
    // A sign of -1 is added as 65535, so uint16 wraparound subtracts exactly.
    auto addRow = [&](int y, int sign) {
        const uchar* row = source.scanLine(y);
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const int v = row[3 * x + ch];
                columns[ch].fine[std::size_t(x) * kBins + v] += std::uint16_t(sign);
                columns[ch].coarse[std::size_t(x) * kCoarse + (v >> 4)] += std::uint16_t(sign);
            }
    };
    // Clamped rows are counted once per position they fill: with begin 0 and size 5, row 0 is
    // added three times.
    for (int k = -win.before; k <= win.after; ++k)
        addRow(clampIndex(begin + k, h), 1);

    constexpr int kNever = -1'000'000;
    std::array<std::uint16_t, kBins> fine{};
    std::array<std::uint16_t, kCoarse> coarse{};
    std::array<int, kCoarse> validAt{};
    for (int y = begin; y < end; ++y) {
        if (y > begin) {
            // The window moves down one row; the removed row is clamped the same way as when it
            // was added, so the counts cancel exactly.
            addRow(clampIndex(y - 1 - win.before, h), -1);
            addRow(clampIndex(y + win.after, h), 1);
        }
        uchar* out = target.scanLine(y);
        for (int ch = 0; ch < 3; ++ch) {
            const std::uint16_t* colFine = columns[ch].fine.data();
            const std::uint16_t* colCoarse = columns[ch].coarse.data();
            // The coarse histogram follows every step; a fine segment of 16 values is brought up
            // to date only when the median falls into it, which it mostly keeps doing.
            coarse.fill(0);
            // validAt[bin] is the column at which that fine segment was last correct; kNever
            // forces a full rebuild at the first use in this row and channel.
            validAt.fill(kNever);
            auto addCoarse = [&](int x, int sign) {
                const std::uint16_t* c = colCoarse + std::size_t(x) * kCoarse;
                if (sign > 0)
                    for (int i = 0; i < kCoarse; ++i)
                        coarse[i] = std::uint16_t(coarse[i] + c[i]);
                else
                    for (int i = 0; i < kCoarse; ++i)
                        coarse[i] = std::uint16_t(coarse[i] - c[i]);
            };
            auto addSegment = [&](int bin, int x, int sign) {
                const std::uint16_t* f = colFine + std::size_t(x) * kBins + 16 * bin;
                std::uint16_t* k = fine.data() + 16 * bin;
                if (sign > 0)
                    for (int i = 0; i < 16; ++i)
                        k[i] = std::uint16_t(k[i] + f[i]);
                else
                    for (int i = 0; i < 16; ++i)
                        k[i] = std::uint16_t(k[i] - f[i]);
            };
            auto segmentAt = [&](int bin, int x) {
                const int from = validAt[bin];
                if (from == x)
                    return;
                // A recent segment is slid column by column, two updates per step; one further
                // back than size columns is cheaper to rebuild from the size columns of the
                // window.
                if (from != kNever && x - from <= size) {
                    for (int step = from + 1; step <= x; ++step) {
                        addSegment(bin, clampIndex(step - 1 - win.before, w), -1);
                        addSegment(bin, clampIndex(step + win.after, w), 1);
                    }
                } else {
                    std::fill_n(fine.data() + 16 * bin, 16, std::uint16_t(0));
                    for (int k = -win.before; k <= win.after; ++k)
                        addSegment(bin, clampIndex(x + k, w), 1);
                }
                validAt[bin] = x;
            };
            for (int k = -win.before; k <= win.after; ++k)
                addCoarse(clampIndex(k, w), 1);
            for (int x = 0; x < w; ++x) {
                if (x > 0) {
                    addCoarse(clampIndex(x - 1 - win.before, w), -1);
                    addCoarse(clampIndex(x + win.after, w), 1);
                }
                // Example with rank 4 and coarse counts 3, 1, 5: bin 0 gives seen 3, bin 1 gives
                // seen 4, and bin 2 stops the walk because 4 + 5 exceeds 4, so the median lies in
                // values 32..47.
                int seen = 0;
                int bin = 0;
                while (seen + coarse[bin] <= rank)
                    seen += coarse[bin++];
                segmentAt(bin, x);
                int v = bin * 16;
                // The walk ends inside the segment, since its counts add up to more than rank -
                // seen.
                while (seen + fine[v] <= rank)
                    seen += fine[v++];
                out[3 * x + ch] = uchar(v);
            }
        }
    }
}

// ---- oilify ----------------------------------------------------------------------------------

constexpr int kClasses = 32;

// uint32 sums hold the worst case of 255 x 255 pixels at 255, which is 16,581,375.
struct ClassHistogram {
    std::array<std::uint32_t, kClasses> count{};
    std::array<std::uint32_t, kClasses> sum[3]{};
};

void oilifyBand(const Picture& source, Picture& target, int size, int begin, int end)
{
    const int w = source.width();
    const int h = source.height();
    const Window win = windowOf(size);
    std::vector<ClassHistogram> columns(w);
    auto addRow = [&](int y, int sign) {
        const uchar* row = source.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const uchar* p = row + 3 * x;
            // Mean brightness divided by 8 gives classes 0..31, e.g. (200 + 100 + 30) / 3 = 110,
            // then 110 >> 3 = 13. The channel byte order does not matter to the sum.
            const int cls = ((p[0] + p[1] + p[2]) / 3) >> 3;
            ClassHistogram& c = columns[x];
            c.count[cls] += std::uint32_t(sign);
            for (int ch = 0; ch < 3; ++ch)
                c.sum[ch][cls] += std::uint32_t(sign * p[ch]);
        }
    };
    for (int k = -win.before; k <= win.after; ++k)
        addRow(clampIndex(begin + k, h), 1);

    ClassHistogram kernel;
    auto addColumn = [&](int x, bool add) {
        const ClassHistogram& c = columns[x];
        for (int i = 0; i < kClasses; ++i) {
            if (add) {
                kernel.count[i] += c.count[i];
                kernel.sum[0][i] += c.sum[0][i];
                kernel.sum[1][i] += c.sum[1][i];
                kernel.sum[2][i] += c.sum[2][i];
            } else {
                kernel.count[i] -= c.count[i];
                kernel.sum[0][i] -= c.sum[0][i];
                kernel.sum[1][i] -= c.sum[1][i];
                kernel.sum[2][i] -= c.sum[2][i];
            }
        }
    };
    for (int y = begin; y < end; ++y) {
        if (y > begin) {
            addRow(clampIndex(y - 1 - win.before, h), -1);
            addRow(clampIndex(y + win.after, h), 1);
        }
        // Unlike median, the window histogram is rebuilt at the start of each row from the
        // columns.
        kernel = ClassHistogram{};
        for (int k = -win.before; k <= win.after; ++k)
            addColumn(clampIndex(k, w), true);
        uchar* out = target.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (x > 0) {
                addColumn(clampIndex(x - 1 - win.before, w), false);
                addColumn(clampIndex(x + win.after, w), true);
            }
            int best = 0;
            // The strict comparison keeps the lowest class on a tie, which is the darker one.
            for (int i = 1; i < kClasses; ++i)
                if (kernel.count[i] > kernel.count[best])
                    best = i;
            // n is never 0, because the window always holds size x size entries and best has the
            // largest count.
            const std::uint32_t n = kernel.count[best];
            for (int ch = 0; ch < 3; ++ch)
                out[3 * x + ch] = uchar((kernel.sum[ch][best] + n / 2) / n);
        }
    }
}

int lightness(const uchar* p)
{
    // Bytes are B, G, R, so p[2] is red. The weights add up to 1000, so white gives (255000 + 500)
    // / 1000 = 255.
    return (299 * p[2] + 587 * p[1] + 114 * p[0] + 500) / 1000;
}

} // namespace

void posterizePicture(Picture& picture, int levels)
{
    prepare(picture, "posterize");
    const int n = std::clamp(levels, kPosterizeLevelsMinimum, kPosterizeLevelsMaximum) - 1;
    std::array<uchar, 256> table{};
    for (int v = 0; v < 256; ++v) {
        // With 4 levels (n = 3), v = 100 gives q = 1 and then 85, and v = 200 gives q = 2 and then
        // 170. With 256 levels the table is the identity.
        const int q = (v * n + 127) / 255;
        table[v] = uchar((q * 255 + n / 2) / n);
    }
    const int w = picture.width();
    // Each byte depends only on itself, so no unaltered copy is needed.
    parallelRows(picture.height(), 3LL * w, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* row = picture.scanLine(y);
            for (int i = 0; i < 3 * w; ++i)
                row[i] = table[row[i]];
        }
    });
}

void medianPicture(Picture& picture, int size)
{
    prepare(picture, "median");
    size = std::clamp(size, kNeighbourhoodMinimum, kNeighbourhoodMaximum);
    const Picture source = unalteredCopy(picture);
    parallelRows(picture.height(), 3LL * 600 * picture.width(),
                 [&](int begin, int end) { medianBand(source, picture, size, begin, end); });
}

void oilifyPicture(Picture& picture, int size)
{
    prepare(picture, "oilify");
    size = std::clamp(size, kNeighbourhoodMinimum, kNeighbourhoodMaximum);
    const Picture source = unalteredCopy(picture);
    parallelRows(picture.height(), 600LL * picture.width(),
                 [&](int begin, int end) { oilifyBand(source, picture, size, begin, end); });
}

void embossPicture(Picture& picture, int depth)
{
    prepare(picture, "emboss");
    depth = std::clamp(depth, kEmbossDepthMinimum, kEmbossDepthMaximum);
    const Picture source = unalteredCopy(picture);
    const int w = picture.width();
    parallelRows(picture.height(), 12LL * w, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const uchar* here = source.scanLine(y);
            const uchar* above = source.scanLine(std::max(0, y - 1));
            uchar* out = picture.scanLine(y);
            for (int x = 0; x < w; ++x) {
                // Example: L = 150, the pixel above at 100, depth 100 gives 128 + 50 * 100 / 200 =
                // 153. The top row compares with itself and becomes 128. The division truncates
                // towards zero.
                const int grey = clampByte(128 + (lightness(here + 3 * x) - lightness(above + 3 * x)) * depth / 200);
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = uchar(grey);
            }
        }
    });
}

void detectEdges(Picture& picture, int threshold)
{
    prepare(picture, "edges");
    const Picture source = unalteredCopy(picture);
    const int w = picture.width();
    const int h = picture.height();
    parallelRows(h, 30LL * w, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const uchar* up = source.scanLine(clampIndex(y - 1, h));
            const uchar* mid = source.scanLine(y);
            const uchar* down = source.scanLine(clampIndex(y + 1, h));
            uchar* out = picture.scanLine(y);
            for (int x = 0; x < w; ++x) {
                const int l = 3 * clampIndex(x - 1, w);
                const int c = 3 * x;
                const int r = 3 * clampIndex(x + 1, w);
                for (int ch = 0; ch < 3; ++ch) {
                    // A step from 0 on the left to 255 on the right gives gx = 4 x 255 = 1020 and
                    // gy = 0, so m = min(255, 510) = 255. A flat area gives 0.
                    const int gx = (up[r + ch] + 2 * mid[r + ch] + down[r + ch]) - (up[l + ch] + 2 * mid[l + ch] + down[l + ch]);
                    const int gy = (down[l + ch] + 2 * down[c + ch] + down[r + ch]) - (up[l + ch] + 2 * up[c + ch] + up[r + ch]);
                    const int m = std::min(255, (std::abs(gx) + std::abs(gy)) / 2);
                    out[c + ch] = uchar(m < threshold ? 0 : m);
                }
            }
        }
    });
}

void underlayPicture(Picture& picture, const Picture& pattern, bool stretch)
{
    prepare(picture, "underlay");
    requirePicture(pattern, "underlay");
    // The copy is converted, leaving the caller's pattern as it is.
    Picture paper = pattern;
    paper.convertTo(24);
    if (stretch && paper.size() != picture.size())
        sizePicture(paper, picture.width(), picture.height(), SizeResample);
    const int w = picture.width();
    const int pw = paper.width();
    const int ph = paper.height();
    parallelRows(picture.height(), 6LL * w, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* row = picture.scanLine(y);
            // When the pattern is stretched, its size equals the picture's, so the modulo changes
            // nothing; otherwise it tiles the pattern.
            const uchar* paperRow = paper.scanLine(y % ph);
            for (int x = 0; x < w; ++x) {
                const uchar* p = paperRow + 3 * (x % pw);
                for (int ch = 0; ch < 3; ++ch)
                    row[3 * x + ch] = uchar((row[3 * x + ch] * p[ch] + 127) / 255);
            }
        }
    });
}

} // namespace imaging
