// The 3-D text renderer: every look draws within its bounds, alignment and turn put the text
// where they say, "&" is drawn, and the looks differ from one another.

#include "imaging/Text3d.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

using imaging::TextAlignment;
using imaging::TextLook;

// The box of the pixels that are no longer the background.
QRect inkBox(const imaging::Picture& picture, QRgb background)
{
    // Starts empty. QRect::united with an empty rectangle returns the other one, so the box grows
    // from the first ink pixel. Pixels are read as three bytes, blue, green, red, so only 24-bit
    // pictures fit.
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const uchar* p = row + 3 * x;
            if (qRgb(p[2], p[1], p[0]) != background)
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

// Text settings shared by the tests: a 300 by 200 rectangle equal to the test pictures, a 30-pixel
// font, a 4 by 4 shadow offset and a yellow highlight.
imaging::Text3d sample(TextLook look)
{
    imaging::Text3d text;
    text.text = QStringLiteral("Ihr Text");
    text.font = QFont(QStringLiteral("DejaVu Sans"));
    text.font.setPixelSize(30);
    text.rect = QRect(0, 0, 300, 200);
    text.look = look;
    text.shadow = {4, 4};
    text.highlight = qRgb(255, 255, 0);
    return text;
}

// Fonts need a GUI application; the offscreen platform serves.
QGuiApplication& fontApplication()
{
    // Reuses a running application only if it is a QGuiApplication; qobject_cast gives null for a
    // plain QCoreApplication or when none exists.
    if (auto* running = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return *running;
    // QGuiApplication keeps references to argc and argv, so they are static and outlive the
    // application, which is built once on first use.
    static int argc = 1;
    static char name[] = "test_imaging";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

class Text3dTest : public ::testing::Test {
protected:
    // Initialised as a member, so the application exists before each test draws text.
    QGuiApplication& app_ = fontApplication();
};

TEST_F(Text3dTest, EveryLookDrawsInsideItsBoundsAndLooksItsOwn)
{
    const QRgb background = qRgb(40, 80, 160);
    std::vector<imaging::Picture> drawn;
    for (int i = 0; i < imaging::kTextLooks; ++i) {
        SCOPED_TRACE(i);
        imaging::Picture picture(300, 200, 24, background);
        const imaging::Text3d text = sample(TextLook(i));
        imaging::drawText3d(picture, text);
        const QRect ink = inkBox(picture, background);
        ASSERT_FALSE(ink.isEmpty());
        // The ink must fall within what text3dBounds reports, and its centre within 8 pixels of
        // the middle of the 300 by 200 rectangle.
        EXPECT_TRUE(imaging::text3dBounds(text).contains(ink));
        EXPECT_NEAR(ink.center().x(), 150, 8) << "centred";
        EXPECT_NEAR(ink.center().y(), 100, 8);
        // Compared with every look drawn before it, so no two looks may give the same picture.
        for (const imaging::Picture& other : drawn)
            EXPECT_FALSE(other == picture) << "each look differs";
        drawn.push_back(picture);
    }
}

TEST_F(Text3dTest, AlignmentTurnAndLines)
{
    const QRgb white = qRgb(255, 255, 255);
    struct Case {
        TextAlignment alignment;
        int tenths;
        const char* text;
        bool tall; // higher than wide
        int side;  // -1 left, 0 centre, 1 right
    };
    // 900 tenths of a degree is a quarter turn, which makes a one-line string taller than wide.
    // Four short lines stacked do the same without a turn.
    const Case cases[] = {
        {TextAlignment::LeftTop, 0, "Zeile", false, -1},
        {TextAlignment::RightTop, 0, "Zeile", false, 1},
        {TextAlignment::Centred, 900, "Zeile lang", true, 0},
        {TextAlignment::Centred, 0, "A\nB\nC\nD", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        imaging::Picture picture(300, 200, 24, white);
        imaging::Text3d text = sample(TextLook::Normal);
        text.text = QString::fromUtf8(c.text);
        text.alignment = c.alignment;
        text.tenthsOfDegree = c.tenths;
        imaging::drawText3d(picture, text);
        const QRect ink = inkBox(picture, white);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.height() > ink.width(), c.tall);
        // Left-aligned ink must start within 6 pixels of the left edge; right-aligned ink must
        // reach past column 293 of 0 to 299.
        if (c.side < 0)
            EXPECT_LT(ink.left(), 6);
        if (c.side > 0)
            EXPECT_GT(ink.right(), 293);
        if (c.alignment != TextAlignment::Centred)
            EXPECT_LT(ink.top(), 12) << "at the top";
    }
}

TEST_F(Text3dTest, AmpersandIsDrawnAndTextOutsideIsCutOff)
{
    const QRgb white = qRgb(255, 255, 255);
    imaging::Picture with(300, 200, 24, white);
    imaging::Picture without(300, 200, 24, white);
    imaging::Text3d text = sample(TextLook::Normal);
    text.text = QStringLiteral("A & B");
    imaging::drawText3d(with, text);
    // Three spaces keep the length of "A & B", so the two pictures differ only where the ampersand
    // is drawn.
    text.text = QStringLiteral("A   B");
    imaging::drawText3d(without, text);
    EXPECT_FALSE(with == without);

    imaging::Picture small(50, 40, 24, white);
    text.rect = QRect(30, 20, 300, 200); // mostly outside
    imaging::drawText3d(small, text);
    // Text lying mostly beyond a 50 by 40 picture must be drawn without the picture changing size.
    EXPECT_EQ(small.size(), QSize(50, 40));
}

} // namespace
