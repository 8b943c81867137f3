// The selection mask: shapes, intensity, invert and feathering.

#include "fx/SelectionMask.h"

#include <gtest/gtest.h>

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
