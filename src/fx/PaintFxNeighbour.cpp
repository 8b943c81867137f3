// Neighbourhood operations: blur, relief, edge blending and mosaic, all in place.

#include "fx/PaintFxRows.h"
#include "fx/zudPaintFX.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace fx {

namespace {

using Byte = std::uint8_t;

// Blur of one row whose two tap rows are other rows: no value written in this row is read back,
// so the middle part is a plain byte loop.
void quadBlurRowFromOthers(const Byte* __restrict rowA, const Byte* __restrict rowB, Byte* __restrict out,
                           int width, int r)
{
    auto pixel = [&](int x) {
        const int a = x - r >= 0 ? x - r : x;
        const int b = x + r < width ? x + r : std::min(width - x, width - 1);
        for (int c = 0; c < 3; ++c)
            out[3 * x + c] = static_cast<Byte>((rowA[3 * a + c] + rowB[3 * a + c] + rowA[3 * b + c] + rowB[3 * b + c]) >> 2);
    };
    const int lo = std::min(r, width);      // below: column a is x itself
    const int hi = std::max(lo, width - r); // from here: column b is mirrored
    for (int x = 0; x < lo; ++x)
        pixel(x);
    const int shift = 3 * r;
    for (int i = 3 * lo; i < 3 * hi; ++i)
        out[i] = static_cast<Byte>((rowA[i - shift] + rowB[i - shift] + rowA[i + shift] + rowB[i + shift]) >> 2);
    for (int x = hi; x < width; ++x)
        pixel(x);
}

// Blur of a row that is its own tap row: pixels are read as this pass has left them.
void quadBlurRowInPlace(const Byte* rowA, const Byte* rowB, Byte* out, int width, int r)
{
    for (int x = 0; x < width; ++x) {
        const int a = x - r >= 0 ? x - r : x;
        const int b = x + r < width ? x + r : std::min(width - x, width - 1);
        for (int c = 0; c < 3; ++c)
            out[3 * x + c] = static_cast<Byte>((rowA[3 * a + c] + rowB[3 * a + c] + rowA[3 * b + c] + rowB[3 * b + c]) >> 2);
    }
}

void reliefRow(Byte* __restrict row, const Byte* __restrict below, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        row[i] = static_cast<Byte>((row[i] + 255 - below[i + 9]) >> 1);
}

} // namespace

void TjanPaintFX::QuadBlur(Bitmap24 picture, int distance)
{
    const int r = distance;
    if (r <= 0 || picture.isEmpty())
        return;
    const int width = picture.width();
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        const int rowA = y - r >= 0 ? y - r : y;
        // For y = 0 on a picture of at most r rows the mirrored row would be row `height`.
        const int rowB = y + r < height ? y + r : std::min(height - y, height - 1);
        if (rowA != y && rowB != y)
            quadBlurRowFromOthers(picture.row(rowA), picture.row(rowB), picture.row(y), width, r);
        else
            quadBlurRowInPlace(picture.row(rowA), picture.row(rowB), picture.row(y), width, r);
    }
}

void TjanPaintFX::RepeatedBlur(Bitmap24 picture, int count)
{
    for (int pass = 0; pass <= std::max(0, count); ++pass)
        QuadBlur(picture, 3);
}

void TjanPaintFX::ReliefShade(Bitmap24 picture)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width < 4 || height < 2)
        return;
    // Row y reads row y + 1 before that row is changed, top to bottom.
    for (int y = 0; y + 1 < height; ++y)
        reliefRow(picture.row(y), picture.row(y + 1), 3 * (width - 3));
}

void TjanPaintFX::EdgeWrapBlend(Bitmap24 picture, int divisor)
{
    if (picture.isEmpty())
        return;
    const int k = std::max(1, divisor);
    const int width = picture.width();
    const int height = picture.height();
    // With k = 1 the band would end on row `height`, one past the picture; it ends on the last row.
    const int rowBand = std::min(height / k, height - 1);
    const int colBand = width / k;

    Byte* top = picture.row(0);
    if (height > 1)
        std::memcpy(top, picture.row(height - 1), static_cast<size_t>(width) * 3);

    // The fades as tables of the real offset diff / band * step for every difference of two
    // bytes, made with the same expression the pixels would use.
    auto offsets = [](int band, int step) {
        std::vector<double> t(511);
        for (int diff = -255; diff <= 255; ++diff)
            t[diff + 255] = static_cast<double>(diff) / band * step;
        return t;
    };
    auto fade = [](int from, const double* offset, int to) {
        return static_cast<Byte>(std::nearbyint(from + offset[to - from + 255]));
    };

    if (rowBand > 1) {
        const Byte* bandEnd = picture.row(rowBand);
        imaging::parallelRows(rowBand - 1, width * 12LL, [&](int begin, int end) {
            for (int r = begin + 1; r < end + 1; ++r) {
                const std::vector<double> offset = offsets(rowBand, r);
                Byte* row = picture.row(r);
                for (int i = 0; i < width * 3; ++i)
                    row[i] = fade(top[i], offset.data(), bandEnd[i]);
            }
        });
    }

    std::vector<double> columnOffsets;
    for (int g = 1; g < colBand; ++g) {
        const std::vector<double> t = offsets(colBand, g);
        columnOffsets.insert(columnOffsets.end(), t.begin(), t.end());
    }
    const int last = width - 1;
    for (int y = 0; y < height; ++y) {
        Byte* row = picture.row(y);
        std::memcpy(row + 3 * last, row, 3);
        for (int g = 1; g < colBand; ++g) {
            const double* offset = columnOffsets.data() + static_cast<size_t>(g - 1) * 511;
            for (int c = 0; c < 3; ++c)
                row[3 * (last - g) + c] = fade(row[3 * last + c], offset, row[3 * (width - colBand) + c]);
        }
    }
}

void TjanPaintFX::BlockMosaic(Bitmap24 picture, int blockSize)
{
    const int n = std::max(1, blockSize);
    if (n == 1 || picture.isEmpty())
        return;
    const int width = picture.width();
    const int height = picture.height();
    for (int top = 0; top < height; top += n) {
        Byte* first = picture.row(top);
        for (int x0 = 0; x0 < width; x0 += n) {
            const Byte b = first[3 * x0], g = first[3 * x0 + 1], r = first[3 * x0 + 2];
            for (int x = x0 + 1; x < std::min(width, x0 + n); ++x) {
                first[3 * x] = b;
                first[3 * x + 1] = g;
                first[3 * x + 2] = r;
            }
        }
        for (int y = top + 1; y < std::min(height, top + n); ++y)
            std::memcpy(picture.row(y), first, static_cast<size_t>(width) * 3);
    }
}

} // namespace fx
