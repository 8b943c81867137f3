// Effects through the selection mask, ColorSplash and the radial run.

#include "FxTestPictures.h"
#include "fx/MaskedEffects.h"

#include <gtest/gtest.h>

namespace {

// At the default 80 x 60 the channels run blue 30..109, green 141..200 and red 90..189 without
// wrapping, so most pixels carry colour.
imaging::Picture colourful(int w = 80, int h = 60)
{
    imaging::Picture p(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uchar* q = p.scanLine(y) + 3 * x;
            q[0] = uchar(30 + x);
            q[1] = uchar(200 - y);
            q[2] = uchar(90 + (x * y) % 100);
        }
    return p;
}

bool isGrey(const imaging::Picture& p, int x, int y)
{
    const auto c = fxtest::bgr(p, x, y);
    return c[0] == c[1] && c[1] == c[2];
}

} // namespace

TEST(MaskedEffects, WithoutSelectionTheWholePictureChanges)
{
    const imaging::Picture source = colourful();
    const fx::SelectionMask empty(source.size());
    for (const auto effect : {fx::MaskEffect::Blur, fx::MaskEffect::Grey, fx::MaskEffect::Fill, fx::MaskEffect::Invert}) {
        imaging::Picture p = source;
        fx::applyThroughMask(p, &empty, {effect});
        int changed = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                changed += fxtest::bgr(p, x, y) != fxtest::bgr(source, x, y);
        // With an empty mask the effect covers everything; more than nine tenths, 4320 of 4800
        // pixels, must change.
        EXPECT_GT(changed, p.width() * p.height() * 9 / 10) << int(effect);
    }
}

TEST(MaskedEffects, MaskValueWeighsTheEffect)
{
    const imaging::Picture source(4, 1, 24, qRgb(100, 100, 100));
    fx::SelectionMask mask(source.size());
    // Mask value 51 on pixels 0..2 weighs the fill at 51 / 255 there; pixel 3 stays unselected.
    mask.selectRectangle(QRect(0, 0, 3, 1), 51);
    imaging::Picture p = source;
    fx::applyThroughMask(p, &mask, {fx::MaskEffect::Fill, 0, qRgb(255, 0, 100)});
    // 100 + (255 - 100) * 51 / 255 = 131, 100 - 100 * 51 / 255 = 80.
    EXPECT_EQ(fxtest::bgr(p, 0, 0), (std::array<int, 3>{100, 80, 131}));
    // The unselected pixel keeps its grey 100.
    EXPECT_EQ(fxtest::bgr(p, 3, 0), (std::array<int, 3>{100, 100, 100}));
}

TEST(MaskedEffects, ColorSplashGreysExactlyTheOutside)
{
    const imaging::Picture source = colourful();
    fx::SelectionMask mask(source.size());
    mask.selectEllipse(QRect(20, 10, 40, 30), 255);
    imaging::Picture p = source;
    // The hard form returns true with a selection; the loop checks that every selected pixel is
    // exact and every other one grey.
    ASSERT_TRUE(fx::applyColorSplash(p, mask, false));
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if (mask.valueAt(x, y))
                ASSERT_EQ(fxtest::bgr(p, x, y), fxtest::bgr(source, x, y)) << x << "," << y;
            else
                ASSERT_TRUE(isGrey(p, x, y)) << x << "," << y;
        }

    // The soft form fades: just inside the edge some colour is lost, the middle keeps it all.
    imaging::Picture soft = source;
    ASSERT_TRUE(fx::applyColorSplash(soft, mask, true));
    // (40, 25) is the ellipse's centre and (21, 25) one pixel inside its left edge at x = 20.
    EXPECT_EQ(fxtest::bgr(soft, 40, 25), fxtest::bgr(source, 40, 25));
    EXPECT_NE(fxtest::bgr(soft, 21, 25), fxtest::bgr(source, 21, 25));

    // Without a selection it refuses and changes nothing.
    imaging::Picture untouched = source;
    EXPECT_FALSE(fx::applyColorSplash(untouched, fx::SelectionMask(source.size()), false));
    EXPECT_TRUE(untouched == source);
}

TEST(MaskedEffects, FocusRunLeavesTheDrawnAreaAndChangesTheFarSurroundings)
{
    EXPECT_EQ(fx::focusFeatherStep(QRect(0, 0, 400, 300), 5), 48);
    EXPECT_EQ(fx::focusFeatherStep(QRect(0, 0, 30, 70), 7), 3); // round(4 * 0.8)

    const imaging::Picture source = colourful(300, 240);
    fx::SelectionMask mask(source.size());
    mask.selectEllipse(QRect(100, 80, 100, 80), 255);
    imaging::Picture p = source;
    int calls = 0;
    // The parameters are the effect, five steps and strength 128; the callback must see steps 1 to
    // 5 in order, each with the total 5.
    ASSERT_TRUE(fx::runFocus(p, mask, {fx::FocusEffect::Grey, 5, 128}, [&](int step, int steps) {
        EXPECT_EQ(step, ++calls);
        EXPECT_EQ(steps, 5);
    }));
    EXPECT_EQ(calls, 5);
    // The mask is feathered again before each step, so the border zone reaches well inside; the
    // middle keeps most of its colour, the far corner got the grey step five times at about half
    // strength and is nearly grey.
    const auto spread = [](std::array<int, 3> c) { return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}); };
    // The centre's channel spread must keep at least half its original size.
    EXPECT_GE(2 * spread(fxtest::bgr(p, 150, 120)), spread(fxtest::bgr(source, 150, 120)));
    const auto corner = fxtest::bgr(p, 2, 2);
    // Blue and green of the corner within 12 of each other counts as nearly grey.
    EXPECT_LE(std::abs(corner[0] - corner[1]), 12);

    // "SW-INV" changes the inside instead.
    imaging::Picture inside = source;
    ASSERT_TRUE(fx::runFocus(inside, mask, {fx::FocusEffect::GreyInside, 5, 255}));
    // The inverted form leaves the far corner exactly as it was and changes the centre.
    EXPECT_EQ(fxtest::bgr(inside, 2, 2), fxtest::bgr(source, 2, 2));
    EXPECT_NE(fxtest::bgr(inside, 150, 120), fxtest::bgr(source, 150, 120));

    // An empty mask makes runFocus return false.
    EXPECT_FALSE(fx::runFocus(p, fx::SelectionMask(source.size()), {}));
    EXPECT_EQ(fx::focusEffectFromCode("SW-INV"), fx::FocusEffect::GreyInside);
    EXPECT_EQ(fx::focusEffectCode(fx::FocusEffect::Contrast), "MOREKONTRAST");
    // The codes map both ways, and an unknown code gives an empty optional.
    EXPECT_FALSE(fx::focusEffectFromCode("SEPIA").has_value());
}
