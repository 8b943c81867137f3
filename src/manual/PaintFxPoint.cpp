// Point operations: every pixel depends on itself only.

#include "manual/PaintFxRows.h"
#include "manual/zudPaintFX.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace manual {

using detail::ByteTable;

namespace {

// Computes the rule once for each of the 256 byte values, clamped, so a pass costs one lookup per
// byte.
template <class Rule>
ByteTable makeTable(Rule rule)
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = ClampByte(rule(c));
    return table;
}

// Pixel loop for rules that need the whole pixel; rows are independent.
template <class PixelRule>
void forEachPixel(Bitmap24 picture, long long costPerPixel, PixelRule rule)
{
    // Each row's cost, width times costPerPixel, guides the thread split; the rule must touch only
    // its own pixel.
    const int width = picture.width();
    imaging::parallelRows(picture.height(), width * costPerPixel, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint8_t* __restrict px = picture.row(y);
            for (int x = 0; x < width; ++x, px += 3)
                rule(px);
        }
    });
}

} // namespace

void TjanPaintFX::LightnessShift(Bitmap24 picture, int amount)
{
    if (amount == 0 || picture.isEmpty())
        return;
    // Moves each value toward 255 by amount * (255 - c) / 255: amount 100 and c 55 give 55 + 78 =
    // 133; negative amounts darken, clamped at 0.
    detail::applyByteTable(picture, makeTable([amount](int c) { return c + amount * (255 - c) / 255; }));
}

void TjanPaintFX::ContrastAdjust(Bitmap24 picture, int amount)
{
    if (amount == 0 || picture.isEmpty())
        return;
    detail::applyByteTable(picture, makeTable([amount](int c) {
        // Scales the distance from 127: amount 255 doubles it, so 200 becomes 273 and is clamped
        // to 255; 127 stays, and values up to 127 move down. Negative amounts pull toward 127.
        const int d = amount * std::abs(127 - c) / 255;
        return c > 127 ? c + d : c - d;
    }));
}

void TjanPaintFX::SaturationAdjust(Bitmap24 picture, int factor)
{
    // Factor 255 gives grey + (c - grey) = c, so the pass would change nothing.
    if (factor == 255 || picture.isEmpty())
        return;
    // result[grey][c] = ClampByte(grey + factor * (c - grey) / 255), 64 KiB for the whole pass.
    std::vector<std::uint8_t> result(256 * 256);
    // Row `grey`, column `c` of the table; factor 0 turns every channel into its grey, factors
    // above 255 push channels away from it.
    for (int grey = 0; grey < 256; ++grey)
        for (int c = 0; c < 256; ++c)
            result[grey * 256 + c] = ClampByte(grey + factor * (c - grey) / 255);
    const int width = picture.width();
    imaging::parallelRows(picture.height(), width * 12LL, [&](int begin, int end) {
        const std::uint8_t* __restrict table = result.data();
        for (int y = begin; y < end; ++y) {
            std::uint8_t* __restrict px = picture.row(y);
            for (int x = 0; x < width; ++x, px += 3) {
                // The grey is the integer mean of the three bytes, so (30,60,90) picks row 60; it
                // is taken from the original bytes before any is written.
                const std::uint8_t* __restrict forGrey = table + ((px[0] + px[1] + px[2]) / 3) * 256;
                const std::uint8_t b = forGrey[px[0]], g = forGrey[px[1]], r = forGrey[px[2]];
                px[0] = b;
                px[1] = g;
                px[2] = r;
            }
        }
    });
}

void TjanPaintFX::ColorNoise(Bitmap24 picture, int range)
{
    // A range of zero or less leaves the picture unchanged.
    if (range <= 0 || picture.isEmpty())
        return;
    // One generator, drawn in pixel order: this pass stays on one thread.
    const int half = range / 2;
    const int width = picture.width();
    // Every byte gets its own draw, offset by range / 2, so the channels vary independently; the
    // fixed pixel order keeps the draw sequence from the generator the same on every run.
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
            // One draw per pixel, added to all three channels, so the noise adds no colour.
            const int v = random_(range) - half;
            px[0] = ClampByte(px[0] + v);
            px[1] = ClampByte(px[1] + v);
            px[2] = ClampByte(px[2] + v);
        }
    }
}

void TjanPaintFX::SolarizeAbove(Bitmap24 picture, int threshold)
{
    // A threshold of 255 or more is a no-op.
    if (threshold >= 255 || picture.isEmpty())
        return; // no channel mean exceeds 255
    // mean > t is sum > 3t + 2; 255 - c is c xor 255, so the pass needs no branch.
    const int limit = 3 * threshold + 2;
    forEachPixel(picture, 6, [limit](std::uint8_t* __restrict px) {
        // The comparison yields 1 or 0, negated to -1 or 0, cast to 0xFF or 0x00; with threshold
        // 100 the limit is 302, so a sum of 303 flips and 302 does not.
        const auto flip = static_cast<std::uint8_t>(-static_cast<int>(px[0] + px[1] + px[2] > limit));
        px[0] ^= flip;
        px[1] ^= flip;
        px[2] ^= flip;
    });
}

void TjanPaintFX::PosterizeStep(Bitmap24 picture, int step)
{
    if (step <= 1 || picture.isEmpty())
        return; // a step of 1 keeps every value; below 1 there is no step
    detail::applyByteTable(picture, makeTable([step](int c) {
        // Rounds to the nearest multiple of step and caps at 255: step 50 turns 240 into 250, step
        // 100 turns 255 into 300 and so 255.
        return std::min(255, step * static_cast<int>(std::nearbyint(static_cast<double>(c) / step)));
    }));
}

void TjanPaintFX::ChannelBand(Bitmap24 picture, PaintChannel channel, int low, int high, bool clearOthers)
{
    if (picture.isEmpty())
        return;
    // The channel's value is used directly as the byte index within a pixel, whose bytes are blue,
    // green, red as SaturationAdjust reads them.
    const int chosen = static_cast<int>(channel);
    // Both bounds are exclusive: low 10, high 20 makes 11..19 into 255 and everything else 0.
    const ByteTable band = makeTable([low, high](int c) { return low < c && c < high ? 255 : 0; });
    const int width = picture.width();
    imaging::parallelRows(picture.height(), width * 3LL, [&](int begin, int end) {
        const std::uint8_t* __restrict lut = band.data();
        for (int y = begin; y < end; ++y) {
            std::uint8_t* __restrict px = picture.row(y);
            // The looked-up value is read before the pixel is zeroed, then only the chosen channel
            // gets it back.
            if (clearOthers) {
                for (int x = 0; x < width; ++x, px += 3) {
                    const std::uint8_t v = lut[px[chosen]];
                    px[0] = px[1] = px[2] = 0;
                    px[chosen] = v;
                }
            } else {
                // Without clearOthers the other two channels keep their values.
                for (int x = 0; x < width; ++x, px += 3)
                    px[chosen] = lut[px[chosen]];
            }
        }
    });
}

} // namespace manual
