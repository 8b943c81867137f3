/*
 * Checks sizePicture in its three modes. A parameterised test resizes a flat colour at 8, 24 and
 * 32 bits and expects the exact target size, the same bit depth and the same colour everywhere.
 * Single tests then trace each mode against hand-computed pixels: 2 by 2 averaging when halving,
 * replication and centre picking for nearest, bilinear blending when enlarging, and a widened
 * bicubic kernel when shrinking. Results must not depend on the count set with setWorkerThreads.
 * Bad sizes and null pictures must throw ImagingError and leave the picture as it was.
 */
#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"
#include "PixelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace imaging;
using namespace pixeltest;

namespace {

// One parameter set: a size mode flag and the target width and height.
struct SizeCase {
    int flags;
    int width, height;
};

class SizeModes : public ::testing::TestWithParam<SizeCase> {};

} // namespace

TEST_P(SizeModes, GivesTheExactSizeAndKeepsAFlatColourFlat)
{
    const SizeCase c = GetParam();
    for (int bits : {8, 24, 32}) {
        // 37 by 23 divides into none of the target sizes, so every mode has to interpolate.
        Picture p(37, 23, bits, qRgba(200, 90, 13, 255));
        sizePicture(p, c.width, c.height, c.flags);
        EXPECT_EQ(p.bitsPerPixel(), bits);
        const int grey = qGray(200, 90, 13);
        // At 8 bits the colour becomes its qGray value; at other depths the pixel reads blue 13,
        // green 90, red 200.
        const Pixel expected = bits == 8 ? Pixel{grey, grey, grey, 255} : Pixel{13, 90, 200, 255};
        EXPECT_TRUE(matches(p, c.width, c.height, [&](int, int) { return expected; })) << bits << " bits";
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, SizeModes,
                         ::testing::Values(SizeCase{SizeNearest, 11, 70}, SizeCase{SizeResample, 11, 70},
                                           SizeCase{SizeBicubic, 11, 70}, SizeCase{SizeResample, 1, 1},
                                           SizeCase{SizeBicubic, 1, 1}, SizeCase{SizeBicubic, 200, 3},
                                           SizeCase{SizeResample, 100, 99}));

TEST(Size, ResampleHalvingAveragesTwoByTwoBlocks)
{
    const Picture src = distinct(8, 6, 32);
    Picture p = src;
    sizePicture(p, 4, 3, SizeResample);
    EXPECT_TRUE(matches(p, 4, 3, [&](int x, int y) {
        Pixel r{};
        for (int c = 0; c < 4; ++c) {
            const int sum = at(src, 2 * x, 2 * y)[c] + at(src, 2 * x + 1, 2 * y)[c] + at(src, 2 * x, 2 * y + 1)[c] +
                            at(src, 2 * x + 1, 2 * y + 1)[c];
            // Adding 2 before dividing rounds halves up, so a sum of 10 gives 3.
            r[c] = (sum + 2) / 4;
        }
        return r;
    }));
}

TEST(Size, NearestReplicatesAndDropsPixels)
{
    const Picture src = distinct(7, 5);
    Picture up = src;
    sizePicture(up, 14, 15, SizeNearest);
    // 7 to 14 doubles the columns and 5 to 15 triples the rows, so each source pixel becomes a 2
    // by 3 block.
    EXPECT_TRUE(matches(up, 14, 15, [&](int x, int y) { return at(src, x / 2, y / 3); }));
    Picture down = src;
    sizePicture(down, 3, 5, SizeNearest); // columns 1, 3, 5: the centres of each third
    // Each output column covers 7 / 3 source columns, so the centres fall at 1.17, 3.5 and 5.83,
    // which lie in source columns 1, 3 and 5.
    EXPECT_TRUE(matches(down, 3, 5, [&](int x, int y) { return at(src, 2 * x + 1, y); }));
}

TEST(Size, EnlargingInterpolatesBetweenNeighbours)
{
    // Bilinear: each output is the blend of the two nearest source centres, (x + 0.5) / 4 - 0.5.
    const Picture src = generate(4, 1, 24, [](int x, int) { return Pixel{x * 60, x * 60, x * 60, 255}; });
    Picture p = src;
    sizePicture(p, 16, 2, SizeResample);
    EXPECT_TRUE(matches(p, 16, 2, [](int x, int) {
        // For x = 5 the position is 5.5 / 4 - 0.5 = 0.875, which gives 52.5 and then 53 after
        // rounding. Positions before the first centre or past the last one are clamped, so the
        // edges keep 0 and 180.
        const int v = static_cast<int>(std::lround(std::clamp((x + 0.5) / 4 - 0.5, 0.0, 3.0) * 60));
        return Pixel{v, v, v, 255};
    }));
}

TEST(Size, BicubicShrinkDoesNotAlias)
{
    // A white stripe every third column averages to a third of white; an unwidened kernel would
    // land on the dark columns between stripes and give black.
    const Picture src = generate(48, 4, 24, [](int x, int) { int v = x % 3 ? 0 : 255; return Pixel{v, v, v, 255}; });
    Picture p = src;
    // Shrinking by 3 puts one white and two black columns under each output, whose mean is 255 / 3
    // = 85. The two end columns are skipped, because there the kernel meets the border.
    sizePicture(p, 16, 1, SizeBicubic);
    for (int x = 1; x < 15; ++x)
        EXPECT_NEAR(at(p, x, 0)[0], 85, 3) << x;
}

TEST(Size, SameResultWithAnyThreadCount)
{
    const Picture src = distinct(300, 400);
    // 300 by 400 to 171 by 533 shrinks one axis and enlarges the other, and the results at one
    // thread and at five threads must match exactly.
    for (int flags : {int(SizeNearest), int(SizeResample), int(SizeBicubic)}) {
        setWorkerThreads(1);
        Picture one = src;
        sizePicture(one, 171, 533, flags);
        setWorkerThreads(5);
        Picture many = src;
        sizePicture(many, 171, 533, flags);
        setWorkerThreads(0);
        EXPECT_TRUE(one == many) << "flags " << flags;
    }
}

TEST(Size, RefusesBadSizesAndNullPictures)
{
    Picture p(4, 4);
    EXPECT_THROW(sizePicture(p, 0, 4, SizeResample), ImagingError);
    EXPECT_THROW(sizePicture(p, 4, -1, SizeResample), ImagingError);
    EXPECT_THROW(sizePicture(p, 30000, 30000, SizeBicubic), ImagingError);
    // The failed calls leave the picture at its old size.
    EXPECT_EQ(p.size(), QSize(4, 4));
    Picture none;
    EXPECT_THROW(sizePicture(none, 4, 4, SizeNearest), ImagingError);
}
