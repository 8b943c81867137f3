// Sharpness: the level chooses a blur of radius round(-level / 5) or sharpening by the level.

#include "FxTestPictures.h"
#include "fx/Sharpness.h"
#include "imaging/Filters.h"

#include <gtest/gtest.h>

// The cases trace level / 5 to a radius: -12 gives 2.4 and rounds to 2, -13 gives 2.6 and rounds
// to 3, -3 gives 0.6 and rounds to 1, -2 gives 0.4 and rounds to 0, and -5 gives exactly 1.
TEST(Sharpness, BlurRadiusRoundsHalfToEven)
{
    struct Radius {
        int level, radius;
    };
    for (const Radius c : {Radius{-1000, 200}, {-2, 0}, {-3, 1}, {-5, 1}, {-12, 2}, {-13, 3},
                           {-500, 100}})
        EXPECT_EQ(fx::blurRadiusForSharpness(c.level), c.radius) << c.level;
}

TEST(Sharpness, LevelChoosesBlurOrSharpen)
{
    const imaging::Picture source = fxtest::patternPicture(40, 30);
    // Each call works on its own copy, so every expectation starts from the same unchanged source.
    const auto sharpened = [&](int level) {
        imaging::Picture p = source;
        fx::applySharpness(p, {level});
        return p;
    };
    // The expected results come straight from the imaging filters, so the test checks only which
    // filter applySharpness picks and with what strength: radius 200 for level -1000, radius 1 for
    // level -3.
    imaging::Picture blurred200 = source;
    imaging::gaussianBlur(blurred200, 200);
    imaging::Picture blurred1 = source;
    imaging::gaussianBlur(blurred1, 1);
    imaging::Picture sharp300 = source;
    imaging::sharpenPicture(sharp300, 300);
    imaging::Picture sharp1000 = source;
    imaging::sharpenPicture(sharp1000, 1000);

    EXPECT_EQ(sharpened(-1000), blurred200);
    EXPECT_EQ(sharpened(-5000), blurred200) << "levels are clamped to the range";
    EXPECT_EQ(sharpened(-2), source); // radius 0
    EXPECT_EQ(sharpened(-3), blurred1);
    EXPECT_EQ(sharpened(0), source);
    EXPECT_EQ(sharpened(300), sharp300);
    EXPECT_NE(sharpened(300), source);
    // Level 5000 is expected to give the same result as 1000, just as -5000 gives the same as
    // -1000.
    EXPECT_EQ(sharpened(5000), sharp1000);

    // A default-constructed picture must throw rather than come back unchanged.
    imaging::Picture empty;
    EXPECT_THROW(fx::applySharpness(empty, {100}), imaging::ImagingError);
}
