// Colour factors: each channel multiplied by its own percentage, rounded half to even, with no
// mixing between channels; a copy sharing the pixels stays as it was.

#include "FxTestPictures.h"
#include "fx/ColourFactors.h"

#include <gtest/gtest.h>

using fxtest::bgr;

TEST(ColourFactors, EachChannelIsMultipliedByItsOwnFactorWithoutMixing)
{
    imaging::Picture picture(3, 1);
    uchar* row = picture.scanLine(0);
    const uchar pixels[9] = {200, 100, 50, /**/ 0, 0, 255, /**/ 255, 255, 255}; // blue, green, red
    std::copy(std::begin(pixels), std::end(pixels), row);
    const imaging::Picture before = picture;

    fx::applyColourFactors(picture, {50, 80, 10}); // red, green, blue
    EXPECT_EQ(bgr(picture, 0, 0), (std::array<int, 3>{20, 80, 25}));
    EXPECT_EQ(bgr(picture, 1, 0), (std::array<int, 3>{0, 0, 128})); // 127.5 -> 128 (even)
    EXPECT_EQ(bgr(picture, 2, 0), (std::array<int, 3>{26, 204, 128})); // 25.5 -> 26, 204, 127.5 -> 128
    EXPECT_EQ(bgr(before, 2, 0), (std::array<int, 3>{255, 255, 255})) << "the copy keeps its pixels";

    imaging::Picture unchanged = fxtest::patternPicture(20, 10);
    const imaging::Picture original = unchanged;
    fx::applyColourFactors(unchanged, {100, 100, 100});
    EXPECT_EQ(unchanged, original);

    imaging::Picture empty;
    EXPECT_THROW(fx::applyColourFactors(empty, {}), imaging::ImagingError);
}
