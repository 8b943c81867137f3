// The selection mask: shapes, intensity, invert and feathering.

#include "fx/SelectionMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(SelectionMask, ShapesSelectWithTheIntensity)
{
    fx::SelectionMask mask(QSize(60, 40));
    EXPECT_FALSE(mask.hasSelection());

    mask.selectRectangle(QRect(10, 5, 20, 10), 200);
    EXPECT_EQ(mask.bounds(), QRect(10, 5, 20, 10));
    EXPECT_EQ(mask.valueAt(10, 5), 200);
    EXPECT_EQ(mask.valueAt(9, 5), 0);

    mask.selectEllipse(QRect(0, 0, 40, 20), 255);
    EXPECT_EQ(mask.bounds(), QRect(0, 0, 40, 20));
    EXPECT_EQ(mask.valueAt(20, 10), 255);
    EXPECT_EQ(mask.valueAt(0, 0), 0); // corner of the box lies outside the ellipse

    mask.selectPolygon(QPolygonF({QPointF(0, 0), QPointF(30, 0), QPointF(0, 30)}), 255);
    EXPECT_EQ(mask.valueAt(2, 2), 255);
    EXPECT_EQ(mask.valueAt(25, 25), 0);

    mask.selectRectangle(QRect(0, 3, 50, 1), 255);

    mask.setIntensity(90);
    EXPECT_EQ(mask.valueAt(10, 3), 90);
    mask.invert(77);
    EXPECT_EQ(mask.valueAt(10, 3), 0);
    EXPECT_EQ(mask.valueAt(10, 20), 77);
}

TEST(SelectionMask, MagicWandTakesTheContiguousSimilarArea)
{
    imaging::Picture picture(30, 20, 24, qRgb(200, 10, 10));
    // A blue bar cuts the red into two parts; the right part is a slightly different red.
    for (int y = 0; y < 20; ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < 30; ++x) {
            if (x >= 10 && x < 14) { row[3 * x] = 250; row[3 * x + 1] = 0; row[3 * x + 2] = 0; }
            if (x >= 14) row[3 * x + 2] = 190;
        }
    }
    fx::SelectionMask mask(picture.size());
    mask.selectMagicWand(picture, QPoint(2, 2), fx::kMagicWandTolerance, 255);
    EXPECT_EQ(mask.bounds(), QRect(0, 0, 10, 20));
}

TEST(SelectionMask, MagicWandMatchesAFloodFillOnAWindingPattern)
{
    // Two colours in a pattern with winding passages; the wand must follow them all.
    imaging::Picture picture(61, 47, 24, qRgb(0, 0, 0));
    std::vector<std::vector<bool>> light(47, std::vector<bool>(61));
    for (int y = 0; y < 47; ++y)
        for (int x = 0; x < 61; ++x) {
            light[y][x] = ((x * 7 + y * 3) % 11 < 6) || (x % 9 == 0) || (y % 13 == 5);
            if (light[y][x])
                std::fill_n(picture.scanLine(y) + 3 * x, 3, uchar(220));
        }
    ASSERT_TRUE(light[5][9]);
    std::vector<std::vector<bool>> reached(47, std::vector<bool>(61));
    std::vector<QPoint> open{QPoint(9, 5)};
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= 61 || p.y() >= 47 || reached[p.y()][p.x()] || !light[p.y()][p.x()])
            continue;
        reached[p.y()][p.x()] = true;
        open.insert(open.end(), {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()), QPoint(p.x(), p.y() + 1),
                                 QPoint(p.x(), p.y() - 1)});
    }
    fx::SelectionMask mask(picture.size());
    mask.selectMagicWand(picture, QPoint(9, 5), fx::kMagicWandTolerance, 200);
    for (int y = 0; y < 47; ++y)
        for (int x = 0; x < 61; ++x)
            ASSERT_EQ(mask.valueAt(x, y), reached[y][x] ? 200 : 0) << x << "," << y;
}

TEST(SelectionMask, FeatheringChangesOnlyTheBorderZone)
{
    fx::SelectionMask mask(QSize(400, 300));
    mask.selectRectangle(QRect(100, 80, 200, 140), 255);
    const fx::SelectionMask before = mask;
    mask.feather(12);
    // Far inside and far outside (more than 3 sigma from the edge) nothing changes.
    for (const QPoint p : {QPoint(200, 150), QPoint(150, 125), QPoint(10, 10), QPoint(390, 290), QPoint(200, 30)})
        EXPECT_EQ(mask.valueAt(p.x(), p.y()), before.valueAt(p.x(), p.y())) << p.x() << "," << p.y();
    // At the edge the values fall off through the middle.
    EXPECT_GT(mask.valueAt(100, 150), 90);
    EXPECT_LT(mask.valueAt(100, 150), 165);
    EXPECT_GT(mask.valueAt(95, 150), 0);
    // The grown box is clipped to the picture; a huge sigma still leaves a valid mask.
    mask.feather(300);
    EXPECT_TRUE(mask.hasSelection());
}
