// The morphing brush: weight, tool functions, meshes, the displacement map and its rendering.

#include "FxTestPictures.h"
#include "fx/MorphMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using fx::MorphButton;
using fx::MorphTool;

TEST(MorphBrushTest, WeightFollowsPinchFeatherAndPressure)
{
    struct Case {
        float x, y, pressure, pinch, feather, expected;
    };
    // d is the distance from the centre, so (0.3, 0.4) gives d = 0.5; the expected values fit (1 -
    // d^k)^(1/k), where pinch 0 is k = 1, 0.5 is 2, 0.75 is 4 and -0.5 is 0.5.
    const Case cases[] = {
        {0.3f, 0.4f, 1, 0, 0, 0.5f},                           // the cone 1 - d
        {0.6f, 0.0f, 1, 0, 0, 0.4f},
        {0.6f, 0.0f, 1, 0.5f, 0, std::sqrt(1 - 0.36f)},         // the dome
        {0.6f, 0.0f, 1, 1, 0, 1},                               // flat
        {0.6f, 0.0f, 1, -1, 0, 0},                              // a needle: only the centre
        {0.0f, 0.0f, 1, -1, 0, 1},
        {0.6f, 0.8f, 1, 1, 0, 0},                               // d = 1 is outside
        {0.6f, 0.0f, 1, 1, 0.8f, 0.5f},                         // feather (1 - d) / f
        {0.6f, 0.0f, 0.5f, 0, 0, 0.2f},                         // pressure scales
        {0.6f, 0.0f, 0, 0.5f, 0.2f, 0},
        {0.6f, 0.0f, 1, -0.5f, 0, std::pow(1 - std::sqrt(0.6f), 2.0f)}, // k = 0.5
        {0.6f, 0.0f, 1, 0.75f, 0, std::pow(1 - std::pow(0.6f, 4.0f), 0.25f)}, // k = 4
    };
    // Feather f divides 1 - d, as 0.4 / 0.8 = 0.5 in its case, and pressure multiplies the result,
    // 0.5 times 0.4 = 0.2.
    for (const Case& c : cases)
        EXPECT_NEAR(fx::morphBrushWeight(c.x, c.y, c.pressure, c.pinch, c.feather), c.expected, 1e-5f)
            << c.x << "," << c.y << " pressure " << c.pressure << " pinch " << c.pinch << " feather " << c.feather;
}

TEST(MorphBrushTest, ZoomAndPetalFollowTheirFormulas)
{
    // Zoom at parameter 0 (q = 1): 0.9 and 1.1 times the radius.
    EXPECT_FLOAT_EQ(fx::morphToolQ(MorphTool::Zoom, 0), 1.0f);
    for (float r0 : {0.2f, 0.5f, 0.9f}) {
        float r = r0, a = 0.3f;
        // At q = 1 the left button moves r to 0.9 r and the right to 1.1 r, leaving the angle a as
        // it was.
        fx::applyMorphTool(MorphTool::Zoom, MorphButton::Left, 1.0f, r, a);
        EXPECT_NEAR(r, 0.9f * r0, 1e-6f);
        EXPECT_FLOAT_EQ(a, 0.3f);
        r = r0;
        fx::applyMorphTool(MorphTool::Zoom, MorphButton::Right, 1.0f, r, a);
        EXPECT_NEAR(r, 1.1f * r0, 1e-6f);
    }
    // Softer zoom: parameter 40 gives q = 0.6, r = 0.5 moves by 0.1 * (1 - 0.5 * 0.6).
    float r = 0.5f, a = 0;
    fx::applyMorphTool(MorphTool::Zoom, MorphButton::Left, fx::morphToolQ(MorphTool::Zoom, 40), r, a);
    EXPECT_NEAR(r, 0.5f - 0.07f, 1e-6f);

    // Petal at parameter 20: four petals; the right button cuts the negative lobes.
    EXPECT_FLOAT_EQ(fx::morphToolQ(MorphTool::Petal, 20), 4.0f);
    EXPECT_FLOAT_EQ(fx::morphToolQ(MorphTool::Petal, 100), 17.0f);
    const float q = 4.0f;
    for (float angle : {0.1f, 0.5f, 1.0f, 2.0f, -0.7f}) {
        const float lobe = std::sin(angle * q);
        float left = 0.8f, right = 0.8f, a1 = angle, a2 = angle;
        fx::applyMorphTool(MorphTool::Petal, MorphButton::Left, q, left, a1);
        fx::applyMorphTool(MorphTool::Petal, MorphButton::Right, q, right, a2);
        // Left scales r by sin(q a), negative lobes included; right clamps the lobe at zero first;
        // the left button leaves the angle.
        EXPECT_NEAR(left, lobe * 0.8f, 1e-6f) << angle;
        EXPECT_NEAR(right, std::max(0.0f, lobe) * 0.8f, 1e-6f) << angle;
        EXPECT_FLOAT_EQ(a1, angle);
    }
    // Twirl turns by q either way.
    float tr = 0.5f, ta = 1.0f;
    fx::applyMorphTool(MorphTool::Twirl, MorphButton::Right, fx::morphToolQ(MorphTool::Twirl, 30), tr, ta);
    // Parameter 30 gives a turn of 0.3 here, the right button turning a from 1.0 back to 0.7.
    EXPECT_NEAR(ta, 0.7f, 1e-6f);
}

TEST(MorphBrushTest, MeshHoldsTheWeightedWayToTheMappedPoint)
{
    fx::MorphBrushParameters brush;
    brush.size = 21;
    brush.pressure = 100;
    brush.feather = 0;
    brush.pinch = 100; // weight 1 inside the circle
    brush.tool = MorphTool::Zoom;
    brush.parameter = 0;
    const fx::MorphMesh right = fx::buildMorphMesh(brush, MorphButton::Right);
    ASSERT_EQ(right.size, 21);
    // Cell (15, 10) is x = 0.5: zoomed out to 0.55, that is 0.05 * 10 = 0.5 pixels further.
    EXPECT_NEAR(right.at(15, 10).x / 65536.0, 0.5, 1e-3);
    EXPECT_NEAR(right.at(15, 10).y / 65536.0, 0.0, 1e-3);
    EXPECT_EQ(right.at(10, 10), fx::FixedVector{}) << "the centre stays";
    // Corner (0, 0) lies at distance sqrt(2) from the centre in brush units, beyond the circle.
    EXPECT_EQ(right.at(0, 0), fx::FixedVector{}) << "corners lie outside the circle";

    brush.tool = MorphTool::Warp;
    brush.pinch = 0;
    const fx::MorphMesh warp = fx::buildMorphMesh(brush, MorphButton::Left);
    // Warp puts one whole pixel, 65536, in both directions at the centre.
    EXPECT_EQ(warp.at(10, 10), (fx::FixedVector{65536, 65536}));
    EXPECT_NEAR(warp.at(15, 10).x / 65536.0, 0.5, 1e-4);

    brush.pressure = 0;
    for (const fx::FixedVector& cell : fx::buildMorphMesh(brush, MorphButton::Left).cells)
        ASSERT_EQ(cell, fx::FixedVector{});
}

TEST(MorphMapTest, BrushReachingOverTheEdgeChangesOnlyCellsInsideAndNewValuesDoNotReadEachOther)
{
    fx::MorphBrushParameters brush;
    brush.size = 20;
    brush.tool = MorphTool::Twirl;
    brush.parameter = 50;
    brush.pressure = 100;
    const fx::MorphMesh mesh = fx::buildMorphMesh(brush, MorphButton::Left);

    fx::DisplacementMap map(30, 25);
    // Placing the 20-cell mesh at (-10, 15) lets only its cells 10..19 across and 0..9 down land
    // on the 30 x 25 map.
    const QRect changed = fx::applyMorphMesh(map, mesh, QPoint(-10, 15));
    EXPECT_EQ(changed, QRect(0, 15, 10, 10));
    // On a zero map each cell gets just its mesh vector: no cell read a new value.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 30; ++x) {
            // Map cell (x, y) matches mesh cell (x + 10, y - 15), the inverse of the placement;
            // all other cells stay zero.
            const fx::FixedVector expected = changed.contains(x, y) ? mesh.at(x + 10, y - 15) : fx::FixedVector{};
            ASSERT_EQ(map.at(x, y), expected) << x << "," << y;
        }
    // A placement wholly beyond the map changes nothing and returns an empty rectangle.
    EXPECT_TRUE(fx::applyMorphMesh(map, mesh, QPoint(40, 40)).isEmpty());
}

TEST(MorphMapTest, SecondApplicationAddsTheMapSampledWhereTheMeshPoints)
{
    fx::DisplacementMap map(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            map.at(x, y) = {x * 65536, 0};
    // Half way between cells 2 and 3: 2.5.
    EXPECT_EQ(map.sample(2 * 65536 + 32768, 0).x, 2 * 65536 + 32768);
    EXPECT_EQ(map.sample(-5 * 65536, 0).x, 0) << "held at the edge";
    EXPECT_EQ(map.sample(20 * 65536, 3 * 65536).x, 7 * 65536);

    fx::MorphMesh mesh;
    mesh.size = 1;
    mesh.cells = {{32768, 0}};
    fx::applyMorphMesh(map, mesh, QPoint(2, 1));
    // Cell (2, 1) held 2.0; the mesh points 0.5 further, where the map samples 2.5, and adding the
    // mesh's 0.5 gives 3.0.
    EXPECT_EQ(map.at(2, 1).x, 2 * 65536 + 32768 + 32768);
    // Warp: the mesh scaled by the motion factor.
    fx::applyMorphMesh(map, mesh, QPoint(5, 5), {2 * 65536, 0});
    // The motion factor 2 scales the mesh to 1.0, so cell (5, 5) samples the map at 6 and adds 1,
    // giving 7.
    EXPECT_EQ(map.at(5, 5).x, 6 * 65536 + 65536);
}

TEST(MorphMapTest, RenderingTakesTheNearestSourcePixelAtTheStrength)
{
    imaging::Picture picture = fxtest::testPicture(12, 10);
    const imaging::Picture source = fx::morphSource(picture);
    ASSERT_EQ(source.bitsPerPixel(), 32);
    const auto argb = [](const imaging::Picture& p, int x, int y) {
        return reinterpret_cast<const quint32*>(p.scanLine(y))[x];
    };
    // (0, 4) and (11, 9) on the outer ring of the 32-bit source have alpha 0, while (1, 1) inside
    // is opaque.
    EXPECT_EQ(qAlpha(argb(source, 0, 4)), 0) << "outer ring transparent";
    EXPECT_EQ(qAlpha(argb(source, 11, 9)), 0);
    EXPECT_EQ(qAlpha(argb(source, 1, 1)), 255);

    fx::DisplacementMap map(12, 10);
    map.at(4, 4) = {2 * 65536 + 20000, -65536}; // 2.3, -1
    map.at(5, 4) = {-20 * 65536, 0};             // outside

    struct Case {
        double scale;
        QPoint from;
    };
    // Cell (4, 4) moves by scale times (2.3, -1) and takes the nearest pixel: scale 1 gives (6.3,
    // 3) -> (6, 3), scale -1 gives (1.7, 5) -> (2, 5), scale 2 gives (8.6, 2) -> (9, 2).
    for (const Case& c : {Case{1.0, {6, 3}}, Case{0.0, {4, 4}}, Case{-1.0, {2, 5}}, Case{2.0, {9, 2}}}) {
        imaging::Picture destination(12, 10, 32);
        fx::renderMorph(source, map, c.scale, destination, destination.rect());
        EXPECT_EQ(argb(destination, 4, 4), argb(source, c.from.x(), c.from.y())) << "strength " << c.scale;
        EXPECT_EQ(argb(destination, 7, 7), argb(source, 7, 7));
    }
    imaging::Picture destination(12, 10, 32);
    fx::renderMorph(source, map, 1.0, destination, QRect(5, 4, 1, 1));
    EXPECT_EQ(argb(destination, 5, 4), 0u) << "outside the source: transparent black";
    // Cell (5, 4) points 20 pixels left, off the source; (6, 4) lies outside the rendered area and
    // keeps the destination's starting value 0xffffffff.
    EXPECT_EQ(argb(destination, 6, 4), 0xffffffffu) << "only the area is rendered";

    // Without displacement the result is the picture itself, ring included.
    EXPECT_EQ(fx::morphResult(source), picture);
}

TEST(MorphMapTest, CommandLineZoomBulgesTheMiddleAndWarpLeavesThePicture)
{
    imaging::Picture picture(41, 41, 24, qRgb(255, 255, 255));
    for (int y = 0; y < 41; ++y)
        for (int x = 19; x <= 21; ++x)
            picture.scanLine(y)[x * 3 + 1] = picture.scanLine(y)[x * 3 + 2] = 0; // a blue bar down the middle
    fx::MorphBrushParameters brush;
    brush.tool = MorphTool::Zoom;
    brush.parameter = 0;
    brush.pressure = 100;
    brush.size = 41;
    const imaging::Picture bulged = fx::morphPicture(picture, brush, MorphButton::Left, QPoint(20, 20), 8, 1.0);
    // The bar has green and red zeroed, so green 0 marks a blue pixel.
    const auto blue = [](const imaging::Picture& p, int x, int y) { return fxtest::bgr(p, x, y)[1] == 0; };
    // Column 22 was white before, so blue there means the bar widened at the brush centre, while
    // near the brush's top edge it stays put.
    EXPECT_TRUE(blue(bulged, 22, 20)) << "the bar grows wider at the centre";
    EXPECT_FALSE(blue(picture, 22, 20));
    EXPECT_TRUE(blue(bulged, 20, 2)) << "and keeps its place at the brush's top";

    brush.tool = MorphTool::Warp;
    EXPECT_EQ(fx::morphPicture(picture, brush, MorphButton::Left, QPoint(20, 20), 5, 1.0), picture);
}

} // namespace
