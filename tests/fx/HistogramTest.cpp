// Histogram counts against a direct count, over the whole picture, a rectangle and an ellipse.

#include "FxTestPictures.h"
#include "fx/Histogram.h"

#include <gtest/gtest.h>

namespace {

fx::Histogram directCount(const imaging::Picture& p, const std::function<bool(int, int)>& inside)
{
    fx::Histogram h;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if (!inside(x, y))
                continue;
            const auto c = fxtest::bgr(p, x, y);
            ++h.blue[c[0]];
            ++h.green[c[1]];
            ++h.red[c[2]];
            // Grey is the 299/587/114 weighted sum with 500 added so the division by 1000 rounds
            // to nearest: pure red 255 gives (76245 + 500) / 1000 = 76.
            ++h.grey[(299 * c[2] + 587 * c[1] + 114 * c[0] + 500) / 1000];
        }
    return h;
}

void expectSameCounts(const fx::Histogram& a, const fx::Histogram& b, const char* what)
{
    EXPECT_EQ(a.red, b.red) << what;
    EXPECT_EQ(a.green, b.green) << what;
    EXPECT_EQ(a.blue, b.blue) << what;
    EXPECT_EQ(a.grey, b.grey) << what;
}

} // namespace

TEST(Histogram, CountsEqualADirectCount)
{
    const imaging::Picture p = fxtest::testPicture(64, 48);
    expectSameCounts(fx::histogramOf(p), directCount(p, [](int, int) { return true; }), "whole");

    const QRect rect(5, 7, 20, 30);
    // QRect(5, 7, 20, 30) covers x 5..24 and y 7..36, the cells the direct count takes through
    // contains.
    expectSameCounts(fx::histogramOf(p, rect), directCount(p, [&](int x, int y) { return rect.contains(x, y); }),
                     "rectangle");

    fx::SelectionMask ellipse(p.size());
    ellipse.selectEllipse(QRect(10, 4, 40, 30), 255);
    // Mask values above zero count as inside.
    expectSameCounts(fx::histogramOf(p, &ellipse), directCount(p, [&](int x, int y) { return ellipse.valueAt(x, y) > 0; }),
                     "ellipse");
    // An empty selection counts the whole picture.
    fx::SelectionMask none(p.size());
    expectSameCounts(fx::histogramOf(p, &none), fx::histogramOf(p), "no selection");
}

TEST(Histogram, HueAndLines)
{
    imaging::Picture p(4, 1, 24, qRgb(255, 0, 0));
    // Bytes are blue, green, red, so offset 1 is green: pixel 1 becomes red plus green, and pixel
    // 3 below becomes blue plus red.
    p.scanLine(0)[3 * 1 + 1] = 255; // yellow
    p.scanLine(0)[3 * 2 + 0] = 200;
    p.scanLine(0)[3 * 2 + 1] = 200; // grey 200 has no hue
    p.scanLine(0)[3 * 2 + 2] = 200;
    p.scanLine(0)[3 * 3 + 0] = 255; // magenta (blue + red)
    const fx::Histogram h = fx::histogramOf(p);
    EXPECT_EQ(h.hue[0], 1u);
    // Hue bins split 360 degrees into 256 with integer division: 60 degrees lands in bin 42 and
    // 300 degrees in bin 213.
    EXPECT_EQ(h.hue[60 * 256 / 360], 1u);
    EXPECT_EQ(h.hue[300 * 256 / 360], 1u);
    std::uint32_t hued = 0;
    for (auto n : h.hue)
        hued += n;
    // The grey pixel adds no hue, so only three of the four pixels are counted.
    EXPECT_EQ(hued, 3u);

    const QStringList lines = fx::histogramLines(h.red);
    ASSERT_EQ(lines.size(), 256);
    EXPECT_EQ(lines.first(), "0 -> 0");
    EXPECT_EQ(lines[200], "200 -> 1");
    // Red is 255 in pixels 0, 1 and 3 and 200 in the grey one, hence the counts 3 and 1.
    EXPECT_EQ(lines.last(), "255 -> 3");
    // An empty picture still gives a line for 255, with count zero.
    EXPECT_TRUE(fx::histogramLines(fx::histogramOf(imaging::Picture()).grey).last() == "255 -> 0");
}
