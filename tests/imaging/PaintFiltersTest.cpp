// The painting filters, judged by independent numbers: the median of a known neighbourhood
// (against a sort), the number of levels after posterize, oilify's most populated class, the
// emboss and edge rules, and the underlay's paper.

#include "imaging/PaintFilters.h"
#include "imaging/ParallelRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

using imaging::Picture;

namespace {

// mt19937's output sequence is fixed by the C++ standard, so a given seed yields the same picture
// everywhere.
Picture noisePicture(int w, int h, unsigned seed)
{
    std::mt19937 random(seed);
    Picture p(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < 3 * w; ++i)
            p.scanLine(y)[i] = uchar(random() % 256);
    return p;
}

// Coordinates are clamped, so pixels outside the picture repeat the nearest edge pixel. The
// reference median assumes the filter treats borders the same way. It works on 24-bit pictures
// only.
int at(const Picture& p, int x, int y, int ch)
{
    x = std::clamp(x, 0, p.width() - 1);
    y = std::clamp(y, 0, p.height() - 1);
    return p.scanLine(y)[3 * x + ch];
}

} // namespace

TEST(PaintFilters, MedianIsTheLowerMiddleOfTheSortedNeighbourhood)
{
    for (int size : {1, 2, 3, 4, 7, 10}) {
        const Picture source = noisePicture(23, 19, unsigned(size));
        Picture picture = source;
        imaging::medianPicture(picture, size);
        // For even sizes the window is lopsided: size 4 takes offsets -2..1 and size 10 takes
        // -5..4. Size 1 takes the pixel alone, so the picture must not change.
        const int before = size / 2;
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    std::vector<int> values;
                    for (int dy = -before; dy < size - before; ++dy)
                        for (int dx = -before; dx < size - before; ++dx)
                            values.push_back(at(source, x + dx, y + dy, ch));
                    std::sort(values.begin(), values.end());
                    // (n - 1) / 2 picks the lower of the two middle values when the count is even.
                    // For 16 values that is index 7; for 9 values it is index 4, the true median.
                    ASSERT_EQ(picture.scanLine(y)[3 * x + ch], values[(values.size() - 1) / 2])
                        << "size " << size << " at " << x << "," << y;
                }
    }
    // Bands of several threads give the bytes of one.
    imaging::setWorkerThreads(1);
    // A 300x400 picture is large enough to be split into bands. Both runs start from seed 9, so
    // any difference comes from threading alone, through median and then oilify.
    Picture one = noisePicture(300, 400, 9);
    imaging::medianPicture(one, 10);
    imaging::oilifyPicture(one, 10);
    imaging::setWorkerThreads(3);
    Picture three = noisePicture(300, 400, 9);
    imaging::medianPicture(three, 10);
    imaging::oilifyPicture(three, 10);
    // The thread setting is restored before the comparison, so it does not carry over into later
    // tests.
    imaging::setWorkerThreads(0);
    EXPECT_EQ(one, three);
}

TEST(PaintFilters, PosterizeLeavesExactlyTheLevelsAskedFor)
{
    // Each value from 0 to 255 appears once in all three channels, so the count of distinct
    // outputs equals the number of levels used.
    Picture ramp(256, 1, 24);
    for (int x = 0; x < 256; ++x)
        std::fill_n(ramp.scanLine(0) + 3 * x, 3, uchar(x));
    for (int levels : {2, 3, 10, 19, 256}) {
        Picture p = ramp;
        imaging::posterizePicture(p, levels);
        std::set<int> seen;
        for (int x = 0; x < 256; ++x)
            seen.insert(p.scanLine(0)[3 * x]);
        // With 256 levels nothing may be merged. With fewer levels, both ends must still map to 0
        // and 255.
        EXPECT_EQ(int(seen.size()), levels);
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), 255);
    }
}

TEST(PaintFilters, OilifyTakesTheMeanOfTheMostPopulatedBrightnessClass)
{
    // A 3 x 3 neighbourhood of five dark red pixels and four light grey ones: the centre takes the
    // mean of the dark ones.
    Picture p(3, 3, 24, qRgb(230, 230, 230));
    // The corners and the centre form an X of five dark pixels; the four edge midpoints keep the
    // light grey.
    const QPoint dark[] = {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
    int n = 0;
    for (QPoint d : dark) {
        uchar* px = p.scanLine(d.y()) + 3 * d.x();
        // Bytes are stored blue, green, red, so px[2] is red; only red varies, 60 to 64.
        px[0] = 10; px[1] = 12; px[2] = uchar(60 + n++); // red 60..64 -> mean 62
    }
    // At size 3 the centre pixel's neighbourhood is the whole picture, so the five dark pixels
    // outnumber the four light ones.
    imaging::oilifyPicture(p, 3);
    EXPECT_EQ(p.scanLine(1)[3], 10);
    EXPECT_EQ(p.scanLine(1)[4], 12);
    EXPECT_EQ(p.scanLine(1)[5], 62);
}

TEST(PaintFilters, EmbossAndEdgesFollowTheirRules)
{
    // A light lower half under a dark upper half: emboss lifts the boundary row, flat parts stay 128.
    Picture step(4, 4, 24, qRgb(40, 40, 40));
    // Rows 2 and 3 become 140 and rows 0 and 1 stay 40, a step of 100.
    for (int y = 2; y < 4; ++y)
        std::fill_n(step.scanLine(y), 12, uchar(140));
    Picture emboss = step;
    imaging::embossPicture(emboss, 500);
    EXPECT_EQ(emboss.scanLine(0)[0], 128);
    // 128 + 100 * 500 / 200 is 378, which is clipped to 255.
    EXPECT_EQ(emboss.scanLine(2)[0], 255); // 128 + 100 * 500 / 200
    EXPECT_EQ(emboss.scanLine(3)[0], 128);
    Picture shallow = step;
    imaging::embossPicture(shallow, 100);
    // With depth 100: 128 + 100 * 100 / 200 = 178, below the clip.
    EXPECT_EQ(shallow.scanLine(2)[0], 178);

    Picture edges = step;
    imaging::detectEdges(edges, 10);
    EXPECT_EQ(edges.scanLine(0)[0], 0);   // flat
    // Row 1 is the last dark row, next to the step, where the vertical gradient peaks while the
    // horizontal one is zero.
    EXPECT_EQ(edges.scanLine(1)[0], 200); // gy = 4 * 100, (|gx| + |gy|) / 2
    Picture above = step;
    // A threshold of 201 lies just above the magnitude of 200, so that edge must be dropped to 0.
    imaging::detectEdges(above, 201);
    EXPECT_EQ(above.scanLine(1)[0], 0) << "below the threshold";
    // A flat picture has no gradient, so even with threshold 0 its centre pixel must stay 0.
    Picture flat(5, 5, 24, qRgb(9, 9, 9));
    imaging::detectEdges(flat, 0);
    EXPECT_EQ(flat.scanLine(2)[3 * 2], 0);
}

TEST(PaintFilters, UnderlayPrintsOnTiledOrStretchedPaper)
{
    // The paper is one white pixel beside one 128 grey pixel.
    Picture paper(2, 1, 24);
    std::fill_n(paper.scanLine(0), 3, uchar(255));
    std::fill_n(paper.scanLine(0) + 3, 3, uchar(128));
    // Tiled over 5 columns, even columns fall on white and leave 200. Odd columns fall on grey:
    // (200 * 128 + 127) / 255 = 100.
    Picture tiled(5, 2, 24, qRgb(200, 200, 200));
    imaging::underlayPicture(tiled, paper, false);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(tiled.scanLine(1)[3 * x], x % 2 == 0 ? 200 : (200 * 128 + 127) / 255) << x;

    Picture stretched(4, 2, 24, qRgb(200, 200, 200));
    Picture white(1, 1, 24, qRgb(255, 255, 255));
    // One white pixel stretched over the picture multiplies every pixel by 255/255, so the picture
    // must be unchanged.
    imaging::underlayPicture(stretched, white, true);
    EXPECT_EQ(stretched, Picture(4, 2, 24, qRgb(200, 200, 200)));
    Picture empty;
    // Paper with no pixels is refused with an ImagingError.
    EXPECT_THROW(imaging::underlayPicture(stretched, empty, true), imaging::ImagingError);
}
