// Skew measurement and straightening on synthetic pictures turned by known angles.

#include "fx/Skew.h"
#include "imaging/Geometry.h"

#include <gtest/gtest.h>

namespace {

// A dark line across a light picture.
imaging::Picture levelLine()
{
    // The picture is a 600 x 450 light picture with a six-row dark band over rows 220 to 225 and
    // columns 60 to 539, which gives one long pair of horizontal edges.
    imaging::Picture p(600, 450, 24, qRgb(235, 235, 230));
    for (int y = 220; y < 226; ++y)
        for (int x = 60; x < 540; ++x) {
            uchar* q = p.scanLine(y) + 3 * x;
            q[0] = q[1] = q[2] = 30;
        }
    return p;
}

// Rows of word-like blocks, like a page of text.
imaging::Picture textBlock()
{
    imaging::Picture p(600, 450, 24, qRgb(250, 250, 250));
    for (int line = 0; line < 9; ++line) {
        const int top = 110 + line * 26;
        int x = 120 + (line * 37) % 30;
        // Words are placed while x is below 470. Each word is clipped at column 480, and words are
        // 9 pixels apart.
        for (int word = 0; x < 470; ++word) {
            const int length = 18 + (word * 29 + line * 13) % 40;
            for (int y = top; y < top + 12; ++y)
                for (int i = x; i < std::min(x + length, 480); ++i) {
                    uchar* q = p.scanLine(y) + 3 * i;
                    q[0] = q[1] = q[2] = 20;
                }
            x += length + 9;
        }
    }
    return p;
}

} // namespace

TEST(Skew, MeasuresTurnedPicturesWithTheSignThatLevelsThem)
{
    for (const auto& [name, level] : {std::pair{"line", levelLine()}, std::pair{"text", textBlock()}}) {
        for (double degrees : {-40.0, -23.5, -7.3, -1.0, 0.0, 0.4, 3.0, 12.2, 31.0, 40.0}) {
            imaging::Picture turned = level;
            // The angle goes in as hundredths of a degree, so -23.5 becomes -2350. The fill colour
            // is the line picture's background colour.
            imaging::rotatePicture(turned, int(std::lround(degrees * 100)), false, qRgb(235, 235, 230));
            const double measured = fx::measureSkew(turned);
            // Turning back by the measured angle undoes the turn.
            EXPECT_NEAR(measured, -degrees, 0.2) << name << " turned by " << degrees;
        }
    }
}

TEST(Skew, SelectionAndResampleWidths)
{
    // At 1000 x 800 the expected box leaves 10 and 8 pixels, a hundredth of each side, off every
    // edge, so it runs to 989, 791. At 99 x 50 that inset is zero and the whole picture is kept.
    EXPECT_EQ(fx::initialSkewSelection(QSize(99, 50)), QRect(0, 0, 99, 50));
    EXPECT_EQ(fx::initialSkewSelection(QSize(1000, 800)), QRect(QPoint(10, 8), QPoint(989, 791)));
    EXPECT_EQ(fx::skewResampleWidth(QSize(300, 700)), 500);
    EXPECT_EQ(fx::skewResampleWidth(QSize(300, 200)), 300);
    // A uniform picture has no edges, and its measured skew is exactly 0.0.
    EXPECT_EQ(fx::measureSkew(imaging::Picture(50, 40, 24)), 0.0); // no edges
}

TEST(Skew, StraighteningCutsTheEmptyCorners)
{
    // The source is a single colour, so any pixel of a different colour would be rotation fill
    // left in a corner.
    const imaging::Picture source(400, 300, 24, qRgb(10, 120, 200));
    EXPECT_TRUE(fx::straightened(source, 0.0) == source);

    for (double degrees : {-12.0, 5.0, 30.0}) {
        // Each result must be smaller than 400 x 300 on both sides. The test checks only the red
        // byte, at offset 2 of each three-byte pixel, against the source's red of 10.
        const imaging::Picture result = fx::straightened(source, degrees);
        ASSERT_LT(result.width(), 400);
        ASSERT_LT(result.height(), 300);
        // No fill colour left anywhere: every pixel is the picture's own colour.
        for (int y = 0; y < result.height(); ++y)
            for (int x = 0; x < result.width(); ++x) {
                const uchar* q = result.scanLine(y) + 3 * x;
                ASSERT_EQ(q[2], 10) << degrees << " at " << x << "," << y;
            }
        // At least a third of the original area must remain, even at 30 degrees.
        EXPECT_GT(result.width() * result.height(), 400 * 300 / 3) << degrees;
    }
}
