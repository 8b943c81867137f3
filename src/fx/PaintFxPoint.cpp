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
// holds after[ClampByte(grey + factor * (c - grey) / 255)], 64 KiB for the whole pass.
template <bool WithBefore>
void adjustPixels(Bitmap24 picture, const ByteTable& before, int factor, const ByteTable& after)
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

} // namespace

// Both shifts below are t = floor(|amount| * m / 255) for a distance m >= 0, added or subtracted
// by sign; in 16 bits while |amount| * m stays below 65536, through the table beyond.
void TjanPaintFX::LightnessShift(Bitmap24 picture, int amount)
{
    if (amount == 0 || picture.isEmpty())
        return;
    if (std::abs(amount) > 257) {
        detail::applyByteTable(picture, lightnessTable(amount));
        return;
    }
    const auto size = static_cast<std::uint16_t>(std::abs(amount));
    const std::uint16_t negate = amount < 0 ? 0xffff : 0;
    detail::mapBytes(picture, [size, negate](std::uint8_t c) {
        const std::uint16_t t = detail::divide255(static_cast<std::uint16_t>(size * (255 - c)));
        return detail::clampToByte(static_cast<std::int16_t>(c + ((t ^ negate) - negate)));
    });
}

void TjanPaintFX::ContrastAdjust(Bitmap24 picture, int amount)
{
    if (amount == 0 || picture.isEmpty())
        return;
    if (std::abs(amount) > 511) {
        detail::applyByteTable(picture, contrastTable(amount));
        return;
    }
    const auto size = static_cast<std::uint16_t>(std::abs(amount));
    const std::uint16_t negate = amount < 0 ? 0xffff : 0;
    detail::mapBytes(picture, [size, negate](std::uint8_t c) {
        // below is all ones under 127 (at 127 the distance is 0): the shift there goes down.
        const auto fromMiddle = static_cast<std::int16_t>(c - 127);
        const auto below = static_cast<std::uint16_t>(fromMiddle >> 15);
        const auto distance = static_cast<std::uint16_t>((fromMiddle ^ below) - below);
        const std::uint16_t t = detail::divide255(static_cast<std::uint16_t>(size * distance));
        const std::uint16_t sign = negate ^ below;
        return detail::clampToByte(static_cast<std::int16_t>(c + ((t ^ sign) - sign)));
    });
}

void TjanPaintFX::SaturationAdjust(Bitmap24 picture, int factor)
{
    if (factor == 255 || picture.isEmpty())
        return;
    ByteTable same{};
    for (int c = 0; c < 256; ++c)
        same[c] = static_cast<std::uint8_t>(c);
    adjustPixels<false>(picture, same, factor, same);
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
    const ByteTable after = contrastTable(contrast);
    if (lightness == 0)
        adjustPixels<false>(picture, after, saturation, after);
    else
        adjustPixels<true>(picture, lightnessTable(lightness), saturation, after);
}

void TjanPaintFX::ColorNoise(Bitmap24 picture, int range)
{
    if (range <= 0 || picture.isEmpty())
        return;
    // One generator, drawn in pixel order: this pass stays on one thread.
    const int half = range / 2;
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* px = picture.row(y);
        for (int i = 0; i < width * 3; ++i)
            px[i] = ClampByte(px[i] + random_(range) - half);
    }
}

void TjanPaintFX::MonoNoise(Bitmap24 picture, int range)
{
    if (range <= 0 || picture.isEmpty())
        return;
    const int half = range / 2;
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* px = picture.row(y);
        for (int x = 0; x < width; ++x, px += 3) {
            const int v = random_(range) - half;
            px[0] = ClampByte(px[0] + v);
            px[1] = ClampByte(px[1] + v);
            px[2] = ClampByte(px[2] + v);
        }
    }
}

void TjanPaintFX::SolarizeAbove(Bitmap24 picture, int threshold)
{
    if (threshold >= 255 || picture.isEmpty())
        return; // no channel mean exceeds 255
    // mean > t is sum > 3t + 2; 255 - c is c xor 255, so the pass needs no branch.
    const auto limit = static_cast<std::int16_t>(3 * std::max(threshold, -1) + 2);
    const auto solarizePixel = [limit](std::uint8_t* px) {
        const auto flip = static_cast<std::uint8_t>(-static_cast<int>(px[0] + px[1] + px[2] > limit));
        px[0] ^= flip;
        px[1] ^= flip;
        px[2] ^= flip;
    };
    const int width = picture.width();
    imaging::parallelRows(picture.height(), width * 6LL, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint8_t* row = picture.row(y);
            for (int x = 0; x < width; ++x)
                solarizePixel(row + 3 * x);
        }
    });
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
