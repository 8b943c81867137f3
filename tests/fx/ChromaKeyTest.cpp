// The cut-out's chroma key: chroma distance, saturation limit, the white key, feathering.

#include "fx/ChromaKey.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using fx::ChromaKeyParameters;

// A 32-bit picture of one row per colour, `width` pixels each.
imaging::Picture rows(std::initializer_list<QRgb> colours, int width = 6)
{
    // Bytes go blue, green, red, alpha; the alpha of 255 makes every pixel start opaque.
    imaging::Picture p(width, int(colours.size()), 32);
    int y = 0;
    for (QRgb c : colours) {
        uchar* row = p.scanLine(y++);
        for (int x = 0; x < width; ++x) {
            row[4 * x] = uchar(qBlue(c));
            row[4 * x + 1] = uchar(qGreen(c));
            row[4 * x + 2] = uchar(qRed(c));
            row[4 * x + 3] = 255;
        }
    }
    return p;
}

int alphaAt(const imaging::Picture& p, int x, int y)
{
    // Byte 3 of each 4-byte pixel is the alpha.
    return p.scanLine(y)[4 * x + 3];
}

TEST(ChromaKeyTest, SaturationAndChromaDistance)
{
    // Black and white have no saturation; the scale runs from 0 to 99, pure red giving 99.
    EXPECT_EQ(fx::keySaturation(qRgb(0, 0, 0)), 0);
    EXPECT_EQ(fx::keySaturation(qRgb(255, 255, 255)), 0);
    EXPECT_EQ(fx::keySaturation(qRgb(255, 0, 0)), 99);
    EXPECT_EQ(fx::keySaturation(qRgb(255, 128, 128)), 49); // 99, 50, 50
    EXPECT_DOUBLE_EQ(fx::chromaDistance(qRgb(10, 200, 30), qRgb(10, 200, 30)), 0.0);
    // Grey against green: Cb 0.5 - 0.168736, Cr 0.5 - 0.418688 apart.
    EXPECT_NEAR(fx::chromaDistance(qRgb(128, 128, 128), qRgb(0, 255, 0)), 0.3775, 1e-4);
}

// With feather 0 a pixel is either fully removed or fully kept, which the set over all pixels
// checks.
TEST(ChromaKeyTest, KeyColourGoesOtherColoursStayAndFeatherZeroIsHard)
{
    imaging::Picture p = rows({qRgb(0, 255, 0), qRgb(40, 220, 60), qRgb(200, 30, 30), qRgb(128, 128, 128)});
    ChromaKeyParameters key;
    key.key = qRgb(0, 255, 0);
    key.feather = 0;
    fx::applyChromaKey(p, key);
    EXPECT_EQ(alphaAt(p, 2, 0), 0);
    EXPECT_EQ(p.scanLine(0)[4 * 2 + 1], 0) << "a removed pixel is black";
    EXPECT_EQ(alphaAt(p, 2, 1), 0) << "near the key";
    EXPECT_EQ(alphaAt(p, 2, 2), 255);
    EXPECT_EQ(alphaAt(p, 2, 3), 255) << "grey lies 0.38 away, beyond 0.75 / 3";
    EXPECT_EQ(p.scanLine(2)[4 * 2 + 2], 200) << "kept pixels keep their colour";
    std::set<int> alphas;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            alphas.insert(alphaAt(p, x, y));
    EXPECT_EQ(alphas, (std::set<int>{0, 255}));

    // A lower tolerance spares the near colour.
    imaging::Picture near = rows({qRgb(40, 220, 60)});
    // At tolerance 100, (40, 220, 60), removed in the pass above, stays opaque.
    key.tolerance = 100;
    fx::applyChromaKey(near, key);
    EXPECT_EQ(alphaAt(near, 0, 0), 255);
}

// With saturation 30 the near-white (240, 240, 240) goes only when the key is exactly white; a key
// of (250, 250, 250) leaves it.
TEST(ChromaKeyTest, OnlyAPureWhiteKeyTakesUnsaturatedPixels)
{
    ChromaKeyParameters key;
    key.feather = 0;
    key.saturation = 30;
    for (const auto [colour, removed] : {std::pair{qRgb(255, 255, 255), true}, std::pair{qRgb(250, 250, 250), false}}) {
        imaging::Picture p = rows({qRgb(240, 240, 240)});
        key.key = colour;
        fx::applyChromaKey(p, key);
        EXPECT_EQ(alphaAt(p, 0, 0), removed ? 0 : 255) << qRed(colour);
    }
}

// x 0 to 9 is the key green and x 10 to 19 red, so x 10 is the first kept pixel beside the cut
// edge.
TEST(ChromaKeyTest, FeatherSoftensTheEdgeOfWhatStays)
{
    // Left half key green, right half red. The picture's own border counts as an edge too.
    imaging::Picture p(20, 20, 32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            uchar* q = p.scanLine(y) + 4 * x;
            q[0] = 0;
            q[1] = x < 10 ? 255 : 0;
            q[2] = x < 10 ? 0 : 255;
            q[3] = 255;
        }
    ChromaKeyParameters key;
    key.key = qRgb(0, 255, 0);
    key.feather = 4;
    fx::applyChromaKey(p, key);
    EXPECT_EQ(alphaAt(p, 9, 10), 0) << "removed pixels stay transparent";
    // Ramps of 256 / 4 from the edge, then the four-neighbour average.
    EXPECT_EQ(alphaAt(p, 10, 10), 64);
    EXPECT_EQ(alphaAt(p, 11, 10), 128);
    EXPECT_EQ(alphaAt(p, 14, 10), 255);
    EXPECT_LT(alphaAt(p, 14, 0), 255) << "the top row is an edge";
}

imaging::Picture filled(int w, int h, QRgb colour)
{
    return imaging::Picture(w, h, 24, colour);
}

// Writes a 24-bit pixel in blue, green, red order.
void setPixel(imaging::Picture& p, int x, int y, QRgb c)
{
    uchar* q = p.scanLine(y) + 3 * x;
    q[0] = uchar(qBlue(c));
    q[1] = uchar(qGreen(c));
    q[2] = uchar(qRed(c));
}

TEST(ChromaKeyTest, EstimateInAnAreaAveragesTheSamplesAndReachesEveryPixel)
{
    imaging::Picture p = filled(40, 30, qRgb(0, 200, 0));
    // (8, 8) lies between the samples of the 20-pixel area at 5 (offsets 0, 1, 2, 4, ...).
    setPixel(p, 8, 8, qRgb(30, 200, 30));
    // The key is the colour of the samples, the tolerance three times the odd pixel's chroma
    // distance from it, and the area comes back as given.
    const fx::KeyEstimate e = fx::estimateKeyColour(p, QRect(5, 5, 20, 20));
    EXPECT_EQ(e.key, qRgb(0, 200, 0));
    EXPECT_DOUBLE_EQ(e.tolerance, 3 * fx::chromaDistance(qRgb(30, 200, 30), qRgb(0, 200, 0)));
    EXPECT_EQ(e.area, QRect(5, 5, 20, 20));

    // An area wholly outside the picture gives an empty area.
    EXPECT_TRUE(fx::estimateKeyColour(p, QRect(100, 100, 5, 5)).area.isEmpty()) << "outside the picture";
}

TEST(ChromaKeyTest, EstimateWithoutAreaTakesTheCellOfTheSteadiestHue)
{
    // The bottom-right 30 x 20 cell is one flat blue; everywhere else the colour changes from
    // pixel to pixel.
    imaging::Picture p = filled(90, 60, qRgb(0, 0, 0));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 90; ++x)
            setPixel(p, x, y, x >= 60 && y >= 40 ? qRgb(20, 40, 220) : qRgb((x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256));
    const fx::KeyEstimate e = fx::estimateKeyColour(p);
    EXPECT_EQ(e.key, qRgb(20, 40, 220));
    // A flat cell gives a tolerance of exactly 0, and the chosen area must lie inside that cell.
    EXPECT_DOUBLE_EQ(e.tolerance, 0.0);
    EXPECT_TRUE(QRect(60, 40, 30, 20).contains(e.area)) << e.area.x() << "," << e.area.y();
    EXPECT_EQ(e.area.size(), QSize(20, 13)); // 66 % of 30 x 20
}

} // namespace

namespace {

TEST(ChromaKeyTest, NoiseRemovalTakesSpecksAndKeepsTheirColourButNotEdgesOrLines)
{
    // A green screen of 20 x 16 with a red speck in it, a green speck in the red object on the
    // right half, and a red line two pixels wide across the green.
    imaging::Picture picture(20, 16, 32, qRgb(0, 255, 0));
    const auto paint = [&](int x, int y, QRgb c) {
        uchar* p = picture.scanLine(y) + 4 * x;
        p[0] = uchar(qBlue(c));
        p[1] = uchar(qGreen(c));
        p[2] = uchar(qRed(c));
    };
    for (int y = 0; y < 16; ++y)
        for (int x = 12; x < 20; ++x)
            paint(x, y, qRgb(200, 30, 30));
    paint(4, 4, qRgb(200, 30, 30));
    paint(15, 8, qRgb(0, 255, 0));
    for (int x = 0; x < 12; ++x)
        paint(x, 12, qRgb(200, 30, 30)), paint(x, 13, qRgb(200, 30, 30));

    // The key colour is left at its default; the checks on plain show that it removes the pure
    // green.
    ChromaKeyParameters key;
    key.feather = 0;
    imaging::Picture plain = picture;
    fx::applyChromaKey(plain, key);
    EXPECT_EQ(alphaAt(plain, 4, 4), 255);
    EXPECT_EQ(alphaAt(plain, 15, 8), 0);

    // Noise removal flips the lone red pixel at (4, 4) to removed and the green pixel at (15, 8)
    // inside the object to kept, taking on the state of their neighbours.
    key.removeNoise = true;
    imaging::Picture cleaned = picture;
    fx::applyChromaKey(cleaned, key);
    EXPECT_EQ(alphaAt(cleaned, 4, 4), 0) << "the speck on the background goes";
    EXPECT_EQ(alphaAt(cleaned, 15, 8), 255) << "the hole in the object closes";
    EXPECT_EQ(cleaned.scanLine(8)[4 * 15 + 1], 255) << "with its own colour";
    // Column 11 is kept only on rows 12 and 13, the two-pixel line, and column 12, the object's
    // first column, stays on every row.
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(alphaAt(cleaned, 11, y), y == 12 || y == 13 ? 255 : 0) << y;
        EXPECT_EQ(alphaAt(cleaned, 12, y), 255) << "the object's edge stays, row " << y;
    }
}

} // namespace
