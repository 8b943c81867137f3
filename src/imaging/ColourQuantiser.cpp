/*
 * Turns a picture into a palette plus one byte index per pixel. quantizeColours first brings the
 * picture to 24 bits and tries collectExactColours. If the distinct colours fit the limit,
 * mapExactly sorts them and finds each pixel by binary search, without dithering. Otherwise
 * WuQuantiser builds cumulative colour moments once in its constructor, and palette() splits the
 * colour cube into boxes and returns their mean colours. mapToPalette then maps pixels through a
 * NearestColour cache, with or without error diffusion. Every helper reads pixels as blue, green,
 * red bytes.
 */
#include "imaging/ColourQuantiser.h"

#include "imaging/CodecSupport.h"

#include <algorithm>
#include <array>
#include <limits>

namespace imaging {
namespace {

// Collects the distinct colours; false as soon as there are more than `limit`.
bool collectExactColours(const Picture& picture, int limit, std::vector<QRgb>& colours)
{
    // Open addressing on 24-bit colours; stored as colour + 1 so that 0 means empty.
    constexpr uint32_t kSlots = 1024;
    // quantizeColours passes a limit of at most 256, so the 1024 slots are at most a quarter full
    // and the linear probe below always finds the colour or an empty slot.
    std::array<uint32_t, kSlots> table{};
    // Runs of one colour skip the lookup. The start value has its top byte set, which no 24-bit
    // colour has, so the first pixel is always looked up.
    uint32_t last = 0xFFFFFFFFu;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, row += 3) {
            const uint32_t colour = (uint32_t(row[2]) << 16) | (uint32_t(row[1]) << 8) | row[0];
            if (colour == last)
                continue;
            last = colour;
            // Multiplicative hash: the top 10 bits of the 32-bit product give a slot from 0 to
            // 1023, matching kSlots.
            uint32_t slot = (colour * 2654435761u) >> 22;
            while (table[slot] != 0 && table[slot] != colour + 1)
                slot = (slot + 1) & (kSlots - 1);
            if (table[slot] == 0) {
                // A new colour when the list is already full means there are more than limit
                // distinct colours; the caller then drops the partial list and uses Wu's
                // quantiser.
                if (int(colours.size()) == limit)
                    return false;
                table[slot] = colour + 1;
                // Full alpha makes these values compare equal to the qRgb values looked up in
                // mapExactly.
                colours.push_back(colour | 0xFF000000u);
            }
        }
    }
    return true;
}

IndexedPicture mapExactly(const Picture& picture, std::vector<QRgb> colours)
{
    // Sorting lets lower_bound find each pixel's index; every pixel's colour is in the list, so
    // the search always lands on its exact entry.
    std::sort(colours.begin(), colours.end());
    IndexedPicture out{picture.width(), picture.height(), std::move(colours), {}};
    out.indices.resize(size_t(out.width) * size_t(out.height));
    uint8_t* dst = out.indices.data();
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, row += 3) {
            const QRgb colour = qRgb(row[2], row[1], row[0]);
            *dst++ = uint8_t(std::lower_bound(out.palette.begin(), out.palette.end(), colour) - out.palette.begin());
        }
    }
    return out;
}

// Wu's colour quantiser: cumulative moments over a 33^3 grid (index 0 is the zero border),
// boxes are cut where the summed variance drops most.
class WuQuantiser {
public:
    // Counts pixels, channel sums and sums of squares per 5-bit cell. A channel value of 200 falls
    // into cell (200 >> 3) + 1 = 26, so cell 0 on each axis stays zero as the border the running
    // totals need.
    explicit WuQuantiser(const Picture& picture)
    {
        for (int y = 0; y < picture.height(); ++y) {
            const uchar* row = picture.scanLine(y);
            for (int x = 0; x < picture.width(); ++x, row += 3) {
                const int r = row[2], g = row[1], b = row[0];
                const int i = index((r >> 3) + 1, (g >> 3) + 1, (b >> 3) + 1);
                weight_[i] += 1;
                red_[i] += r;
                green_[i] += g;
                blue_[i] += b;
                squares_[i] += double(r * r + g * g + b * b);
            }
        }
        accumulate();
    }

    // Greedy splitting: each round cuts the box with the largest variance in two, until maxColours
    // boxes exist or no box has variance left, so fewer colours than maxColours can come back.
    std::vector<QRgb> palette(int maxColours)
    {
        std::vector<Box> boxes(static_cast<size_t>(maxColours));
        std::vector<double> variance(static_cast<size_t>(maxColours), 0.0);
        boxes[0] = Box{0, kSide - 1, 0, kSide - 1, 0, kSide - 1};
        int count = 1;
        int next = 0;
        while (count < maxColours) {
            if (cut(boxes[size_t(next)], boxes[size_t(count)])) {
                // A box of one cell cannot be cut again, so it gets variance 0 and is never
                // chosen.
                variance[size_t(next)] = volumeOf(boxes[size_t(next)]) > 1 ? boxVariance(boxes[size_t(next)]) : 0.0;
                variance[size_t(count)] = volumeOf(boxes[size_t(count)]) > 1 ? boxVariance(boxes[size_t(count)]) : 0.0;
                ++count;
            } else {
                // A box that cannot be cut is given zero variance so the search below does not
                // pick it again.
                variance[size_t(next)] = 0.0;
            }
            next = 0;
            for (int i = 1; i < count; ++i)
                if (variance[size_t(i)] > variance[size_t(next)])
                    next = i;
            // When every box is at zero, no cut gains anything; stopping here avoids retrying the
            // same box forever.
            if (variance[size_t(next)] <= 0.0)
                break;
        }
        std::vector<QRgb> colours;
        for (int i = 0; i < count; ++i) {
            const Box& box = boxes[size_t(i)];
            const double w = double(sum(box, weight_));
            if (w <= 0)
                continue;
            const auto mean = [&](const std::vector<int64_t>& m) {
                // The box's mean channel, rounded half up; a red sum of 1000 over 3 pixels gives
                // 333. Empty boxes were skipped above, so w is never zero here.
                return std::clamp(int(double(sum(box, m)) / w + 0.5), 0, 255);
            };
            colours.push_back(qRgb(mean(red_), mean(green_), mean(blue_)));
        }
        return colours;
    }

private:
    static constexpr int kSide = 33;
    struct Box {
        int r0, r1, g0, g1, b0, b1; // lower bounds exclusive, upper inclusive
    };
    enum Axis { Red, Green, Blue };

    static int index(int r, int g, int b) { return (r * kSide + g) * kSide + b; }

    // Three nested prefix sums: along blue within a line, then lines into areas per (g, b), then
    // areas into volumes by adding the previous red plane. Afterwards each entry holds the total
    // over all cells from 1 up to its own index on every axis, and index-0 entries stay zero.
    void accumulate()
    {
        for (int r = 1; r < kSide; ++r) {
            std::array<int64_t, kSide> areaW{}, areaR{}, areaG{}, areaB{};
            std::array<double, kSide> areaS{};
            for (int g = 1; g < kSide; ++g) {
                int64_t lineW = 0, lineR = 0, lineG = 0, lineB = 0;
                double lineS = 0;
                for (int b = 1; b < kSide; ++b) {
                    const int i = index(r, g, b);
                    lineW += weight_[i];
                    lineR += red_[i];
                    lineG += green_[i];
                    lineB += blue_[i];
                    lineS += squares_[i];
                    areaW[b] += lineW;
                    areaR[b] += lineR;
                    areaG[b] += lineG;
                    areaB[b] += lineB;
                    areaS[b] += lineS;
                    const int above = index(r - 1, g, b);
                    weight_[i] = weight_[above] + areaW[b];
                    red_[i] = red_[above] + areaR[b];
                    green_[i] = green_[above] + areaG[b];
                    blue_[i] = blue_[above] + areaB[b];
                    squares_[i] = squares_[above] + areaS[b];
                }
            }
        }
    }

    template <typename T>
    static T sum(const Box& c, const std::vector<T>& m)
    {
        // Inclusion-exclusion over the eight corners gives the total for cells in (r0, r1] x (g0,
        // g1] x (b0, b1].
        return m[index(c.r1, c.g1, c.b1)] - m[index(c.r1, c.g1, c.b0)] - m[index(c.r1, c.g0, c.b1)]
               + m[index(c.r1, c.g0, c.b0)] - m[index(c.r0, c.g1, c.b1)] + m[index(c.r0, c.g1, c.b0)]
               + m[index(c.r0, c.g0, c.b1)] - m[index(c.r0, c.g0, c.b0)];
    }

    // The part of sum() that does not depend on the cut position along `axis`.
    static int64_t bottom(const Box& c, Axis axis, const std::vector<int64_t>& m)
    {
        switch (axis) {
        case Red:
            return -m[index(c.r0, c.g1, c.b1)] + m[index(c.r0, c.g1, c.b0)] + m[index(c.r0, c.g0, c.b1)]
                   - m[index(c.r0, c.g0, c.b0)];
        case Green:
            return -m[index(c.r1, c.g0, c.b1)] + m[index(c.r1, c.g0, c.b0)] + m[index(c.r0, c.g0, c.b1)]
                   - m[index(c.r0, c.g0, c.b0)];
        case Blue:
            return -m[index(c.r1, c.g1, c.b0)] + m[index(c.r1, c.g0, c.b0)] + m[index(c.r0, c.g1, c.b0)]
                   - m[index(c.r0, c.g0, c.b0)];
        }
        return 0;
    }

    // The corner terms at the plane pos; bottom plus top totals the part of the box up to and
    // including pos along axis.
    static int64_t top(const Box& c, Axis axis, int pos, const std::vector<int64_t>& m)
    {
        switch (axis) {
        case Red:
            return m[index(pos, c.g1, c.b1)] - m[index(pos, c.g1, c.b0)] - m[index(pos, c.g0, c.b1)]
                   + m[index(pos, c.g0, c.b0)];
        case Green:
            return m[index(c.r1, pos, c.b1)] - m[index(c.r1, pos, c.b0)] - m[index(c.r0, pos, c.b1)]
                   + m[index(c.r0, pos, c.b0)];
        case Blue:
            return m[index(c.r1, c.g1, pos)] - m[index(c.r1, c.g0, pos)] - m[index(c.r0, c.g1, pos)]
                   + m[index(c.r0, c.g0, pos)];
        }
        return 0;
    }

    // Sum of squared distances from the box mean: sum of squares minus the squared channel sums
    // divided by the pixel count.
    double boxVariance(const Box& c) const
    {
        const double r = double(sum(c, red_)), g = double(sum(c, green_)), b = double(sum(c, blue_));
        return sum(c, squares_) - (r * r + g * g + b * b) / double(sum(c, weight_));
    }

    static int volumeOf(const Box& c) { return (c.r1 - c.r0) * (c.g1 - c.g0) * (c.b1 - c.b0); }

    // Scores each cut plane from first to last - 1. The score adds, for both halves, the squared
    // channel sums divided by the pixel count. The box's sum of squares is fixed, so the highest
    // score leaves the lowest summed variance. Cuts that empty either half are skipped, and cutAt
    // stays -1 when no cut scores above 0.
    double maximise(const Box& c, Axis axis, int first, int last, int& cutAt, int64_t wholeR,
                    int64_t wholeG, int64_t wholeB, int64_t wholeW) const
    {
        const int64_t baseR = bottom(c, axis, red_), baseG = bottom(c, axis, green_);
        const int64_t baseB = bottom(c, axis, blue_), baseW = bottom(c, axis, weight_);
        double best = 0.0;
        cutAt = -1;
        for (int i = first; i < last; ++i) {
            int64_t halfR = baseR + top(c, axis, i, red_), halfG = baseG + top(c, axis, i, green_);
            int64_t halfB = baseB + top(c, axis, i, blue_), halfW = baseW + top(c, axis, i, weight_);
            if (halfW == 0)
                continue;
            double score = (double(halfR) * halfR + double(halfG) * halfG + double(halfB) * halfB) / double(halfW);
            halfR = wholeR - halfR;
            halfG = wholeG - halfG;
            halfB = wholeB - halfB;
            halfW = wholeW - halfW;
            if (halfW == 0)
                continue;
            score += (double(halfR) * halfR + double(halfG) * halfG + double(halfB) * halfB) / double(halfW);
            if (score > best) {
                best = score;
                cutAt = i;
            }
        }
        return best;
    }

    // Cuts along the axis with the best score, with ties going to red, then green. Returns false,
    // with both boxes untouched, when even the best score is 0, since then no axis has a cut.
    bool cut(Box& first, Box& second) const
    {
        const int64_t wholeR = sum(first, red_), wholeG = sum(first, green_);
        const int64_t wholeB = sum(first, blue_), wholeW = sum(first, weight_);
        int cutR, cutG, cutB;
        const double maxR = maximise(first, Red, first.r0 + 1, first.r1, cutR, wholeR, wholeG, wholeB, wholeW);
        const double maxG = maximise(first, Green, first.g0 + 1, first.g1, cutG, wholeR, wholeG, wholeB, wholeW);
        const double maxB = maximise(first, Blue, first.b0 + 1, first.b1, cutB, wholeR, wholeG, wholeB, wholeW);
        Axis axis;
        if (maxR >= maxG && maxR >= maxB) {
            axis = Red;
            if (cutR < 0)
                return false;
        } else {
            axis = maxG >= maxB ? Green : Blue;
        }
        // second starts as a copy, so only the cut bound differs: first keeps (lower, cut] and
        // second gets (cut, upper].
        second = first;
        switch (axis) {
        case Red: first.r1 = second.r0 = cutR; break;
        case Green: first.g1 = second.g0 = cutG; break;
        case Blue: first.b1 = second.b0 = cutB; break;
        }
        return true;
    }

    std::vector<int64_t> weight_ = std::vector<int64_t>(kSide * kSide * kSide);
    std::vector<int64_t> red_ = std::vector<int64_t>(kSide * kSide * kSide);
    std::vector<int64_t> green_ = std::vector<int64_t>(kSide * kSide * kSide);
    std::vector<int64_t> blue_ = std::vector<int64_t>(kSide * kSide * kSide);
    std::vector<double> squares_ = std::vector<double>(kSide * kSide * kSide);
};

// Nearest palette colour, remembered per 6-bit-per-channel cell (found for the cell's centre).
class NearestColour {
public:
    // Holds a reference, so the palette must outlive this object; each of the 64^3 cache cells
    // starts at -1, meaning not yet searched.
    explicit NearestColour(const std::vector<QRgb>& palette) : palette_(palette), cache_(1 << 18, -1) {}

    int operator()(int r, int g, int b)
    {
        // Six bits per channel: r = 201 falls in cell 50 and is searched at its centre (201 & ~3)
        // | 2 = 202, so values 200 to 203 share one answer.
        const int cell = ((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2);
        int16_t& known = cache_[size_t(cell)];
        if (known < 0)
            known = int16_t(search((r & ~3) | 2, (g & ~3) | 2, (b & ~3) | 2));
        return known;
    }

private:
    // Linear scan for the smallest squared RGB distance; on a tie the earlier palette entry wins.
    int search(int r, int g, int b) const
    {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (size_t i = 0; i < palette_.size(); ++i) {
            const int dr = qRed(palette_[i]) - r, dg = qGreen(palette_[i]) - g, db = qBlue(palette_[i]) - b;
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = int(i);
            }
        }
        return best;
    }

    const std::vector<QRgb>& palette_;
    std::vector<int16_t> cache_;
};

// Expects out.indices to already hold width * height entries and writes them in row order.
void mapToPalette(const Picture& picture, IndexedPicture& out, bool dither)
{
    const int w = picture.width();
    NearestColour nearest(out.palette);
    uint8_t* dst = out.indices.data();
    if (!dither) {
        for (int y = 0; y < picture.height(); ++y) {
            const uchar* row = picture.scanLine(y);
            for (int x = 0; x < w; ++x, row += 3)
                *dst++ = uint8_t(nearest(row[2], row[1], row[0]));
        }
        return;
    }
    // Floyd-Steinberg, left to right; errors in sixteenths, one spare entry on each side.
    std::vector<int> current(size_t(w + 2) * 3, 0), below(size_t(w + 2) * 3, 0);
    // current holds the error carried into this row and below gathers error for the next one; they
    // swap after each row, and the new below is cleared first.
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.scanLine(y);
        std::fill(below.begin(), below.end(), 0);
        for (int x = 0; x < w; ++x) {
            // Entry x + 1 belongs to pixel x, so the spare entries 0 and w + 1 catch error pushed
            // past the left and right edges, which is never read back.
            const size_t e = size_t(x + 1) * 3;
            int value[3];
            for (int c = 0; c < 3; ++c)
                value[c] = std::clamp(row[3 * x + 2 - c] + (current[e + size_t(c)] + 8) / 16, 0, 255);
            const int i = nearest(value[0], value[1], value[2]);
            *dst++ = uint8_t(i);
            const int error[3] = {value[0] - qRed(out.palette[size_t(i)]), value[1] - qGreen(out.palette[size_t(i)]),
                                  value[2] - qBlue(out.palette[size_t(i)])};
            for (int c = 0; c < 3; ++c) {
                // Floyd-Steinberg shares: 7/16 to the right neighbour, then 3, 5 and 1 sixteenths
                // to the three pixels below, from left to right.
                current[e + 3 + size_t(c)] += error[c] * 7;
                below[e - 3 + size_t(c)] += error[c] * 3;
                below[e + size_t(c)] += error[c] * 5;
                below[e + 3 + size_t(c)] += error[c];
            }
        }
        std::swap(current, below);
    }
}

} // namespace

// maxColours is clamped, so 1000 becomes 256 and 0 becomes 2; every palette then has at most 256
// entries and each index fits in a byte.
IndexedPicture quantizeColours(const Picture& picture, int maxColours, bool dither)
{
    if (picture.isNull())
        throw ImagingError("there is no picture to reduce");
    maxColours = std::clamp(maxColours, 2, 256);
    const Picture source = codec::pictureAtDepth(picture, 24);

    std::vector<QRgb> exact;
    if (collectExactColours(source, maxColours, exact))
        return mapExactly(source, std::move(exact));

    IndexedPicture out{source.width(), source.height(), WuQuantiser(source).palette(maxColours), {}};
    out.indices.resize(size_t(out.width) * size_t(out.height));
    mapToPalette(source, out, dither);
    return out;
}

} // namespace imaging
