// Brush and clone strokes: tip, feathering, blend operations and the merge by opacity.

#include "FxTestPictures.h"
#include "fx/AlphaFeather.h"
#include "fx/BrushStroke.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fx::BrushBlend;
using fx::BrushParameters;
using fx::BrushShape;
using fx::StrokeMask;
using fxtest::bgr;

// bgr gives blue, green, red; swapping them lets expectations be written as qRgb values.
QRgb pixel(const imaging::Picture& picture, int x, int y)
{
    const auto c = bgr(picture, x, y);
    return qRgb(c[2], c[1], c[0]);
}

// The tip fields are shape, size, soft edge and opacity: a square of 10 with a hard edge, fully
// opaque by default.
BrushParameters hardBlack(int opacity = 255)
{
    BrushParameters brush;
    brush.tip = {BrushShape::Square, 10, 0, opacity};
    brush.colour = qRgb(0, 0, 0);
    return brush;
}

// featherWidth(size, percent) rounds size * percent / 100; 400 at 90 % gives 360.
TEST(BrushStrokeTest, FeatherWidthIsTheRoundedShareOfTheSize)
{
    EXPECT_EQ(fx::featherWidth(50, 10), 5);
    EXPECT_EQ(fx::featherWidth(100, 0), 0);
    EXPECT_EQ(fx::featherWidth(25, 10), 2); // 2.5: half to even
    EXPECT_EQ(fx::featherWidth(35, 10), 4); // 3.5
    EXPECT_EQ(fx::featherWidth(400, 90), 360);
}

// Each case is brush over picture: white over white drops to 254, black over black stays 0, and
// mid-grey 128 goes to 191 under white and to 64 under black.
TEST(BrushStrokeTest, SoftLightLightensDarkensAndKeepsTheEnds)
{
    struct Case {
        int brush, picture, expected;
    };
    for (const Case& c : {Case{255, 255, 254}, Case{255, 0, 0}, Case{0, 0, 0}, Case{0, 255, 254},
                          Case{255, 128, 191}, Case{0, 128, 64}})
        EXPECT_EQ(fx::softLight(c.brush, c.picture), c.expected) << c.brush << " over " << c.picture;
}

TEST(BrushStrokeTest, HslSaturationKeepsHueAndLightness)
{
    // White has no saturation: "Weniger Farbe" gives the grey of the picture's lightness.
    EXPECT_EQ(fx::hslSaturation(qRgb(255, 255, 255), qRgb(200, 100, 50)), qRgb(125, 125, 125));
    // Lime is fully saturated: the hue and lightness of (150, 100, 100) at saturation 1.
    EXPECT_EQ(fx::hslSaturation(qRgb(0, 255, 0), qRgb(150, 100, 100)), qRgb(250, 0, 0));
}

// The row is five pixels of full alpha with a feather width of 2; the edges ramp up from
// transparent and averaging then gives 96, 128, 128, 128, 96.
TEST(BrushStrokeTest, AlphaFeatherRampsFromTransparentEdgesThenAverages)
{
    std::vector<uchar> row(5, 255);
    fx::featherAlpha(row.data(), 5, 1, 5, 2);
    EXPECT_EQ(row, (std::vector<uchar>{96, 128, 128, 128, 96}));

    std::vector<uchar> plane{0, 255, 0, 7};
    fx::featherAlpha(plane.data(), 4, 1, 4, 0);
    EXPECT_EQ(plane, (std::vector<uchar>{0, 255, 0, 7})) << "no width, no change";
}

// A tip of 9 stamped at (20, 20) spans 16 to 24, four pixels each side of the centre; the square
// fills (16, 16), the circle leaves it empty, and x 15 lies outside both.
TEST(BrushStrokeTest, TipIsACircleOrASquareCentredOnThePointer)
{
    StrokeMask circle(BrushShape::Circle, 9);
    circle.stamp({20, 20});
    EXPECT_EQ(circle.bounds(), QRect(16, 16, 9, 9));
    EXPECT_EQ(circle.at(20, 20), 255);
    EXPECT_EQ(circle.at(16, 20), 255);
    EXPECT_EQ(circle.at(16, 16), 0) << "corners lie outside the circle";

    StrokeMask square(BrushShape::Square, 9);
    square.stamp({20, 20});
    EXPECT_EQ(square.at(16, 16), 255);
    EXPECT_EQ(square.at(15, 16), 0);
}

// A square of 50 stamped at 40 starts at 40 - 25 = 15, so x 15 is its left edge and x 14 is
// already outside.
TEST(BrushStrokeTest, SoftEdgeFadesTheStrokeOverTheFeatherWidth)
{
    struct Case {
        int softEdge;
        std::vector<int> red; // along the middle row, from the tip's left edge inwards
    };
    // Size 50 with 10 %: a 5-pixel feather, steps of 51 from the edge; 0 %: a hard edge.
    for (const Case& c : {Case{10, {204, 153, 102}}, Case{0, {0, 0, 0}}}) {
        imaging::Picture picture(80, 80, 24, qRgb(255, 255, 255));
        BrushParameters brush = hardBlack();
        brush.tip.size = 50;
        brush.tip.softEdge = c.softEdge;
        StrokeMask mask(BrushShape::Square, 50);
        mask.stamp({40, 40});
        fx::applyBrushStroke(picture, mask, brush);
        for (size_t i = 0; i < c.red.size(); ++i)
            EXPECT_EQ(qRed(pixel(picture, 15 + int(i), 40)), c.red[i]) << c.softEdge << "% at " << i;
        EXPECT_EQ(pixel(picture, 40, 40), qRgb(0, 0, 0));
        EXPECT_EQ(pixel(picture, 14, 40), qRgb(255, 255, 255)) << "outside the tip";
    }
}

// The mask marks each pixel at most once however often the line crosses it, so there-and-back
// equals one pass; opacity 128 over 200 gives about 200 * 127 / 255 = 100, and a second stroke
// gives about 50.
TEST(BrushStrokeTest, PaintingOverTheSameSpotBuildsUpOnlyAcrossStrokes)
{
    imaging::Picture once(60, 30, 24, qRgb(200, 200, 200));
    imaging::Picture back = once;
    const BrushParameters brush = hardBlack(128);

    StrokeMask single(BrushShape::Square, 10);
    single.stamp({20, 15});
    single.line({20, 15}, {40, 15});
    fx::applyBrushStroke(once, single, brush);

    StrokeMask toAndFro(BrushShape::Square, 10);
    toAndFro.stamp({20, 15});
    toAndFro.line({20, 15}, {40, 15});
    toAndFro.line({40, 15}, {20, 15});
    fx::applyBrushStroke(back, toAndFro, brush);
    EXPECT_TRUE(back == once);
    EXPECT_EQ(pixel(once, 30, 15), qRgb(100, 100, 100));

    fx::applyBrushStroke(once, single, brush);
    EXPECT_EQ(pixel(once, 30, 15), qRgb(50, 50, 50)) << "a second stroke darkens further";
}

// A white brush in the saturation blend sets every pixel of the 8-pixel tip at (10, 10), x and y 6
// to 13, to hslSaturation of its old colour, which is grey; x 5 lies just outside.
TEST(BrushStrokeTest, EffectBrushBlendsWithThePicture)
{
    imaging::Picture picture = fxtest::testPicture(30, 20);
    const imaging::Picture before = picture;
    BrushParameters brush;
    brush.tip = {BrushShape::Square, 8, 0, 255};
    brush.colour = qRgb(255, 255, 255);
    brush.blend = BrushBlend::HslSaturation;
    StrokeMask mask(BrushShape::Square, 8);
    mask.stamp({10, 10});
    fx::applyBrushStroke(picture, mask, brush);
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x) {
            const QRgb was = pixel(before, x, y);
            const QRgb now = pixel(picture, x, y);
            EXPECT_EQ(qRed(now), qGreen(now));
            EXPECT_EQ(qGreen(now), qBlue(now)) << "grey";
            EXPECT_EQ(now, fx::hslSaturation(brush.colour, was)) << x << "," << y;
        }
    EXPECT_EQ(pixel(picture, 5, 10), pixel(before, 5, 10));

    // Soft light of white over white gives 254 as in the table above, while the alpha byte of a
    // 32-bit picture is left at 255.
    brush.blend = BrushBlend::SoftLight;
    imaging::Picture white(20, 20, 32, qRgb(255, 255, 255));
    fx::applyBrushStroke(white, mask, brush);
    const uchar* p = white.scanLine(10) + 4 * 10;
    EXPECT_EQ(p[0], 254);
    EXPECT_EQ(p[3], 255) << "a 32-bit picture keeps its alpha";
}

// Only the tip at the end of the line, a square of 10 at (0, 0), reaches the picture; it spans -5
// to 4, so (4, 4) is painted and (5, 5) is not.
TEST(BrushStrokeTest, StrokesReachingPastThePictureAreClipped)
{
    imaging::Picture picture(20, 20, 24, qRgb(255, 255, 255));
    StrokeMask mask(BrushShape::Square, 10);
    mask.stamp({-30, 0});
    mask.line({-30, 0}, {0, 0});
    fx::applyBrushStroke(picture, mask, hardBlack());
    EXPECT_EQ(pixel(picture, 0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(picture, 4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(picture, 5, 5), qRgb(255, 255, 255));
}

// Each painted pixel takes the one at offset (9, -3). The tip of 6 at x 30 reaches x 27 to 32 and
// y 7 to 12, so (31, 12) would read from x 40, just past the 40-wide picture, and (20, 14) lies
// below the mask.
TEST(BrushStrokeTest, CloneCopiesFromTheOffsetAndNothingFromOutside)
{
    imaging::Picture picture = fxtest::testPicture(40, 20);
    const imaging::Picture before = picture;
    StrokeMask mask(BrushShape::Square, 6);
    mask.stamp({10, 10});
    mask.line({10, 10}, {30, 10});
    const QPoint offset(9, -3);
    fx::applyCloneStroke(picture, mask, offset, {BrushShape::Square, 6, 0, 255});
    // The source overlaps the painted area: it is read as it was before the stroke.
    EXPECT_EQ(pixel(picture, 10, 10), pixel(before, 19, 7));
    EXPECT_EQ(pixel(picture, 20, 8), pixel(before, 29, 5));
    EXPECT_EQ(pixel(picture, 30, 12), pixel(before, 39, 9));
    EXPECT_EQ(pixel(picture, 31, 12), pixel(before, 31, 12)) << "its source lies outside";
    EXPECT_EQ(pixel(picture, 20, 14), pixel(before, 20, 14)) << "outside the mask";
}

} // namespace
