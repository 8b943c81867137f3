// The eight photographic effects against per-pixel references written from their rules, the
// listed edge values, and the soft filter's in-place order.

#include "FxTestPictures.h"
#include "fx/PhotoEffects.h"
#include "imaging/ParallelRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>

using fx::PhotoEffect;

namespace {

// Same rule as the support header's clampByte; this file does not include that header.
int clampByte(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// Maps v through 255 * sin(v / 255 * span) and rounds. With v = 128 and span pi / 2, sin 0.7885 is
// about 0.709, which gives 181.
int sineMap(int v, double span)
{
    return int(std::nearbyint(255.0 * std::sin(v / 255.0 * span)));
}

// A one-row picture holding every byte value once per channel (rotated per channel).
imaging::Picture everyValue()
{
    imaging::Picture p(256, 1, 24);
    uchar* row = p.scanLine(0);
    for (int x = 0; x < 256; ++x) {
        row[3 * x] = uchar(x);
        row[3 * x + 1] = uchar((x + 85) % 256);
        row[3 * x + 2] = uchar((x + 170) % 256);
    }
    return p;
}

struct ChannelCase {
    PhotoEffect effect;
    std::function<int(int channel, int v)> reference; // channel 0 blue, 1 green, 2 red
};

} // namespace

TEST(PhotoEffects, ChannelMappingsFollowTheirRulesForEveryValue)
{
    constexpr double pi = std::numbers::pi;
    // Takes two steps. The first lowers v by 60 * v / 255. The second pushes the result away from
    // 127 by |127 - v| * 300 / 255 and clamps. For 255: 195, then d = 68 * 300 / 255 = 80, giving
    // 275, which clamps to 255. For 0: d = 149 and the result clamps to 0.
    const auto lower = [](int, int v) {
        v = clampByte(v - (60 * v) / 255);
        const int d = (std::abs(127 - v) * 300) / 255;
        return clampByte(v > 127 ? v + d : v - d);
    };
    // Raises only the chosen channel by 150 * (255 - v) / 255 and leaves the other two unchanged.
    // 0 becomes 150, and 255 stays 255.
    const auto tint = [](int only) {
        return [only](int c, int v) { return c == only ? clampByte(v + (150 * (255 - v)) / 255) : v; };
    };
    const ChannelCase cases[] = {
        {PhotoEffect::HigherExposure, [&](int, int v) { return sineMap(v, pi / 2); }},
        {PhotoEffect::LowerExposure, lower},
        {PhotoEffect::ColourFilter1, [&](int, int v) { return sineMap(v, pi); }},
        {PhotoEffect::ColourFilter2, [&](int, int v) { return sineMap(sineMap(v, pi), pi); }},
        {PhotoEffect::RedLight, tint(2)},
        {PhotoEffect::GreenLight, tint(1)},
        {PhotoEffect::BlueLight, tint(0)},
    };
    for (const ChannelCase& c : cases) {
        const imaging::Picture source = everyValue();
        imaging::Picture picture = source;
        fx::applyPhotoEffect(picture, c.effect);
        for (int x = 0; x < 256; ++x)
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_EQ(picture.scanLine(0)[3 * x + ch], c.reference(ch, source.scanLine(0)[3 * x + ch]))
                    << "effect " << int(c.effect) << " channel " << ch << " value " << int(source.scanLine(0)[3 * x + ch]);
        // The effect ran on a copy, so the source must still equal a freshly built everyValue
        // picture.
        EXPECT_EQ(source, everyValue()) << "a copy sharing the pixels keeps them";
    }
}

TEST(PhotoEffects, ListedEdgeValues)
{
    struct Case {
        PhotoEffect effect;
        int in;
        int out; // on every channel (red only for the red light)
    };
    const Case cases[] = {
        {PhotoEffect::HigherExposure, 0, 0},   {PhotoEffect::HigherExposure, 255, 255},
        {PhotoEffect::HigherExposure, 128, 181}, {PhotoEffect::ColourFilter1, 0, 0},
        {PhotoEffect::ColourFilter1, 255, 0},  {PhotoEffect::ColourFilter1, 128, 255},
        {PhotoEffect::RedLight, 0, 150},       {PhotoEffect::RedLight, 255, 255},
        {PhotoEffect::LowerExposure, 255, 255}, {PhotoEffect::LowerExposure, 0, 0},
    };
    for (const Case& c : cases) {
        imaging::Picture p(1, 1, 24, qRgb(c.in, c.in, c.in));
        fx::applyPhotoEffect(p, c.effect);
        // Reads byte 2 of the pixel, which is red in BGR order; for the red light that is the only
        // channel raised.
        EXPECT_EQ(fxtest::bgr(p, 0, 0)[2], c.out) << int(c.effect) << " on " << c.in;
    }
    // The first pass of "Niedrigere Belichtung" alone takes 255 to 195; the second spreads it.
    EXPECT_EQ(255 - (60 * 255) / 255, 195);
}

TEST(PhotoEffects, SoftFilterReadsItsOwnWritesAndKeepsTheBorder)
{
    const imaging::Picture source = fxtest::testPicture(9, 7);
    // Reference: the rule written out on a plain array, in its order.
    std::vector<int> ref(9 * 7 * 3);
    for (int y = 0; y < 7; ++y)
        for (int i = 0; i < 27; ++i)
            ref[y * 27 + i] = source.scanLine(y)[i];
    // Runs in the same top-to-bottom, left-to-right order in place. The upper and left neighbours
    // are therefore values already rewritten in this pass. The outer rows and columns are never
    // written.
    for (int y = 1; y < 6; ++y)
        for (int x = 1; x < 8; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                auto at = [&](int xx, int yy) { return ref[yy * 27 + 3 * xx + ch]; };
                // Adds the four direct neighbours and shifts right by 2, which takes the floor of
                // the average.
                ref[y * 27 + 3 * x + ch] = (at(x, y - 1) + at(x, y + 1) + at(x - 1, y) + at(x + 1, y)) >> 2;
            }
    imaging::Picture picture = source;
    fx::applyPhotoEffect(picture, PhotoEffect::SoftFilter);
    for (int y = 0; y < 7; ++y)
        for (int i = 0; i < 27; ++i)
            ASSERT_EQ(picture.scanLine(y)[i], ref[y * 27 + i]) << "row " << y << " byte " << i;

    // A picture narrower or lower than 3 pixels has no interior pixel, so it must come back
    // unchanged.
    for (auto [w, h] : {std::pair{2, 10}, std::pair{10, 2}, std::pair{1, 1}}) {
        imaging::Picture small = fxtest::testPicture(w, h);
        const imaging::Picture before = small;
        fx::applyPhotoEffect(small, PhotoEffect::SoftFilter);
        EXPECT_EQ(small, before) << w << " x " << h;
    }
}

TEST(PhotoEffects, CodesAndReplayedListsMatchSingleClicks)
{
    // Surrounding spaces are accepted, but lower case is not, as the "ff1" case shows.
    EXPECT_EQ(fx::findPhotoEffect(u"  FF1 ")->effect, PhotoEffect::ColourFilter1);
    EXPECT_EQ(fx::findPhotoEffect(u"XX"), nullptr);
    EXPECT_EQ(fx::findPhotoEffect(u"ff1"), nullptr);
    EXPECT_EQ(fx::photoEffectEntries().size(), 8u);

    imaging::Picture clicked = fxtest::testPicture(40, 30);
    imaging::Picture replayed = clicked;
    const PhotoEffect order[] = {PhotoEffect::SoftFilter, PhotoEffect::RedLight, PhotoEffect::LowerExposure};
    for (PhotoEffect e : order)
        fx::applyPhotoEffect(clicked, e);
    // Passing the whole order at once must give the same bytes as applying the effects one at a
    // time in that order.
    fx::applyPhotoEffects(replayed, {{std::begin(order), std::end(order)}});
    EXPECT_EQ(clicked, replayed);

    // Renders with 1 and with 4 worker threads and expects identical results. The setting is then
    // put back to 0.
    imaging::setWorkerThreads(1);
    imaging::Picture one = fxtest::testPicture(700, 500);
    fx::applyPhotoEffect(one, PhotoEffect::HigherExposure);
    imaging::setWorkerThreads(4);
    imaging::Picture four = fxtest::testPicture(700, 500);
    fx::applyPhotoEffect(four, PhotoEffect::HigherExposure);
    imaging::setWorkerThreads(0);
    EXPECT_EQ(one, four);
}
