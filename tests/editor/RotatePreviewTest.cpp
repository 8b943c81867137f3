/*
 * Checks the pure helpers behind the rotate preview and the quick view: reading the angle field,
 * shrinking and turning the preview copy, the signed rotation in hundredths of a degree, and the
 * size that fills a screen. Each test runs a table of inputs against expected outputs, so no
 * editor session and no files are involved.
 */
#include "editor/QuickViewFit.h"
#include "editor/RotatePreview.h"

#include <gtest/gtest.h>

namespace {

TEST(RotatePreview, AngleFieldReadsIntegersHeldToTheTrackBarRange)
{
    // An empty optional means the text is refused. Numbers outside the track bar are held to its
    // ends, so "200" gives 180 and "-5" gives 0. Spaces around a number are accepted, but a space
    // inside it, a fraction or letters are not.
    struct Case { const char* text; std::optional<int> angle; };
    for (const Case c : {Case{"0", 0}, Case{"45", 45}, Case{" 90 ", 90}, Case{"180", 180},
                         Case{"200", 180}, Case{"-5", 0}, Case{"12.5", std::nullopt},
                         Case{"abc", std::nullopt}, Case{"", std::nullopt}, Case{"4 5", std::nullopt}})
        EXPECT_EQ(editor::angleFromText(QString::fromLatin1(c.text)), c.angle) << c.text;
}

TEST(RotatePreview, SmallCopyIsHalfThePanelHighAndTurnsWithWhiteCorners)
{
    imaging::Picture picture(400, 200, 24, qRgb(200, 0, 0));
    const imaging::Picture small = editor::makeRotatePreviewSource(picture, 301);
    EXPECT_EQ(small.size(), QSize(300, 150));  // 150.5 -> 150 (half to even)

    // Turning by 45 degrees needs a larger canvas. The corners it uncovers are filled white, while
    // the centre keeps the source red.
    const imaging::Picture turned = editor::turnedPreview(small, 45, false);
    EXPECT_GT(turned.width(), small.width());
    EXPECT_GT(turned.height(), small.height());
    const QImage shown = turned.toDisplayImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(turned.width() / 2, turned.height() / 2), qRgb(200, 0, 0));

    // The second argument flips the sign: 30 degrees gives 3000, or -3000 when it is set.
    EXPECT_EQ(editor::rotationHundredths(30, false), 3000);
    EXPECT_EQ(editor::rotationHundredths(30, true), -3000);
    EXPECT_TRUE(editor::makeRotatePreviewSource(imaging::Picture(), 300).isNull());
}

TEST(QuickViewFit, FillsTheScreenWithTheAspectKept)
{
    struct Case { QSize screen, picture, expected; };
    // For 4000x3000 on 1920x1080 the height limits: 1080 * 4 / 3 = 1440. For 3000x1000 the width
    // limits: 1920 / 3 = 640. A picture with a zero side gives an empty size.
    for (const Case c : {Case{{1920, 1080}, {4000, 3000}, {1440, 1080}},
                         Case{{1920, 1080}, {3000, 1000}, {1920, 640}},
                         Case{{1920, 1080}, {100, 100}, {1080, 1080}},     // small pictures grow
                         Case{{1024, 768}, {768, 1024}, {576, 768}},
                         Case{{1920, 1080}, {0, 100}, {}}})
        EXPECT_EQ(editor::quickViewSize(c.screen, c.picture), c.expected) << c.picture.width();
}

} // namespace
