// The light-reflection blend: both rules within one step of B + (m - B) s / 255, the listed edge
// cases, and the twelve texture variants.

#include "FxTestPictures.h"
#include "fx/LightBlend.h"
#include "imaging/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using fx::LightBlendRule;

namespace {

double formula(int f, int b, LightBlendRule rule, int s)
{
    const int m = rule == LightBlendRule::Modulation ? (f * b) >> 8 : f == 0 ? 255 : std::min(255, (b * 256) / f);
    return b + (m - b) * s / 255.0;
}

imaging::Picture filled(int w, int h, int value)
{
    return imaging::Picture(w, h, 24, qRgb(value, value, value));
}

} // namespace

TEST(LightBlend, BothRulesStayWithinOneStepOfTheFormula)
{
    // Every texture value against a spread of photo values and strengths.
    imaging::Picture texture(256, 1, 24);
    for (int x = 0; x < 256; ++x)
        std::fill_n(texture.scanLine(0) + 3 * x, 3, uchar(x));
    for (LightBlendRule rule : {LightBlendRule::Modulation, LightBlendRule::Division})
        for (int s : {0, 1, 77, 128, 200, 255})
            for (int b : {0, 1, 50, 127, 128, 200, 254, 255}) {
                imaging::Picture photo = filled(256, 1, b);
                fx::blendLight(photo, texture, rule, s);
                for (int f = 0; f < 256; ++f)
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_LE(std::abs(photo.scanLine(0)[3 * f + ch] - formula(f, b, rule, s)), 1.0)
                            << "rule " << int(rule) << " s " << s << " F " << f << " B " << b;
            }
}

TEST(LightBlend, ListedEdgeCases)
{
    const imaging::Picture photo = fxtest::testPicture(30, 20);
    // Strength 0 leaves the photo as it is, whatever the texture.
    for (LightBlendRule rule : {LightBlendRule::Modulation, LightBlendRule::Division}) {
        imaging::Picture p = photo;
        fx::applyLightReflection(p, fxtest::testPicture(7, 9), {5, rule, 0});
        EXPECT_EQ(p, photo);
    }
    // Modulation: white keeps the pixel nearly (255 B >> 8), black darkens in proportion.
    imaging::Picture white = filled(1, 1, 200);
    fx::blendLight(white, filled(1, 1, 255), LightBlendRule::Modulation, 255);
    EXPECT_EQ(fxtest::bgr(white, 0, 0)[0], (255 * 200) >> 8);
    for (auto [s, expected] : {std::pair{255, 0}, std::pair{128, 100}, std::pair{51, 160}}) {
        imaging::Picture black = filled(1, 1, 200);
        fx::blendLight(black, filled(1, 1, 0), LightBlendRule::Modulation, s);
        EXPECT_NEAR(fxtest::bgr(black, 0, 0)[1], expected, 1) << "strength " << s;
    }
    // Division: a black texture pixel turns the photo white at full strength.
    imaging::Picture divided = filled(1, 1, 10);
    fx::blendLight(divided, filled(1, 1, 0), LightBlendRule::Division, 255);
    EXPECT_EQ(fxtest::bgr(divided, 0, 0), (std::array<int, 3>{255, 255, 255}));

    imaging::Picture mismatch = filled(4, 4, 0);
    EXPECT_THROW(fx::blendLight(mismatch, filled(4, 5, 0), LightBlendRule::Division, 9), imaging::ImagingError);
}

TEST(LightBlend, TwelveVariantsTurnAndMirrorTheTexture)
{
    // A 3 x 2 texture with one marked corner; each variant puts the mark into a known corner.
    imaging::Picture texture = filled(3, 2, 0);
    texture.scanLine(0)[0] = 255; // top left, blue
    auto markAt = [](const imaging::Picture& p) {
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.scanLine(y)[3 * x] == 255 && p.scanLine(y)[3 * x + 1] == 0)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    struct Case {
        int variant;
        QSize size;
        QPoint mark;
    };
    const Case cases[] = {
        {0, {3, 2}, {0, 0}}, {1, {2, 3}, {1, 0}}, {2, {3, 2}, {2, 1}}, {3, {2, 3}, {0, 2}},
        {4, {3, 2}, {0, 1}}, {5, {3, 2}, {2, 0}}, {6, {2, 3}, {0, 0}}, {7, {3, 2}, {2, 0}},
        {8, {2, 3}, {1, 2}}, {9, {2, 3}, {1, 2}}, {10, {3, 2}, {0, 1}}, {11, {2, 3}, {0, 0}},
        {12, {3, 2}, {0, 0}},
    };
    for (const Case& c : cases) {
        imaging::Picture p = texture;
        fx::applyTextureVariant(p, c.variant);
        EXPECT_EQ(p.size(), c.size) << "variant " << c.variant;
        EXPECT_EQ(markAt(p), c.mark) << "variant " << c.variant;
    }
    EXPECT_EQ(fx::prepareLightTexture(texture, 1, QSize(40, 30)).size(), QSize(40, 30));
}
