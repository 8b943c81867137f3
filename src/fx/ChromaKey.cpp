/*
 * Keys out a colour from a 32-bit picture by comparing Cb/Cr chroma, leaving out lightness, so a
 * shaded backdrop still matches its key. estimateKeyColour proposes a key and tolerance from a
 * sampled area. applyChromaKey marks matching pixels, optionally despeckles the marks, clears
 * marked pixels to transparent black and then feathers the resulting alpha plane.
 */
#include "fx/ChromaKey.h"

#include "fx/AlphaFeather.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fx {
namespace {

struct Chroma {
    double cb, cr;
};

Chroma chromaOf(int r, int g, int b)
{
    // Uses the BT.601 Cb and Cr weights, scaled to 0..1 around 0.5, so any grey gives (0.5, 0.5).
    return {(-0.168736 * r - 0.331264 * g + 0.5 * b) / 255.0 + 0.5,
            (0.5 * r - 0.418688 * g - 0.081312 * b) / 255.0 + 0.5};
}

double distance(const Chroma& a, const Chroma& b)
{
    const double dcb = a.cb - b.cb, dcr = a.cr - b.cr;
    // Halving the sum inside the root keeps the distance within 0..1 for coordinates in 0..1.
    return std::sqrt((dcb * dcb + dcr * dcr) / 2);
}

int saturationOf(int r, int g, int b)
{
    // Channels are rescaled to 0..99 before the spread is taken, and black gives 0. Example: (255,
    // 0, 0) gives 99, and (255, 128, 128) scales to 99, 50, 50 and gives 49.
    const auto scaled = [](int c) { return int(std::nearbyint(c / 255.0 * 99)); };
    const int hi = std::max({scaled(r), scaled(g), scaled(b)});
    const int lo = std::min({scaled(r), scaled(g), scaled(b)});
    return hi == 0 ? 0 : (hi - lo) * 99 / hi;
}

QRgb pixelAt(const imaging::Picture& picture, int x, int y)
{
    const uchar* p = picture.scanLine(y) + x * picture.bytesPerPixel();
    return qRgb(p[2], p[1], p[0]);
}

// Positions of `count` even samples over [start, start + length).
std::vector<int> samplePositions(int start, int length)
{
    // Gives at most 15 positions, and the first and last are the ends of the range. Example: start
    // 0, length 100 gives 0, 7, 14, … 99. Length 1 gives just start, and length 0 gives none.
    const int count = std::min(15, length);
    std::vector<int> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(count == 1 ? start + length / 2 : start + int((qint64(i) * (length - 1)) / (count - 1)));
    return positions;
}

struct Samples {
    std::vector<QRgb> colours;
    int hueSpread = 0;
};

Samples samplesOf(const imaging::Picture& picture, const QRect& area)
{
    Samples s;
    int lo = 360, hi = 0;
    for (int y : samplePositions(area.top(), area.height()))
        for (int x : samplePositions(area.left(), area.width())) {
            const QRgb c = pixelAt(picture, x, y);
            s.colours.push_back(c);
            // QColor::hue() returns -1 for greys, which is counted here as 0.
            const int hue = std::max(QColor(c).hue(), 0);
            lo = std::min(lo, hue);
            hi = std::max(hi, hue);
        }
    s.hueSpread = s.colours.empty() ? 0 : hi - lo;
    return s;
}

} // namespace

KeyEstimate estimateKeyColour(const imaging::Picture& picture, const QRect& area)
{
    KeyEstimate estimate;
    // A picture without 3 or 4 bytes per pixel gets the default estimate.
    if (picture.isNull() || (picture.bytesPerPixel() != 3 && picture.bytesPerPixel() != 4))
        return estimate;
    QRect chosen = area.intersected(picture.rect());
    Samples samples;
    // An empty area asks for automatic placement. The picture is cut into a 3 x 3 grid, each cell
    // is shrunk to 66 percent about its centre, and the cell whose samples have the smallest hue
    // spread wins, with ties kept by the earlier cell. Example: width 300 gives inner parts 66
    // wide, starting 17 pixels into each 100-pixel cell.
    if (area.isEmpty()) {
        const int w = picture.width(), h = picture.height();
        bool first = true;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const int x0 = w * column / 3, x1 = w * (column + 1) / 3;
                const int y0 = h * row / 3, y1 = h * (row + 1) / 3;
                const int innerW = std::max(1, int(std::nearbyint((x1 - x0) * 0.66)));
                const int innerH = std::max(1, int(std::nearbyint((y1 - y0) * 0.66)));
                const QRect inner(x0 + (x1 - x0 - innerW) / 2, y0 + (y1 - y0 - innerH) / 2, innerW, innerH);
                if (!picture.rect().contains(inner))
                    continue;
                Samples cell = samplesOf(picture, inner);
                if (first || cell.hueSpread < samples.hueSpread) {
                    samples = std::move(cell);
                    chosen = inner;
                    first = false;
                }
            }
    } else if (!chosen.isEmpty()) {
        samples = samplesOf(picture, chosen);
    }
    if (samples.colours.empty())
        return estimate;
    qint64 r = 0, g = 0, b = 0;
    for (QRgb c : samples.colours) {
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
    }
    const double n = double(samples.colours.size());
    // The key is the rounded mean of the sampled colours.
    estimate.key = qRgb(int(std::nearbyint(r / n)), int(std::nearbyint(g / n)), int(std::nearbyint(b / n)));
    const Chroma key = chromaOf(qRed(estimate.key), qGreen(estimate.key), qBlue(estimate.key));
    // The tolerance is three times the largest chroma distance from the key, measured over every
    // pixel of the chosen area rather than only the samples.
    double largest = 0;
    for (int y = chosen.top(); y <= chosen.bottom(); ++y)
        for (int x = chosen.left(); x <= chosen.right(); ++x) {
            const QRgb c = pixelAt(picture, x, y);
            largest = std::max(largest, distance(chromaOf(qRed(c), qGreen(c), qBlue(c)), key));
        }
    estimate.tolerance = 3 * largest;
    estimate.area = chosen;
    return estimate;
}

double chromaDistance(QRgb a, QRgb b)
{
    return distance(chromaOf(qRed(a), qGreen(a), qBlue(a)), chromaOf(qRed(b), qGreen(b), qBlue(b)));
}

int keySaturation(QRgb colour)
{
    return saturationOf(qRed(colour), qGreen(colour), qBlue(colour));
}

void despeckleKeyMask(std::vector<uchar>& removed, int width, int height)
{
    if (width <= 0 || height <= 0 || removed.size() < size_t(width) * size_t(height))
        return;
    // Sums of removed pixels over every rectangle from the origin, one row and column of zeros
    // in front.
    const size_t stride = size_t(width) + 1;
    std::vector<int> sums(stride * (size_t(height) + 1), 0);
    for (int y = 0; y < height; ++y) {
        int row = 0;
        for (int x = 0; x < width; ++x) {
            row += removed[size_t(y) * width + x];
            sums[(y + 1) * stride + x + 1] = sums[y * stride + x + 1] + row;
        }
    }
    // The window reaches `before` pixels up and left and `after` pixels down and right, clipped at
    // the picture's edges, so windows near the edges are smaller.
    constexpr int before = kDespeckleWindow / 2;
    constexpr int after = kDespeckleWindow - before - 1;
    // Decisions read the original marks, so flipping one pixel does not sway its neighbours in
    // this pass.
    const std::vector<uchar> original = removed;
    for (int y = 0; y < height; ++y) {
        const int y0 = std::max(0, y - before), y1 = std::min(height, y + after + 1);
        for (int x = 0; x < width; ++x) {
            const int x0 = std::max(0, x - before), x1 = std::min(width, x + after + 1);
            const int total = (x1 - x0) * (y1 - y0);
            const int removedHere = sums[y1 * stride + x1] - sums[y0 * stride + x1] - sums[y1 * stride + x0]
                                    + sums[y0 * stride + x0];
            const bool isRemoved = original[size_t(y) * width + x];
            const int alike = isRemoved ? removedHere : total - removedHere;
            // A pixel flips when fewer than a quarter of its window, itself included, shares its
            // state. An isolated removed pixel comes back, and an isolated kept speck inside a
            // removed area goes. Example: in a 25-pixel window, 6 alike stays, while 5 alike flips
            // because 20 < 25.
            if (alike * 4 < total)
                removed[size_t(y) * width + x] = !isRemoved;
        }
    }
}

void applyChromaKey(imaging::Picture& picture, const ChromaKeyParameters& parameters)
{
    if (picture.isNull())
        return;
    if (picture.bitsPerPixel() != 32)
        throw imaging::ImagingError("the chroma key needs a 32-bit picture");
    const Chroma key = chromaOf(qRed(parameters.key), qGreen(parameters.key), qBlue(parameters.key));
    // The clamped tolerance becomes a chroma distance: tolerance 300 gives a reach of 0.1.
    const double reach =
        std::clamp(parameters.tolerance, ChromaKeyParameters::kMinTolerance, ChromaKeyParameters::kMaxTolerance)
        / 1000.0 / 3.0;
    // A white key ignores the alpha byte and drops the saturation limit to 0, since white has
    // saturation 0 and would fail any positive limit.
    const bool whiteKey = (parameters.key & 0xFFFFFFu) == 0xFFFFFFu;
    const int limit = whiteKey ? 0 : parameters.saturation;
    const int width = picture.width(), height = picture.height();
    std::vector<uchar> removed(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uchar* p = picture.scanLine(y);
        uchar* out = removed.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, p += 4) {
            const int b = p[0], g = p[1], r = p[2];
            // A pixel is marked when its chroma lies within reach and its saturation reaches the
            // limit. Bytes are read as blue, green, red, alpha.
            out[x] = distance(chromaOf(r, g, b), key) <= reach && saturationOf(r, g, b) >= limit;
        }
    }
    if (parameters.removeNoise)
        despeckleKeyMask(removed, width, height);
    // The mark buffer is reused in place: each entry is read as the mark, then overwritten with
    // that pixel's final alpha.
    std::vector<uchar>& alpha = removed; // reused: the alpha plane after the key
    for (int y = 0; y < height; ++y) {
        uchar* p = picture.scanLine(y);
        uchar* a = alpha.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, p += 4) {
            // Marked pixels become fully transparent black, and unmarked pixels keep whatever
            // alpha they already had.
            if (a[x])
                p[0] = p[1] = p[2] = p[3] = 0;
            a[x] = p[3];
        }
    }
    const int feather = std::clamp(parameters.feather, ChromaKeyParameters::kMinFeather, ChromaKeyParameters::kMaxFeather);
    // With no feather, the alpha written above is final.
    if (feather == 0)
        return;
    // Pixels at alpha 0 stay at 0 through the feathering, so only the kept pixels near them are
    // softened before the plane is written back into the alpha bytes.
    featherAlpha(alpha.data(), width, height, width, feather);
    for (int y = 0; y < height; ++y) {
        uchar* p = picture.scanLine(y) + 3;
        const uchar* a = alpha.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, p += 4)
            *p = a[x];
    }
}

} // namespace fx
