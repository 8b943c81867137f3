/*
 * Tests the colour conversions between hex text, ColourRef and QColor, and the row-by-row
 * gradient. The colour-scheme file tests also appear here, on the same temporary-folder fixture.
 */
#include "app/ColourScheme.h"
#include "app/Colours.h"

#include "AppTestFolders.h"

using namespace app;

TEST(Colours, FromHexReadsRedGreenBlueAndGivesZeroOnErrors)
{
    // ColourFromHex trims outer spaces, accepts an optional single #, and ignores a seventh digit;
    // fewer than six digits, a non-hex character, a sign, a double # or an inner space all give 0.
    // Red lands in the low byte: #ff0000 gives 0x0000FF.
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
    // ColourToHex writes # and six upper-case digits, red first, also for 0.
    EXPECT_EQ(ColourToHex(16708578), "#E2F3FE");
    EXPECT_EQ(ColourToHex(0), "#000000");
    for (ColourRef c : {ColourRef(0), ColourRef(0x0A0B0C), ColourRef(0xFFFFFF), ColourRef(15587527)})
        EXPECT_EQ(ColourFromHex(ColourToHex(c)), c);
    // toQColor and fromQColor swap the byte order: 0x563412 is red 0x12, green 0x34, blue 0x56.
    EXPECT_EQ(toQColor(0x563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), ColourRef(0x563412));
}

TEST(Colours, GradientTruncatesTowardZeroAndSurvivesTinyHeights)
{
    const ColourRef black = makeColourRef(0, 0, 0);
    const ColourRef white = makeColourRef(255, 255, 255);
    // Rows 0 and height − 1 give the two end colours exactly, so the step divides by height − 1:
    // row 1 of 5 is 255 × 1 / 4 = 63.75, cut to 63.
    EXPECT_EQ(GradientColourAt(black, white, 256, 0), black);
    EXPECT_EQ(GradientColourAt(black, white, 256, 255), white);
    EXPECT_EQ(GradientColourAt(black, white, 5, 1), makeColourRef(63, 63, 63));  // 63.75
    // Falling channel: 10 + (0 - 10) * 1 / 4 = 7.5 -> 7; 200 + (100-200)*3/4 = 125.
    EXPECT_EQ(GradientColourAt(makeColourRef(10, 200, 7), makeColourRef(0, 100, 7), 5, 1),
              makeColourRef(7, 175, 7));
    // Row 3 of 5 on the falling red channel: 10 + (0 − 10) × 3 / 4 = 2.5, cut toward zero to 2;
    // green is 200 − 100 × 3 / 4 = 125.
    EXPECT_EQ(GradientColourAt(makeColourRef(10, 200, 7), makeColourRef(0, 100, 7), 5, 3),
              makeColourRef(2, 125, 7));
    // One row or none: the top colour, no division by zero; rows outside are held at the ends.
    EXPECT_EQ(GradientColourAt(white, black, 1, 0), white);
    EXPECT_EQ(GradientColourAt(white, black, 0, 0), white);
    EXPECT_EQ(GradientColourAt(white, black, 10, -5), white);
    EXPECT_EQ(GradientColourAt(white, black, 10, 50), black);
}

using ColourSchemeFile = AppFolders;

TEST_F(ColourSchemeFile, MissingFileGivesDefaultsWithColouredLook)
{
    // Without colors.ini the scheme carries the default colours and the coloured look with a Blue
    // ribbon.
    const ColourScheme scheme = readColourScheme(path("data/"));
    EXPECT_EQ(scheme.startColor, 16708578u);
    EXPECT_EQ(scheme.endColor, 15587527u);
    EXPECT_TRUE(scheme.xlStyle);
    EXPECT_EQ(scheme.ribbonColor, "Blue");
}

TEST_F(ColourSchemeFile, PresentFileIsReadStrictly)
{
    struct Case {
        const char* content;
        ColourRef start, end;
        bool xlStyle;
        const char* ribbon;
    };
    // A present file gives 0 for absent or bad colours and false unless XLStyle is exactly TRUE;
    // RibbonColor alone keeps its fallback.
    const Case cases[] = {
        {"[SETTINGS]\r\nStartColor=#FF8080\r\nEndColor=#FF1717\r\nXLStyle=TRUE\r\nRibbonColor=Black\r\n",
         0x8080FF, 0x1717FF, true, "Black"},
        {"[SETTINGS]\r\nStartColor=#FF8080\r\nEndColor=#FF1717\r\n", 0x8080FF, 0x1717FF, false, "Blue"},
        {"[SETTINGS]\r\nStartColor=red\r\nXLStyle=True\r\n", 0, 0, false, "Blue"},
        {"[SETTINGS]\r\nXLStyle=1\r\n", 0, 0, false, "Blue"},
        {"", 0, 0, false, "Blue"},
    };
    for (const Case& c : cases) {
        writeFile(path("data/colors.ini"), c.content);
        const ColourScheme scheme = readColourScheme(path("data/"));
        EXPECT_EQ(scheme.startColor, c.start) << c.content;
        EXPECT_EQ(scheme.endColor, c.end) << c.content;
        EXPECT_EQ(scheme.xlStyle, c.xlStyle) << c.content;
        EXPECT_EQ(scheme.ribbonColor, c.ribbon) << c.content;
    }
}

TEST_F(ColourSchemeFile, WriterProducesTheFileTheReaderUnderstands)
{
    const auto options = colourSchemeOptions();
    // Fourteen options with the standard blue one first; one named option is checked byte for byte
    // before every option is written and read back.
    ASSERT_EQ(options.size(), 14u);
    EXPECT_STREQ(options[0].name, "Standard (Blau)");

    const ColourSchemeOption* windows = nullptr;
    for (const ColourSchemeOption& o : options) {
        if (QString::fromUtf8(o.name) == "Windows Standard")
            windows = &o;
    }
    ASSERT_NE(windows, nullptr);
    const QString folder = path("new/");
    ASSERT_TRUE(writeColourScheme(folder, *windows));
    QFile file(folder + "colors.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[SETTINGS]\r\nStartColor=#EBE9ED\r\nEndColor=#EBE9ED\r\n"
                                         "XLStyle=FALSE\r\nRibbonColor=Silver\r\n"));

    for (const ColourSchemeOption& o : options) {
        ASSERT_TRUE(writeColourScheme(folder, o));
        const ColourScheme scheme = readColourScheme(folder);
        EXPECT_EQ(ColourToHex(scheme.startColor), o.startColor) << o.name;
        EXPECT_EQ(ColourToHex(scheme.endColor), o.endColor) << o.name;
        EXPECT_EQ(scheme.xlStyle, o.xlStyle) << o.name;
        EXPECT_EQ(scheme.ribbonColor, o.ribbonColor) << o.name;
    }
}
