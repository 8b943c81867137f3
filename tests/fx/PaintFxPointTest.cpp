/*
 * Tests the per-pixel operations against rules written from their definitions. Each PointCase
 * pairs an operation with a PixelRule that the test applies to a Pixels copy of the original.
 * Further tests cover the shifts over every amount and byte, and saturation and solarise over
 * every colour. Others check AdjustColours against its three operations in turn, single pixels
 * with worked values, the values that leave a picture unchanged, and how the Bitmap24 view handles
 * other depths and shared pixels.
 */
#include "PaintFxTestSupport.h"

#include "fx/DrawImageOperations.h"
#include "fx/zudPaintFX.h"

#include <cmath>
#include <functional>
#include <utility>

using namespace fx;
using namespace paintfx_test;

namespace {

// A per-pixel rule from the operation's definition: blue, green, red in place.
using PixelRule = std::function<void(int& b, int& g, int& r)>;
using Operation = std::function<void(TjanPaintFX&, Bitmap24)>;

PixelRule perChannel(std::function<int(int)> rule)
{
    return [rule](int& b, int& g, int& r) {
        b = rule(b);
        g = rule(g);
        r = rule(r);
    };
}

PixelRule band(int channel, int low, int high, bool clearOthers)
{
    return [=](int& b, int& g, int& r) {
        int* px[3] = {&b, &g, &r};
        // The band is open at both ends, and v comes from the channel before anything is cleared:
        // with bounds 1 and 128, red 1 and 128 give 0, while 2 and 127 give 255.
        const int v = low < *px[channel] && *px[channel] < high ? 255 : 0;
        if (clearOthers)
            b = g = r = 0;
        *px[channel] = v;
    };
}

struct PointCase {
    const char* name;
    Operation operation;
    PixelRule rule;
};

const CurveTable& curve()
{
    // Built on first use and shared by every LightCurve case and by the worked values below.
    static const CurveTable table;
    return table;
}

std::vector<PointCase> pointCases()
{
    std::vector<PointCase> cases;
    for (int a : {-255, -100, -1, 37, 255}) {
        cases.push_back({"LightnessShift", [a](TjanPaintFX& fx, Bitmap24 p) { fx.LightnessShift(p, a); },
                         perChannel([a](int c) { return clampByte(c + a * (255 - c) / 255); })});
        cases.push_back({"ContrastAdjust", [a](TjanPaintFX& fx, Bitmap24 p) { fx.ContrastAdjust(p, a); },
                         perChannel([a](int c) {
                             // d grows with the distance from 127, so a positive a pushes values
                             // away from 127 and a negative a pulls them toward it; 127 itself
                             // stays.
                             const int d = a * std::abs(127 - c) / 255;
                             return clampByte(c > 127 ? c + d : c - d);
                         })});
    }
    for (int f : {0, 100, 250, 254, 500}) {
        cases.push_back({"SaturationAdjust", [f](TjanPaintFX& fx, Bitmap24 p) { fx.SaturationAdjust(p, f); },
                         [f](int& b, int& g, int& r) {
                             // grey is the truncated mean; factor 255 keeps every channel, 0 sets
                             // all three to grey, and above 255 pushes them away from grey.
                             const int grey = (b + g + r) / 3;
                             b = clampByte(grey + f * (b - grey) / 255);
                             g = clampByte(grey + f * (g - grey) / 255);
                             r = clampByte(grey + f * (r - grey) / 255);
                         }});
    }
    for (int t : {0, 1, 100, 254}) {
        cases.push_back({"SolarizeAbove", [t](TjanPaintFX& fx, Bitmap24 p) { fx.SolarizeAbove(p, t); },
                         [t](int& b, int& g, int& r) {
                             // The mean is truncated, so 300 / 3 = 100 is not above 100 while 303
                             // / 3 = 101 is; threshold 255 never inverts and -1 always does.
                             if ((b + g + r) / 3 > t) {
                                 b = 255 - b;
                                 g = 255 - g;
                                 r = 255 - r;
                             }
                         }});
    }
    for (int s : {2, 3, 7, 100, 255}) {
        // nearbyint rounds halves to even in the default mode, and the min keeps a rounded-up top
        // value within a byte.
        cases.push_back({"PosterizeStep", [s](TjanPaintFX& fx, Bitmap24 p) { fx.PosterizeStep(p, s); },
                         perChannel([s](int c) { return std::min(255, s * static_cast<int>(std::nearbyint(double(c) / s))); })});
    }
    for (int channel = 0; channel < 3; ++channel) {
        for (bool clear : {true, false}) {
            cases.push_back({"ChannelBand",
                             [=](TjanPaintFX& fx, Bitmap24 p) { fx.ChannelBand(p, PaintChannel(channel), 10, 128, clear); },
                             band(channel, 10, 128, clear)});
        }
    }
    // Bounds outside 0..255 or crossed: -5..300 marks every byte, -1..0 and 200..100 mark none,
    // and 254..1000 marks only 255.
    for (auto [low, high] : {std::pair{-5, 300}, std::pair{-1, 0}, std::pair{254, 1000}, std::pair{200, 100}}) {
        cases.push_back({"ChannelBand beyond the byte range",
                         [low = low, high = high](TjanPaintFX& fx, Bitmap24 p) {
                             fx.ChannelBand(p, PaintChannel::Green, low, high, false);
                         },
                         band(1, low, high, false)});
    }
    for (int n : {1, 3}) {
        cases.push_back({"LightCurve", [n](TjanPaintFX&, Bitmap24 p) { LightCurve(p, n, curve()); },
                         perChannel([n](int c) {
                             // Each pass rounds before the next, so three passes apply the rounded
                             // curve three times rather than the sine to exact values.
                             for (int i = 0; i < n; ++i)
                                 c = static_cast<int>(std::nearbyint(255 * std::sin(c * M_PI / 510)));
                             return c;
                         })});
    }
    return cases;
}

TEST(PaintFxPoint, EveryOperationMatchesItsPixelRuleOnAllByteValues)
{
    // 83 pixels a row: whole blocks of 16 pixels and leftover pixels at both ends of the row.
    for (const imaging::Picture& original : {distinctPicture(16, 16), distinctPicture(83, 5, 9)}) {
        for (const PointCase& pc : pointCases()) {
            imaging::Picture p = original;
            // A new effect object for each case, so no case starts from another's state.
            TjanPaintFX fx;
            pc.operation(fx, Bitmap24(p));
            Pixels expected = toPixels(original);
            for (int y = 0; y < expected.height; ++y)
                for (int x = 0; x < expected.width; ++x)
                    pc.rule(expected.at(x, y, 0), expected.at(x, y, 1), expected.at(x, y, 2));
            EXPECT_EQ(firstDifference(p, expected), "") << pc.name << " on " << original.width() << " x " << original.height();
        }
    }
}

TEST(PaintFxPoint, ShiftsMatchTheirRuleForEveryAmountAndByte)
{
    const imaging::Picture original = distinctPicture(256, 1); // every byte value in every channel
    const Pixels bytes = toPixels(original);
    TjanPaintFX fx;
    // Amounts up to 600 either way go past the byte range, so both clamps are reached.
    for (int a = -600; a <= 600; ++a) {
        imaging::Picture lighter = original, contrasted = original;
        fx.LightnessShift(Bitmap24(lighter), a);
        fx.ContrastAdjust(Bitmap24(contrasted), a);
        for (size_t i = 0; i < bytes.v.size(); ++i) {
            const int c = bytes.v[i];
            const int d = a * std::abs(127 - c) / 255;
            ASSERT_EQ(lighter.scanLine(0)[i], clampByte(c + a * (255 - c) / 255)) << "lightness " << a << " byte " << c;
            ASSERT_EQ(contrasted.scanLine(0)[i], clampByte(c > 127 ? c + d : c - d)) << "contrast " << a << " byte " << c;
        }
    }
}

// 4096 x 4096 pixels: every blue, green, red combination once.
const imaging::Picture& everyColour()
{
    // Built once. 4096 x 4096 is 2^24 pixels: blue takes x's low byte, green x's top four bits and
    // y's low four, and red y's top eight. For example, x 0x1AB, y 0x3C5 gives blue 0xAB, green
    // 0x51, red 0x3C. Each case copies the whole 48 MiB picture.
    static const imaging::Picture picture = [] {
        imaging::Picture p(4096, 4096, 24);
        for (int y = 0; y < 4096; ++y) {
            std::uint8_t* row = p.scanLine(y);
            for (int x = 0; x < 4096; ++x) {
                row[3 * x] = static_cast<std::uint8_t>(x);
                row[3 * x + 1] = static_cast<std::uint8_t>(x >> 8 | (y & 15) << 4);
                row[3 * x + 2] = static_cast<std::uint8_t>(y >> 4);
            }
        }
        return p;
    }();
    return picture;
}

TEST(PaintFxPoint, WholePixelRulesHoldForEveryColour)
{
    const imaging::Picture& original = everyColour();
    TjanPaintFX fx;
    for (int factor : {0, 250, 500}) {
        imaging::Picture p = original;
        fx.SaturationAdjust(Bitmap24(p), factor);
        for (int y = 0; y < p.height(); ++y) {
            const std::uint8_t* in = original.scanLine(y);
            const std::uint8_t* out = p.scanLine(y);
            for (int x = 0; x < p.width() * 3; x += 3) {
                const int grey = (in[x] + in[x + 1] + in[x + 2]) / 3;
                // FAIL ends the test at the first wrong pixel, so a broken rule reports once
                // instead of for millions of pixels.
                for (int c = 0; c < 3; ++c)
                    if (out[x + c] != clampByte(grey + factor * (in[x + c] - grey) / 255))
                        FAIL() << "saturation " << factor << " at " << x / 3 << ", " << y;
            }
        }
    }
    for (int threshold : {-1, 0, 100, 254}) {
        imaging::Picture p = original;
        fx.SolarizeAbove(Bitmap24(p), threshold);
        for (int y = 0; y < p.height(); ++y) {
            const std::uint8_t* in = original.scanLine(y);
            const std::uint8_t* out = p.scanLine(y);
            for (int x = 0; x < p.width() * 3; x += 3) {
                const bool invert = (in[x] + in[x + 1] + in[x + 2]) / 3 > threshold;
                for (int c = 0; c < 3; ++c)
                    if (out[x + c] != (invert ? 255 - in[x + c] : in[x + c]))
                        FAIL() << "solarise " << threshold << " at " << x / 3 << ", " << y;
            }
        }
    }
}

TEST(PaintFxPoint, AdjustColoursInOnePassEqualsTheThreeOperationsInTurn)
{
    const imaging::Picture& original = everyColour();
    TjanPaintFX fx;
    const int values[][3] = {{0, 250, 0}, {40, 350, -30}, {-255, 0, 255}, {255, 500, -255}, {0, 255, 37},
                             {-20, 255, 0}, {90, 255, -90}, {-3, 120, 0}, {0, 255, 0}};
    for (const auto& [lightness, saturation, contrast] : values) {
        imaging::Picture inTurn = original, together = original;
        // One view over inTurn carries the three operations in this order: lightness, then
        // saturation, then contrast.
        const Bitmap24 view(inTurn);
        fx.LightnessShift(view, lightness);
        fx.SaturationAdjust(view, saturation);
        fx.ContrastAdjust(view, contrast);
        fx.AdjustColours(Bitmap24(together), lightness, saturation, contrast);
        EXPECT_TRUE(inTurn == together) << lightness << ", " << saturation << ", " << contrast;
    }
}

// One pixel of the given grey (or colour) through one operation.
std::array<int, 3> onePixel(int b, int g, int r, const Operation& op)
{
    Pixels px(1, 1);
    px.at(0, 0, 0) = b;
    px.at(0, 0, 1) = g;
    px.at(0, 0, 2) = r;
    imaging::Picture p = toPicture(px);
    TjanPaintFX fx;
    op(fx, Bitmap24(p));
    // The bytes are read back in blue, green, red order, matching the rule arguments.
    return {p.scanLine(0)[0], p.scanLine(0)[1], p.scanLine(0)[2]};
}

TEST(PaintFxPoint, DocumentedValues)
{
    using A = std::array<int, 3>;
    auto posterize100 = [](TjanPaintFX& fx, Bitmap24 p) { fx.PosterizeStep(p, 100); };
    // 149 / 100 rounds to 1, giving 100; 255 / 100 rounds to 3, and the 300 is capped at 255; 200
    // is a whole step.
    EXPECT_EQ(onePixel(255, 200, 149, posterize100), (A{255, 200, 100}));
    EXPECT_EQ(onePixel(50, 150, 250, posterize100), (A{0, 200, 200})); // halves go to the even neighbour

    auto darkest = [](TjanPaintFX& fx, Bitmap24 p) { fx.LightnessShift(p, -255); };
    EXPECT_EQ(onePixel(255, 128, 127, darkest), (A{255, 1, 0}));
    // 200 + (-255 * 55) / 255 = 145, and 64 goes to -127, which clamps to 0.
    EXPECT_EQ(onePixel(0, 64, 200, darkest), (A{0, 0, 145}));

    auto redBand = [](TjanPaintFX& fx, Bitmap24 p) { fx.ChannelBand(p, PaintChannel::Red, 1, 128, true); };
    EXPECT_EQ(onePixel(90, 90, 1, redBand), (A{0, 0, 0}));
    EXPECT_EQ(onePixel(90, 90, 128, redBand), (A{0, 0, 0}));
    EXPECT_EQ(onePixel(90, 90, 2, redBand), (A{0, 0, 255}));
    EXPECT_EQ(onePixel(90, 90, 127, redBand), (A{0, 0, 255}));
    auto keptOthers = [](TjanPaintFX& fx, Bitmap24 p) { fx.ChannelBand(p, PaintChannel::Green, 1, 128, false); };
    EXPECT_EQ(onePixel(90, 50, 7, keptOthers), (A{90, 255, 7}));

    auto solarize = [](TjanPaintFX& fx, Bitmap24 p) { fx.SolarizeAbove(p, 100); };
    EXPECT_EQ(onePixel(99, 100, 101, solarize), (A{99, 100, 101}));   // mean 100
    EXPECT_EQ(onePixel(100, 100, 103, solarize), (A{155, 155, 152})); // mean 101

    const CurveTable& c = curve();
    // Each entry is 255 sin(c pi / 510) rounded: 1 gives 1.57 and so 2, 64 gives 97.9, 128 gives
    // 180.8, and 255 reaches the quarter turn, 255.
    EXPECT_EQ((A{c[0], c[1], c[64]}), (A{0, 2, 98}));
    EXPECT_EQ((A{c[128], c[192], c[255]}), (A{181, 236, 255}));
}

TEST(PaintFxPoint, NeutralValuesLeaveEveryPixel)
{
    const imaging::Picture original = distinctPicture(16, 16);
    // Each value is the identity of its rule: saturation factor 255, amount 0, step 1, threshold
    // 255 (the mean never exceeds it), blur radius 0 and blocks of 1.
    const std::vector<std::pair<const char*, Operation>> neutral = {
        {"SaturationAdjust 255", [](TjanPaintFX& fx, Bitmap24 p) { fx.SaturationAdjust(p, 255); }},
        {"LightnessShift 0", [](TjanPaintFX& fx, Bitmap24 p) { fx.LightnessShift(p, 0); }},
        {"ContrastAdjust 0", [](TjanPaintFX& fx, Bitmap24 p) { fx.ContrastAdjust(p, 0); }},
        {"ColorNoise 0", [](TjanPaintFX& fx, Bitmap24 p) { fx.ColorNoise(p, 0); }},
        {"MonoNoise 0", [](TjanPaintFX& fx, Bitmap24 p) { fx.MonoNoise(p, 0); }},
        {"PosterizeStep 1", [](TjanPaintFX& fx, Bitmap24 p) { fx.PosterizeStep(p, 1); }},
        {"SolarizeAbove 255", [](TjanPaintFX& fx, Bitmap24 p) { fx.SolarizeAbove(p, 255); }},
        {"LightCurve 0", [](TjanPaintFX&, Bitmap24 p) { LightCurve(p, 0, curve()); }},
        {"QuadBlur 0", [](TjanPaintFX& fx, Bitmap24 p) { fx.QuadBlur(p, 0); }},
        {"BlockMosaic 1", [](TjanPaintFX& fx, Bitmap24 p) { fx.BlockMosaic(p, 1); }},
    };
    for (const auto& [name, op] : neutral) {
        imaging::Picture p = original;
        TjanPaintFX fx;
        op(fx, Bitmap24(p));
        EXPECT_TRUE(sameBytes(p, original)) << name;
    }
    // SkewRows is a free function, so it runs apart from the list.
    imaging::Picture skewed = original;
    SkewRows(skewed, 0);
    EXPECT_TRUE(sameBytes(skewed, original)) << "SkewRows 0";
}

TEST(PaintFxPoint, ViewConvertsOtherDepthsAndWritesOnlyItsOwnPicture)
{
    imaging::Picture deep(3, 2, 32, qRgb(10, 20, 30));
    TjanPaintFX fx;
    // Lightness 255 lifts any channel to c + (255 - c) = 255, so the byte checked, blue of the
    // second pixel in row 1, is 255 whatever the conversion kept.
    fx.LightnessShift(Bitmap24(deep), 255);
    EXPECT_EQ(deep.bitsPerPixel(), 24);
    EXPECT_EQ(deep.scanLine(1)[3], 255);

    const imaging::Picture original = distinctPicture(4, 3);
    imaging::Picture shared = original; // shares pixels until written
    // Writing through the view must give shared its own pixels; original is compared with a newly
    // made distinctPicture of the same size to show it kept its bytes.
    fx.LightnessShift(Bitmap24(shared), 100);
    EXPECT_FALSE(sameBytes(shared, original));
    EXPECT_TRUE(sameBytes(original, distinctPicture(4, 3)));
}

} // namespace
