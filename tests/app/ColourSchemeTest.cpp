/*
 * Checks readColourScheme and writeColourScheme against colors.ini in a temporary data folder:
 * defaults when the file is absent, strict reading when it is present, and exact bytes plus a
 * round trip for every offered scheme.
 */
#include "app/ColourScheme.h"

#include "AppTestFolders.h"

using namespace app;
using widgets::ColourRef;
using widgets::ColourToHex;

using ColourSchemeFile = AppFolders;

TEST_F(ColourSchemeFile, MissingFileGivesDefaultsWithColouredLook)
{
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
    // Hex text is #RRGGBB and the ColourRef keeps red in its low byte, so #FF8080 reads as
    // 0x8080FF. Once the file exists, missing or unreadable colours become 0 rather than the
    // defaults, XLStyle counts only as the exact word TRUE, and RibbonColor falls back to Blue.
    const Case cases[] = {
        {"[SETTINGS]\r\nStartColor=#FF8080\r\nEndColor=#FF1717\r\nXLStyle=TRUE\r\nRibbonColor=Black\r\n",
         0x8080FF, 0x1717FF, true, "Black"},
        {"[SETTINGS]\r\nStartColor=#FF8080\r\nEndColor=#FF1717\r\n", 0x8080FF, 0x1717FF, false, "Blue"},
        {"[SETTINGS]\r\nStartColor=red\r\nXLStyle=True\r\n", 0, 0, false, "Blue"},
        {"[SETTINGS]\r\nXLStyle=1\r\n", 0, 0, false, "Blue"},
        {"", 0, 0, false, "Blue"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so no case sees values from the one before.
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
    // The written file uses CRLF endings, upper-case hex and TRUE or FALSE for XLStyle.
    EXPECT_EQ(file.readAll(), QByteArray("[SETTINGS]\r\nStartColor=#EBE9ED\r\nEndColor=#EBE9ED\r\n"
                                         "XLStyle=FALSE\r\nRibbonColor=Silver\r\n"));

    for (const ColourSchemeOption& o : options) {
        ASSERT_TRUE(writeColourScheme(folder, o));
        const ColourScheme scheme = readColourScheme(folder);
        // Colours are compared as hex text, so the option's text and the value read back must
        // agree character for character.
        EXPECT_EQ(ColourToHex(scheme.startColor), o.startColor) << o.name;
        EXPECT_EQ(ColourToHex(scheme.endColor), o.endColor) << o.name;
        EXPECT_EQ(scheme.xlStyle, o.xlStyle) << o.name;
        EXPECT_EQ(scheme.ribbonColor, o.ribbonColor) << o.name;
    }
}
