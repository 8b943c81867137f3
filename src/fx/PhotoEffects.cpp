/*
 * Implements the eight photographic effects and their code lookup. Every table-driven effect first
 * builds 256-entry byte tables, composing chained steps with then into one table, and only then
 * makes a single pass over the picture through mapChannels, which splits the rows across threads.
 * The soft filter instead walks the picture once on the calling thread. applyPhotoEffects runs a
 * list through applyPhotoEffect in order, rebuilding the tables for each entry.
 */
#include "fx/PhotoEffects.h"

#include "fx/Bitmap24.h"
#include "imaging/ParallelRows.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <cstdlib>

namespace fx {

namespace {

using Table = std::array<std::uint8_t, 256>;

// findPhotoEffect returns pointers into this static array, so a found entry stays valid for the
// whole run.
constexpr PhotoEffectEntry kEntries[] = {
    {PhotoEffect::HigherExposure, "HB", "Höhere Belichtung"},
    {PhotoEffect::LowerExposure, "NB", "Niedrigere Belichtung"},
    {PhotoEffect::SoftFilter, "SO", "Softfilter"},
    {PhotoEffect::RedLight, "RL", "Rotes Licht"},
    {PhotoEffect::GreenLight, "GL", "Grünes Licht"},
    {PhotoEffect::BlueLight, "BL", "Blaues Licht"},
    {PhotoEffect::ColourFilter2, "FF2", "Farbfilter 2"},
    {PhotoEffect::ColourFilter1, "FF1", "Farbfilter 1"},
};

Table identity()
{
    Table t{};
    for (int v = 0; v < 256; ++v)
        t[v] = std::uint8_t(v);
    return t;
}

// The span sets how far along the sine curve 255 lands. For example, with span pi/2, v = 128 gives
// round(255 * sin(0.7885)) = round(180.87) = 181, while 255 maps to 255. With span pi, the curve
// rises and falls again, so 255 maps to 0.
Table sineTable(double span)
{
    Table t{};
    for (int v = 0; v < 256; ++v)
        t[v] = ClampByte(int(std::nearbyint(255.0 * std::sin(v / 255.0 * span))));
    return t;
}

// The result is first applied, then second. ColourFilter2 composes the pi sine table with itself
// this way.
Table then(const Table& first, const Table& second)
{
    Table t{};
    for (int v = 0; v < 256; ++v)
        t[v] = second[first[v]];
    return t;
}

// Traced examples: v = 200 darkens to 200 - 47 = 153, then moves 30 away from 127, giving 183. v =
// 50 darkens to 39, then falls by 103 and clamps to 0.
Table lowerExposure()
{
    Table darker{};
    Table spread{};
    for (int v = 0; v < 256; ++v) {
        darker[v] = ClampByte(v - (60 * v) / 255);
        const int d = (std::abs(127 - v) * 300) / 255;
        spread[v] = ClampByte(v > 127 ? v + d : v - d);
    }
    // The two passes touch each channel value on its own, so one composed table gives the
    // same bytes as two passes over the picture.
    return then(darker, spread);
}

// Pushes v toward 255 by amount/255 of the remaining headroom. For example, amount 150 turns 100
// into 100 + 23250/255 = 191, and 255 stays 255.
Table tintTable(int amount)
{
    if (amount == 0)
        return identity();
    Table t{};
    for (int v = 0; v < 256; ++v)
        t[v] = ClampByte(v + (amount * (255 - v)) / 255);
    return t;
}

// Bytes sit in blue, green, red order. The rows are independent, so the bands can run
// concurrently, with 3 * width bytes as each row's cost.
void mapChannels(imaging::Picture& picture, const Table& blue, const Table& green, const Table& red)
{
    const Bitmap24 view(picture);
    imaging::parallelRows(view.height(), 3LL * view.width(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint8_t* p = view.row(y);
            for (int x = 0; x < view.width(); ++x, p += 3) {
                p[0] = blue[p[0]];
                p[1] = green[p[1]];
                p[2] = red[p[2]];
            }
        }
    });
}

void mapChannels(imaging::Picture& picture, const Table& all)
{
    mapChannels(picture, all, all, all);
}

// Border rows and columns keep their values, and a picture under 3 pixels on either side is left
// alone. Offsets i - 3 and i + 3 reach the same channel of the left and right pixels. The sum is
// at most 1020, and the shift floors the mean.
void softBlur(imaging::Picture& picture)
{
    const Bitmap24 view(picture);
    const int w = view.width();
    const int h = view.height();
    if (w < 3 || h < 3)
        return;
    // In place and in order: up and left already hold their new values.
    for (int y = 1; y < h - 1; ++y) {
        const std::uint8_t* up = view.row(y - 1);
        std::uint8_t* here = view.row(y);
        const std::uint8_t* down = view.row(y + 1);
        for (int i = 3; i < 3 * (w - 1); ++i) {
            const std::uint32_t sum = std::uint32_t(up[i]) + down[i] + here[i - 3] + here[i + 3];
            here[i] = std::uint8_t(sum >> 2);
        }
    }
}

} // namespace

std::span<const PhotoEffectEntry> photoEffectEntries()
{
    return kEntries;
}

const PhotoEffectEntry* findPhotoEffect(QStringView code)
{
    const QStringView trimmed = code.trimmed();
    for (const PhotoEffectEntry& entry : kEntries)
        if (trimmed == QLatin1String(entry.code))
            return &entry;
    return nullptr;
}

void applyLightTint(imaging::Picture& picture, const LightTint& tint)
{
    mapChannels(picture, tintTable(tint.blue), tintTable(tint.green), tintTable(tint.red));
}

// LightTint initialises in blue, green, red order, so {0, 0, amount} tints only red.
void applyPhotoEffect(imaging::Picture& picture, PhotoEffect effect)
{
    constexpr double pi = std::numbers::pi;
    switch (effect) {
    case PhotoEffect::HigherExposure:
        mapChannels(picture, sineTable(pi / 2));
        break;
    case PhotoEffect::LowerExposure:
        mapChannels(picture, lowerExposure());
        break;
    case PhotoEffect::SoftFilter:
        softBlur(picture);
        break;
    case PhotoEffect::ColourFilter1:
        mapChannels(picture, sineTable(pi));
        break;
    case PhotoEffect::ColourFilter2: {
        const Table once = sineTable(pi);
        mapChannels(picture, then(once, once));
        break;
    }
    case PhotoEffect::RedLight:
        applyLightTint(picture, {0, 0, kLightTintAmount});
        break;
    case PhotoEffect::GreenLight:
        applyLightTint(picture, {0, kLightTintAmount, 0});
        break;
    case PhotoEffect::BlueLight:
        applyLightTint(picture, {kLightTintAmount, 0, 0});
        break;
    }
}

void applyPhotoEffects(imaging::Picture& picture, const PhotoEffectList& list)
{
    for (PhotoEffect effect : list.effects)
        applyPhotoEffect(picture, effect);
}

} // namespace fx
