/*
 * Checks quantizeColours, which turns a 24-bit picture into a palette plus one index per pixel.
 * The helper rebuilt expands that result back into a 24-bit picture, so compare can measure what
 * was lost. Pictures with few colours must come back exactly, a photo must come back within set
 * error bounds with or without dithering, and a dithered result must be the same on every run.
 */
#include "imaging/ColourQuantiser.h"

#include "CodecTestHelpers.h"

#include <gtest/gtest.h>
#include <set>

using namespace codectest;
using namespace imaging;

namespace {

// Indices are stored row by row at y * width + x, computed in size_t. Each palette QRgb is written
// back in blue, green, red byte order.
Picture rebuilt(const IndexedPicture& q)
{
    Picture p(q.width, q.height, 24);
    for (int y = 0; y < q.height; ++y)
        for (int x = 0; x < q.width; ++x) {
            const QRgb c = q.palette[q.indices[size_t(y) * size_t(q.width) + size_t(x)]];
            uchar* px = p.scanLine(y) + 3 * x;
            px[0] = uchar(qBlue(c));
            px[1] = uchar(qGreen(c));
            px[2] = uchar(qRed(c));
        }
    return p;
}

} // namespace

TEST(ColourQuantiser, KeepsUpTo256ColoursExactly)
{
    // Row 0 holds greys and rows 1 and 2 hold blues; only rows 1 and 2 are used below.
    Picture p(256, 3, 24);
    for (int x = 0; x < 256; ++x) // 256 distinct greys and blues
        for (int y = 0; y < 3; ++y) {
            uchar* px = p.scanLine(y) + 3 * x;
            px[0] = uchar(x);
            // In rows 1 and 2, green and red are 0 and blue is x, which gives 256 distinct blues.
            px[1] = uchar(y == 0 ? x : 0);
            px[2] = uchar(y == 0 ? x : 0);
        }
    // Rows 1 and 2 are the same 256 blues; row 0 adds 255 greys: too many. Use rows 1-2 only.
    Picture blues(256, 2, 24);
    for (int y = 0; y < 2; ++y)
        std::memcpy(blues.scanLine(y), p.scanLine(y + 1), 256 * 3);
    // With the default arguments, exactly 256 colours must give a palette of 256.
    const IndexedPicture q = quantizeColours(blues);
    EXPECT_EQ(q.palette.size(), 256u);
    EXPECT_EQ(compare(rebuilt(q), blues).largest, 0);
}

TEST(ColourQuantiser, ReducesAPhotoToAFaithfulPalette)
{
    const Picture photo = photoLike(200, 150, 7);
    for (bool dither : {false, true}) {
        SCOPED_TRACE(dither);
        const IndexedPicture q = quantizeColours(photo, 256, dither);
        EXPECT_LE(q.palette.size(), 256u);
        // A lower bound as well: a smooth photo should not be squeezed into far fewer entries.
        EXPECT_GT(q.palette.size(), 200u); // a smooth photo needs most of the palette
        const Difference d = compare(rebuilt(q), photo);
        EXPECT_LT(d.mean, dither ? 6.0 : 4.0);
        EXPECT_LT(d.largest, dither ? 64 : 40);
    }
    // Fewer colours: still every index inside the palette, and the same result twice.
    const IndexedPicture eight = quantizeColours(photo, 8, true);
    EXPECT_LE(eight.palette.size(), 8u);
    // Every index must point inside the palette.
    EXPECT_LT(*std::max_element(eight.indices.begin(), eight.indices.end()), eight.palette.size());
    // Two runs with dithering give identical indices.
    EXPECT_EQ(eight.indices, quantizeColours(photo, 8, true).indices);
}

TEST(ColourQuantiser, TwoColourPictureStaysTwoColours)
{
    Picture p(9, 9, 24, qRgb(255, 255, 255));
    // Byte 12 of row 4 is the blue of pixel 4, so that one pixel becomes yellow: a second colour.
    p.scanLine(4)[12] = 0;
    const IndexedPicture q = quantizeColours(p);
    // Duplicate palette entries are allowed; only distinct colours are counted.
    EXPECT_EQ(std::set<QRgb>(q.palette.begin(), q.palette.end()).size(), 2u);
    EXPECT_EQ(compare(rebuilt(q), p).largest, 0);
}
