// "Mehr Effekte": the neutral set changes nothing; each effect does what it says; the result
// goes through the mask like every expert effect.

#include "FxTestPictures.h"
#include "fx/MaskedEffects.h"
#include "fx/MoreEffects.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MoreEffects, EachPartDoesWhatItSays)
{
    const imaging::Picture source = fxtest::testPicture(30, 20);
    imaging::Picture neutral = source;
    fx::applyMoreEffects(neutral, {});
    // Default parameters leave every byte unchanged.
    EXPECT_TRUE(neutral == source);

    imaging::Picture brighter = source;
    fx::applyMoreEffects(brighter, {.brightness = 20});
    // Brightness 20 adds 20 percent of 255, that is 51, capped at 255.
    EXPECT_EQ(fxtest::bgr(brighter, 0, 0)[1], std::min(255, fxtest::bgr(source, 0, 0)[1] + 51));

    imaging::Picture poster = source;
    fx::applyMoreEffects(poster, {.posterize = 2});
    for (int y = 0; y < poster.height(); ++y)
        for (int x = 0; x < poster.width(); ++x)
            for (int v : fxtest::bgr(poster, x, y))
                ASSERT_TRUE(v == 0 || v == 255);

    imaging::Picture grey = source;
    fx::applyMoreEffects(grey, {.saturation = -100});
    const auto g = fxtest::bgr(grey, 7, 7);
    // Saturation -100 leaves pixel (7, 7) grey within one step of rounding.
    EXPECT_LE(std::max({g[0], g[1], g[2]}) - std::min({g[0], g[1], g[2]}), 1);

    // A turn of the hue by 120 degrees makes red green and green blue; grey has no hue.
    imaging::Picture hues(3, 1, 24, qRgb(200, 0, 0));
    // Bytes are blue, green, red, so this sets green 200 and red 0.
    hues.scanLine(0)[3 + 1] = 200, hues.scanLine(0)[3 + 2] = 0; // green
    std::fill_n(hues.scanLine(0) + 6, 3, uchar(90));             // grey
    fx::applyMoreEffects(hues, {.hue = 120});
    // In blue, green, red order: red becomes green and green becomes blue.
    EXPECT_EQ(fxtest::bgr(hues, 0, 0), (std::array<int, 3>{0, 200, 0}));
    EXPECT_EQ(fxtest::bgr(hues, 1, 0), (std::array<int, 3>{200, 0, 0}));
    EXPECT_EQ(fxtest::bgr(hues, 2, 0), (std::array<int, 3>{90, 90, 90}));

    imaging::Picture redder = source;
    fx::applyMoreEffects(redder, {.red = 10});
    EXPECT_EQ(fxtest::bgr(redder, 3, 3)[0], fxtest::bgr(source, 3, 3)[0]);
    // Red 10 adds 10 percent of 255, that is 25.5, rounded to nearest and capped at 255, while
    // blue stays.
    EXPECT_EQ(fxtest::bgr(redder, 3, 3)[2], std::min(255, int(std::nearbyint(fxtest::bgr(source, 3, 3)[2] + 25.5))));
}

TEST(MoreEffects, BlendThroughTheMask)
{
    const imaging::Picture source = fxtest::testPicture(30, 20);
    imaging::Picture changed = source;
    fx::applyMoreEffects(changed, {.contrast = 60});
    fx::SelectionMask mask(source.size());
    mask.selectRectangle(QRect(0, 0, 10, 20), 255);
    imaging::Picture p = source;
    // The mask selects columns 0..9 fully, so (5, 5) takes the changed pixel and (20, 5) keeps the
    // source.
    fx::blendThroughMask(p, &mask, changed);
    EXPECT_EQ(fxtest::bgr(p, 5, 5), fxtest::bgr(changed, 5, 5));
    EXPECT_EQ(fxtest::bgr(p, 20, 5), fxtest::bgr(source, 20, 5));
}
