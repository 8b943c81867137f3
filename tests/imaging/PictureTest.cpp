/*
 * Checks how Picture stores its pixels: bytes in blue, green, red order at 24 bits, an opaque
 * alpha byte added when converted to 32 bits, transparency put on white when built at 24 bits, and
 * a region clipped to the picture's bounds.
 */
#include "imaging/Picture.h"

#include <gtest/gtest.h>

using imaging::Picture;

TEST(Picture, DepthsKeepTheirMemoryLayout)
{
    Picture p(3, 2, 24, qRgb(10, 20, 30));
    ASSERT_EQ(p.bitsPerPixel(), 24);
    const uchar* row = p.scanLine(1);
    EXPECT_EQ(row[0], 30); // blue first
    EXPECT_EQ(row[1], 20);
    EXPECT_EQ(row[2], 10);

    // Converting to 32 bits keeps the three colour bytes where they were and fills the fourth byte
    // with 255, so every pixel is fully opaque.
    p.convertTo(32);
    ASSERT_EQ(p.bitsPerPixel(), 32);
    row = p.scanLine(0);
    EXPECT_EQ(row[0], 30);
    EXPECT_EQ(row[3], 255);

    // At 8 bits only the reported depth is checked, not the bytes.
    p.convertTo(8);
    EXPECT_EQ(p.bitsPerPixel(), 8);
}

TEST(Picture, AlphaFlattensOntoWhiteAt24Bits)
{
    QImage transparent(2, 1, QImage::Format_ARGB32);
    transparent.fill(qRgba(0, 0, 0, 0));
    // Both pixels are transparent black. Bytes 0 and 5 are the first and last colour bytes of the
    // two pixels, and both must come out as white, 255.
    const Picture p = Picture::fromImage(transparent, 24);
    EXPECT_EQ(p.scanLine(0)[0], 255);
    EXPECT_EQ(p.scanLine(0)[5], 255);
}

TEST(Picture, RegionIsClippedToThePicture)
{
    Picture p(10, 10);
    EXPECT_EQ(p.workArea(), QRect(0, 0, 10, 10));
    // The rectangle spans 5..24 on each axis and is cut to the 10 by 10 picture, leaving 5..9,
    // which is 5 by 5.
    p.setRegionRect(QRect(5, 5, 20, 20));
    EXPECT_EQ(p.workArea(), QRect(5, 5, 5, 5));
    p.freeRegion();
    EXPECT_FALSE(p.hasRegion());
}
