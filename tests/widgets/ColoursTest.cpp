/*
 * Checks the colour helpers: hex text to ColourRef and back, conversion to and from QColor, and
 * the gradient colour for each row.
 */
#include "widgets/Colours.h"

#include <gtest/gtest.h>

namespace {

using namespace widgets;

TEST(Colours, FromHexReadsRedGreenBlueAndGivesZeroOnErrors)
{
    // ColourRef keeps red in the lowest byte and blue in the highest, so "#ff0000" gives 0x0000FF
    // and "#E2F3FE" gives 0xFEF3E2, which is 16708578. Surrounding spaces are accepted and digits
    // past the sixth are ignored. Fewer than six digits, a non-hex digit, a sign, a second '#' or
    // an inner space all give 0.
    const std::pair<const char*, ColourRef> cases[] = {
        {"#E2F3FE", 16708578},  {"C7D8ED", 15587527}, {"#ff0000", 0x0000FF}, {"#00FF00", 0x00FF00},
        {"#0000FF", 0xFF0000},  {" #123456 ", 0x563412}, {"#1234567", 0x563412},
        {"", 0},                {"   ", 0},           {"#", 0},              {"#12", 0},
        {"#12345", 0},          {"#12345G", 0},       {"#-12345", 0},        {"##123456", 0},
        {"#1 2345", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ColourFromHex(text), value) << text;
}

TEST(Colours, ToHexRoundTripsAndConvertsToQColor)
{
    EXPECT_EQ(ColourToHex(16708578), "#E2F3FE");
    EXPECT_EQ(ColourToHex(0), "#000000");
    // Black is 0, the same value the parser gives for bad text, so the result alone cannot tell
    // "#000000" from an error.
    for (ColourRef c : {ColourRef(0), ColourRef(0x0A0B0C), ColourRef(0xFFFFFF), ColourRef(15587527)})
        EXPECT_EQ(ColourFromHex(ColourToHex(c)), c);
    EXPECT_EQ(toQColor(0x563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), ColourRef(0x563412));
}

TEST(Colours, GradientTruncatesTowardZeroAndSurvivesTinyHeights)
{
    const ColourRef black = makeColourRef(0, 0, 0);
    const ColourRef white = makeColourRef(255, 255, 255);
    EXPECT_EQ(GradientColourAt(black, white, 256, 0), black);
    EXPECT_EQ(GradientColourAt(black, white, 256, 255), white);
    // Row 255 of 256 gives the bottom colour, so row 1 of 5 lies a quarter of the way down: 255 *
    // 1 / 4 = 63.75, truncated to 63.
    EXPECT_EQ(GradientColourAt(black, white, 5, 1), makeColourRef(63, 63, 63));  // 63.75
    // Falling channel: 10 + (0 - 10) * 1 / 4 = 7.5 -> 7; 200 + (100-200)*3/4 = 125.
    EXPECT_EQ(GradientColourAt(makeColourRef(10, 200, 7), makeColourRef(0, 100, 7), 5, 1),
              makeColourRef(7, 175, 7));
    EXPECT_EQ(GradientColourAt(makeColourRef(10, 200, 7), makeColourRef(0, 100, 7), 5, 3),
              makeColourRef(2, 125, 7));
    // One row or none: the top colour, no division by zero; rows outside are held at the ends.
    EXPECT_EQ(GradientColourAt(white, black, 1, 0), white);
    EXPECT_EQ(GradientColourAt(white, black, 0, 0), white);
    EXPECT_EQ(GradientColourAt(white, black, 10, -5), white);
    EXPECT_EQ(GradientColourAt(white, black, 10, 50), black);
}

} // namespace
