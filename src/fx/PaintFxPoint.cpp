// Point operations: every pixel depends on itself only.

#include "fx/PaintFxRows.h"
#include "fx/PaintFxVector.h"
#include "fx/zudPaintFX.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace fx {

using detail::ByteTable;

namespace {

template <class Rule>
ByteTable makeTable(Rule rule)
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = ClampByte(rule(c));
    return table;
}

ByteTable lightnessTable(int amount)
{
    return makeTable([amount](int c) { return c + amount * (255 - c) / 255; });
}

ByteTable contrastTable(int amount)
{
    return makeTable([amount](int c) {
        const int d = amount * std::abs(127 - c) / 255;
        return c > 127 ? c + d : c - d;
    });
}

// Lightness, saturation and contrast of one pixel from tables: `before` on each byte, then the
// saturation with the mean of the three results, then `after` on each byte. greyTable[grey * 256 + c]
// holds after[ClampByte(grey + factor * (c - grey) / 255)], 64 KiB for the whole pass. The general
// form behind adjustRows, for values beyond its 16-bit range.
template <bool WithBefore>
void adjustPixelsByTable(Bitmap24 picture, const ByteTable& before, int factor, const ByteTable& after)
{
    std::vector<std::uint8_t> greyTable(256 * 256);
    for (int grey = 0; grey < 256; ++grey)
        for (int c = 0; c < 256; ++c)
            greyTable[grey * 256 + c] = after[ClampByte(grey + factor * (c - grey) / 255)];
    const int width = picture.width();
    imaging::parallelRows(picture.height(), width * 12LL, [&](int begin, int end) {
        const std::uint8_t* __restrict table = greyTable.data();
        const std::uint8_t* __restrict lut = before.data();
        for (int y = begin; y < end; ++y) {
            std::uint8_t* __restrict px = picture.row(y);
            for (int x = 0; x < width; ++x, px += 3) {
                const std::uint8_t b = WithBefore ? lut[px[0]] : px[0];
                const std::uint8_t g = WithBefore ? lut[px[1]] : px[1];
                const std::uint8_t r = WithBefore ? lut[px[2]] : px[2];
                const std::uint8_t* __restrict forGrey = table + ((b + g + r) / 3) * 256;
                px[0] = forGrey[b];
                px[1] = forGrey[g];
                px[2] = forGrey[r];
            }
        }
    });
}

// The byte rules in 16 bits, so whole rows become vector code. Both shifts are
// t = floor(|amount| * m / 255) for a distance m >= 0, added or subtracted by sign; |amount| * m
// stays below 65536 for |amount| <= 257 (lightness) and <= 511 (contrast).
struct ByteShift {
    std::uint16_t size = 0;
    std::uint16_t negate = 0; // all ones for a negative amount
};

ByteShift byteShift(int amount)
{
    return {static_cast<std::uint16_t>(std::abs(amount)), static_cast<std::uint16_t>(amount < 0 ? 0xffff : 0)};
}

constexpr std::uint8_t lightened(std::uint16_t c, ByteShift shift)
{
    const std::uint16_t t = detail::divide255(static_cast<std::uint16_t>(shift.size * (255 - c)));
    return detail::clampToByte(static_cast<std::int16_t>(c + ((t ^ shift.negate) - shift.negate)));
}

constexpr std::uint8_t contrasted(std::uint16_t c, ByteShift shift)
{
    // below is all ones under 127 (at 127 the distance is 0): the shift there goes down.
    const auto fromMiddle = static_cast<std::int16_t>(c - 127);
    const auto below = static_cast<std::uint16_t>(fromMiddle >> 15);
    const auto distance = static_cast<std::uint16_t>((fromMiddle ^ below) - below);
    const std::uint16_t t = detail::divide255(static_cast<std::uint16_t>(shift.size * distance));
    const std::uint16_t sign = shift.negate ^ below;
    return detail::clampToByte(static_cast<std::int16_t>(c + ((t ^ sign) - sign)));
}

// grey + factor * (c - grey) / 255, truncated toward zero and clamped. With factor = 255 * whole +
// part the size of the change is whole * |c - grey| + floor(part * |c - grey| / 255): 16 bits for
// 0 <= factor < 64 * 255.
struct SaturationFactor {
    std::uint16_t whole = 0;
    std::uint16_t part = 0;
};

constexpr bool saturationFitsSixteenBits(int factor) { return factor >= 0 && factor < 64 * 255; }

constexpr std::uint8_t saturated(std::uint16_t c, std::uint16_t grey, SaturationFactor factor)
{
    const auto d = static_cast<std::int16_t>(c - grey);
    const auto negative = static_cast<std::uint16_t>(d >> 15);
    const auto size = static_cast<std::uint16_t>((d ^ negative) - negative);
    const auto partOfSize = detail::divide255(static_cast<std::uint16_t>(factor.part * size));
    const auto t = static_cast<std::uint16_t>(factor.whole * size + partOfSize);
    return detail::clampToByte(static_cast<std::int16_t>(grey + ((t ^ negative) - negative)));
}

struct PixelAdjust {
    ByteShift lightness;
    SaturationFactor saturation;
    ByteShift contrast;
};

template <bool Lighten, bool Contrast>
[[gnu::always_inline]] inline void adjustRow(std::uint8_t* __restrict px, int width, PixelAdjust a)
{
    for (int x = 0; x < width; ++x) {
        std::uint16_t b = px[3 * x], g = px[3 * x + 1], r = px[3 * x + 2];
        if constexpr (Lighten) {
            b = lightened(b, a.lightness);
            g = lightened(g, a.lightness);
            r = lightened(r, a.lightness);
        }
        const std::uint16_t grey = detail::divide3(static_cast<std::uint16_t>(b + g + r));
        std::uint8_t outB = saturated(b, grey, a.saturation);
        std::uint8_t outG = saturated(g, grey, a.saturation);
        std::uint8_t outR = saturated(r, grey, a.saturation);
        if constexpr (Contrast) {
            outB = contrasted(outB, a.contrast);
            outG = contrasted(outG, a.contrast);
            outR = contrasted(outR, a.contrast);
        }
        px[3 * x] = outB;
        px[3 * x + 1] = outG;
        px[3 * x + 2] = outR;
    }
}

// Lightness (when `lighten`), saturation, contrast (when `contrast`) of rows [begin, end).
KORVANI_WIDE_VECTORS void adjustRows(Bitmap24 picture, int begin, int end, PixelAdjust a, bool lighten, bool contrast)
{
    const int width = picture.width();
    for (int y = begin; y < end; ++y) {
        std::uint8_t* row = picture.row(y);
        if (lighten && contrast)
            adjustRow<true, true>(row, width, a);
        else if (lighten)
            adjustRow<true, false>(row, width, a);
        else if (contrast)
            adjustRow<false, true>(row, width, a);
        else
            adjustRow<false, false>(row, width, a);
    }
}

// The channel mean exceeds the threshold where sum > limit; 255 - c is c xor 255.
KORVANI_WIDE_VECTORS void solarizeRows(Bitmap24 picture, int begin, int end, std::int16_t limit)
{
    const int width = picture.width();
    for (int y = begin; y < end; ++y) {
        std::uint8_t* __restrict px = picture.row(y);
        for (int x = 0; x < width; ++x) {
            const auto sum = static_cast<std::uint16_t>(px[3 * x] + px[3 * x + 1] + px[3 * x + 2]);
            const auto flip = static_cast<std::uint8_t>(-static_cast<std::int16_t>(sum > limit));
            px[3 * x] ^= flip;
            px[3 * x + 1] ^= flip;
            px[3 * x + 2] ^= flip;
        }
    }
}

// ClampByte(c + value - half) for each byte c and value of the noise; value - half first, so that
// no sum leaves the int range.
KORVANI_WIDE_VECTORS void addNoise(std::uint8_t* __restrict bytes, const std::int32_t* __restrict values, int count, int half)
{
    for (int i = 0; i < count; ++i)
        bytes[i] = ClampByte(bytes[i] + (values[i] - half));
}

// The same with one value for the three bytes of each pixel.
KORVANI_WIDE_VECTORS void addPixelNoise(std::uint8_t* __restrict px, const std::int32_t* __restrict values, int width, int half)
{
    for (int x = 0; x < width; ++x) {
        const int v = values[x] - half;
        px[3 * x] = ClampByte(px[3 * x] + v);
        px[3 * x + 1] = ClampByte(px[3 * x + 1] + v);
        px[3 * x + 2] = ClampByte(px[3 * x + 2] + v);
    }
}

// Adds noise to every row: addRow(row, values) with valuesPerRow values of random(range) a row,
// drawn in row order. n values take n draws unless a draw was rejected and drawn again, which is
// rare: so rounds of bands go to threads, each band starting n values on with a copy of its rows
// kept. A band whose start was wrong (a draw before it was rejected) gets its rows back and is
// drawn again from the right state. The bytes and the final state are those of one thread.
template <class AddRow>
void addNoiseInRowOrder(Bitmap24 picture, PaintRandom& random, int range, int valuesPerRow, AddRow addRow)
{
    const int rowBytes = picture.width() * 3;
    const auto drawBand = [&](PaintRandom& own, int begin, int end, std::uint8_t* keep) {
        std::vector<std::int32_t> values(valuesPerRow);
        for (int y = begin; y < end; ++y) {
            if (keep)
                std::memcpy(keep + static_cast<std::size_t>(y - begin) * rowBytes, picture.row(y), rowBytes);
            own.fill(range, values.data(), valuesPerRow);
            addRow(picture.row(y), values.data());
        }
    };
    const int threads = imaging::workerThreads();
    const int bandRows = std::max(1, (1 << 20) / rowBytes);
    if (threads == 1 || picture.height() <= bandRows) {
        drawBand(random, 0, picture.height(), nullptr);
        return;
    }
    std::vector<std::vector<std::uint8_t>> kept(threads);
    std::vector<PaintRandom> starts(threads), ends(threads);
    for (int first = 0; first < picture.height(); first += bandRows * threads) {
        const int rows = std::min(bandRows * threads, picture.height() - first);
        const auto band = [&](int t) { return std::pair{first + rows * t / threads, first + rows * (t + 1) / threads}; };
        imaging::parallelRows(threads, static_cast<long long>(bandRows) * rowBytes * 8, [&](int from, int to) {
            for (int t = from; t < to; ++t) {
                const auto [begin, end] = band(t);
                PaintRandom own = random;
                own.skip(static_cast<std::uint64_t>(valuesPerRow) * (begin - first));
                starts[t] = own;
                if (t > 0)
                    kept[t].resize(static_cast<std::size_t>(end - begin) * rowBytes);
                drawBand(own, begin, end, t > 0 ? kept[t].data() : nullptr);
                ends[t] = own;
            }
        });
        for (int t = 1; t < threads; ++t) {
            if (starts[t] == ends[t - 1])
                continue;
            const auto [begin, end] = band(t);
            for (int y = begin; y < end; ++y)
                std::memcpy(picture.row(y), kept[t].data() + static_cast<std::size_t>(y - begin) * rowBytes, rowBytes);
            ends[t] = ends[t - 1];
            drawBand(ends[t], begin, end, nullptr);
        }
        random = ends[threads - 1];
    }
}

} // namespace

void TjanPaintFX::LightnessShift(Bitmap24 picture, int amount)
{
    if (amount == 0 || picture.isEmpty())
        return;
    if (std::abs(amount) > 257) {
        detail::applyByteTable(picture, lightnessTable(amount));
        return;
    }
    detail::mapBytes(picture, [shift = byteShift(amount)](std::uint8_t c) { return lightened(c, shift); });
}

void TjanPaintFX::ContrastAdjust(Bitmap24 picture, int amount)
{
    if (amount == 0 || picture.isEmpty())
        return;
    if (std::abs(amount) > 511) {
        detail::applyByteTable(picture, contrastTable(amount));
        return;
    }
    detail::mapBytes(picture, [shift = byteShift(amount)](std::uint8_t c) { return contrasted(c, shift); });
}

void TjanPaintFX::SaturationAdjust(Bitmap24 picture, int factor)
{
    if (factor != 255)
        AdjustColours(picture, 0, factor, 0);
}

void TjanPaintFX::AdjustColours(Bitmap24 picture, int lightness, int saturation, int contrast)
{
    if (picture.isEmpty())
        return;
    if (saturation == 255) {
        // Without the saturation every byte goes its own way: both shifts fold into one table.
        if (lightness == 0) {
            ContrastAdjust(picture, contrast);
        } else if (contrast == 0) {
            LightnessShift(picture, lightness);
        } else {
            const ByteTable first = lightnessTable(lightness), second = contrastTable(contrast);
            ByteTable both{};
            for (int c = 0; c < 256; ++c)
                both[c] = second[first[c]];
            detail::applyByteTable(picture, both);
        }
        return;
    }
    if (std::abs(lightness) <= 257 && std::abs(contrast) <= 511 && saturationFitsSixteenBits(saturation)) {
        const PixelAdjust a{byteShift(lightness),
                            {static_cast<std::uint16_t>(saturation / 255), static_cast<std::uint16_t>(saturation % 255)},
                            byteShift(contrast)};
        imaging::parallelRows(picture.height(), picture.width() * 12LL, [&](int begin, int end) {
            adjustRows(picture, begin, end, a, lightness != 0, contrast != 0);
        });
        return;
    }
    const ByteTable after = contrastTable(contrast);
    if (lightness == 0)
        adjustPixelsByTable<false>(picture, after, saturation, after);
    else
        adjustPixelsByTable<true>(picture, lightnessTable(lightness), saturation, after);
}

void TjanPaintFX::ColorNoise(Bitmap24 picture, int range)
{
    if (range <= 0 || picture.isEmpty())
        return;
    const int half = range / 2;
    const int rowBytes = picture.width() * 3;
    addNoiseInRowOrder(picture, random_, range, rowBytes,
                       [=](std::uint8_t* row, const std::int32_t* values) { addNoise(row, values, rowBytes, half); });
}

void TjanPaintFX::MonoNoise(Bitmap24 picture, int range)
{
    if (range <= 0 || picture.isEmpty())
        return;
    const int half = range / 2;
    const int width = picture.width();
    addNoiseInRowOrder(picture, random_, range, width,
                       [=](std::uint8_t* row, const std::int32_t* values) { addPixelNoise(row, values, width, half); });
}

void TjanPaintFX::SolarizeAbove(Bitmap24 picture, int threshold)
{
    if (threshold >= 255 || picture.isEmpty())
        return; // no channel mean exceeds 255
    // mean > t is sum > 3t + 2.
    const auto limit = static_cast<std::int16_t>(3 * std::max(threshold, -1) + 2);
    imaging::parallelRows(picture.height(), picture.width() * 6LL,
                          [&](int begin, int end) { solarizeRows(picture, begin, end, limit); });
}

void TjanPaintFX::PosterizeStep(Bitmap24 picture, int step)
{
    if (step <= 1 || picture.isEmpty())
        return; // a step of 1 keeps every value; below 1 there is no step
    detail::applyByteTable(picture, makeTable([step](int c) {
        return std::min(255, step * static_cast<int>(std::nearbyint(static_cast<double>(c) / step)));
    }));
}

void TjanPaintFX::ChannelBand(Bitmap24 picture, PaintChannel channel, int low, int high, bool clearOthers)
{
    if (picture.isEmpty())
        return;
    const int chosen = static_cast<int>(channel);
    // Bounds beyond -1 and 256 select the same bytes and keep the comparisons in 16 bits.
    const auto lo = static_cast<std::int16_t>(std::clamp(low, -1, 256));
    const auto hi = static_cast<std::int16_t>(std::clamp(high, -1, 256));
    const auto band = [lo, hi](std::int16_t c) -> std::uint8_t { return lo < c && c < hi ? 0xff : 0; };
    // Whole blocks: the chosen byte of each pixel takes its band value, the others become 0 or stay.
    static constexpr std::array<std::array<std::uint8_t, detail::kBlockBytes>, 3> masks = {
        detail::channelMask<std::uint8_t>(0), detail::channelMask<std::uint8_t>(1), detail::channelMask<std::uint8_t>(2)};
    const std::uint8_t keep = clearOthers ? 0 : 0xff;
    const int width = picture.width();
    const int rowBytes = width * 3;
    imaging::parallelRows(picture.height(), rowBytes, [=](int begin, int end) {
        const std::uint8_t* __restrict mask = masks[chosen].data();
        const auto inBand = band; // a local copy: the byte stores cannot alias its bounds
        for (int y = begin; y < end; ++y) {
            std::uint8_t* __restrict row = picture.row(y);
            int i = 0;
            for (; i + detail::kBlockBytes <= rowBytes; i += detail::kBlockBytes) {
                for (int j = 0; j < detail::kBlockBytes; ++j) {
                    const std::uint8_t c = row[i + j];
                    row[i + j] = static_cast<std::uint8_t>((mask[j] & inBand(c)) | (~mask[j] & keep & c));
                }
            }
            for (; i < rowBytes; i += 3) {
                const std::uint8_t v = inBand(row[i + chosen]);
                if (clearOthers)
                    row[i] = row[i + 1] = row[i + 2] = 0;
                row[i + chosen] = v;
            }
        }
    });
}

} // namespace fx
