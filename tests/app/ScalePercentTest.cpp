/*
 * Checks computedScalePercent, which derives a scale from the screen height, and scalePercentFor,
 * which prefers a Scaling value stored in scale.ini in the data folder.
 */
#include "app/ScalePercent.h"

#include "AppTestFolders.h"

using namespace app;

TEST(ScalePercent, ComputedFromScreenHeight)
{
    // Heights below 1050 keep 100. At 1050 the percent jumps to 127, then grows with height until
    // it stops at 168, which is reached exactly at 2400.
    const std::pair<int, int> cases[] = {
        {0, 100},    {768, 100},  {1049, 100}, {1050, 127}, {1080, 129}, {1200, 136},
        {1440, 147}, {2048, 162} /* 162.5 rounds to even */, {2160, 164}, {2304, 167},
        {2400, 168} /* exactly 168 */, {2880, 168}, {4320, 168}, {100000, 168},
    };
    for (const auto& [height, percent] : cases)
        EXPECT_EQ(computedScalePercent(height), percent) << height;
    // Steps of 7 up to 20000 check that no height overshoots the cap of 168.
    for (int h = 1050; h < 20000; h += 7)
        EXPECT_LE(computedScalePercent(h), 168) << h;
}

using ScaleFile = AppFolders;

TEST_F(ScaleFile, StoredScalingWinsOverTheScreen)
{
    const QString folder = path("data/");
    // Without scale.ini the 2160 screen gives the computed 164.
    EXPECT_EQ(scalePercentFor(2160, folder), 164);  // no file: computed
    struct Case {
        const char* content;
        int percent;
    };
    // A stored value that is missing, not a number, zero, negative or as large as 100000 gives 100
    // rather than the computed value. Both CRLF and LF files are read.
    const Case cases[] = {
        {"[SETTINGS]\r\nScaling=100\r\n", 100}, {"[SETTINGS]\r\nScaling=150\r\n", 150},
        {"[SETTINGS]\r\nScaling=abc\r\n", 100}, {"[SETTINGS]\r\n", 100},
        {"", 100},                              {"[SETTINGS]\nScaling=0\n", 100},
        {"[SETTINGS]\nScaling=-20\n", 100},     {"[SETTINGS]\nScaling=100000\n", 100},
    };
    for (const Case& c : cases) {
        writeFile(folder + "scale.ini", c.content);
        // Asking with both 2160 and 800 shows that the stored result does not depend on the
        // screen.
        EXPECT_EQ(scalePercentFor(2160, folder), c.percent) << c.content;
        EXPECT_EQ(scalePercentFor(800, folder), c.percent) << c.content;
    }
}
