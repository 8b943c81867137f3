// The cut-out's paste: placing the layers, the object layer from the unaltered cut-out, the
// merge with the cut back to the background, the saved cut-out's name and the examples.

#include "expert/CutOutExamples.h"
#include "expert/PasteComposition.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace expert;

TEST(PasteCompositionTest, FirstPlacementDoublesTheBackgroundToTheObjectAndCentresIt)
{
    const imaging::Picture background(300, 200, 24);
    // Taller than wide: twice the height, aspect kept.
    LayerPlacement tall = placeLayers(background, QSize(50, 80), PasteRun{});
    // The 50 by 80 object is taller, so the background height becomes 2 × 80 = 160 and its width
    // 300 × 160 / 200 = 240. The object is centred at ((240 − 50) / 2, (160 − 80) / 2) = (95, 40).
    EXPECT_EQ(tall.background.size(), QSize(240, 160));
    EXPECT_EQ(tall.object.frame, QRectF(95, 40, 50, 80));
    // Wider than tall (or square): twice the width.
    LayerPlacement wide = placeLayers(background, QSize(90, 31), PasteRun{});
    // The 90 by 31 object is wider, so the width becomes 180 and the height 200 × 180 / 300 = 120.
    // The vertical offset (120 − 31) / 2 = 44.5 is truncated to 44.
    EXPECT_EQ(wide.background.size(), QSize(180, 120));
    EXPECT_EQ(wide.object.frame, QRectF(45, 44, 90, 31)) << "integer halves";

    // An own background stays as it is; a remembered geometry comes back with it.
    PasteRun own;
    own.ownBackgroundFile = QStringLiteral("own.jpg");
    own.backgroundKind = BackgroundKind::UserObject;
    // With an own background file and the UserObject kind, the background keeps its 300 by 200 and
    // the object sits at the origin at its own size.
    LayerPlacement kept = placeLayers(background, QSize(50, 80), own);
    EXPECT_EQ(kept.background.size(), QSize(300, 200));
    EXPECT_EQ(kept.object.frame, QRectF(0, 0, 50, 80));
    own.objectGeometry = {12.5, QRectF(30, 20, 100, 160)};
    kept = placeLayers(background, QSize(50, 80), own);
    EXPECT_EQ(kept.object.frame, QRectF(30, 20, 100, 160));
    EXPECT_EQ(kept.object.rotation, 12.5);
    // With DemoObject the remembered geometry is not used, and the object goes back to the origin.
    own.backgroundKind = BackgroundKind::DemoObject;
    EXPECT_EQ(placeLayers(background, QSize(50, 80), own).object.frame, QRectF(0, 0, 50, 80));
}

TEST(PasteCompositionTest, ObjectLayerStartsFromTheUnalteredCutOutEveryTime)
{
    // The cut-out is green on the left half and, from x = 10, holds the bytes 200, 100, 50 in the
    // first three places of each 32-bit pixel.
    imaging::Picture master(20, 10, 32, qRgb(0, 255, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) {
            uchar* p = master.scanLine(y) + 4 * x;
            p[0] = 200, p[1] = 100, p[2] = 50; // blue-ish object
        }
    const imaging::Picture before = master;
    fx::ChromaKeyParameters key = startKeyParameters(qRgb(0, 255, 0));
    // With no feathering, every keyed pixel is either fully transparent or fully opaque.
    key.feather = 0;
    const imaging::Picture once = keyedObject(master, key, {});
    EXPECT_TRUE(master == before) << "the cut-out is not touched";
    EXPECT_TRUE(keyedObject(master, key, {}) == once);
    // Offset 4 × x + 3 is the alpha byte: the green pixel at x = 3 becomes transparent, while the
    // object pixel at x = 15 stays opaque.
    EXPECT_EQ(once.scanLine(5)[4 * 3 + 3], 0);
    EXPECT_EQ(once.scanLine(5)[4 * 15 + 3], 255);

    // Adjustments change the colours of what stays, in order; the transparency is kept.
    const imaging::Picture adjusted = keyedObject(master, key, {{false, {50, 100, 100}}, {true, {}}});
    const uchar* p = adjusted.scanLine(5) + 4 * 15;
    EXPECT_EQ(p[0], p[1]) << "grey after black-and-white";
    EXPECT_EQ(p[1], p[2]);
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(adjusted.scanLine(5)[4 * 3 + 3], 0);
}

TEST(PasteCompositionTest, MergeSpansTheLayersAndCutsBackToTheBackground)
{
    widgets::LayeredPicture layers;
    layers.setBackground(imaging::Picture(100, 80, 24, qRgb(10, 20, 30)));
    widgets::PictureLayer object;
    object.pixels = QImage(40, 30, QImage::Format_ARGB32);
    object.pixels.fill(qRgb(200, 0, 0));
    object.frame = QRectF(20, 20, 40, 30);
    layers.addLayer(object);

    // The red layer, 40 by 30 at (20, 20), lies inside the 100 by 80 background, so the merge
    // keeps that size and (30, 30) shows red.
    PasteMerge inside = mergePaste(layers);
    EXPECT_FALSE(inside.objectOutside);
    EXPECT_EQ(inside.picture.size(), QSize(100, 80));
    EXPECT_EQ(inside.picture.image().pixelColor(30, 30), QColor(200, 0, 0));

    // Moved to (−10, 60), the layer reaches 10 past the left edge and down to y = 90, 10 below the
    // bottom. The merge therefore spans 110 by 90, with the background at x = 10 inside it.
    layers.layer(1).frame = QRectF(-10, 60, 40, 30);
    PasteMerge beyond = mergePaste(layers);
    EXPECT_TRUE(beyond.objectOutside);
    EXPECT_EQ(beyond.picture.size(), QSize(110, 90));
    EXPECT_EQ(beyond.background, QRect(10, 0, 100, 80));
    // (105, 85) is under neither the background nor the layer, while merged (0, 75) is layer pixel
    // (0, 15), which is red.
    EXPECT_EQ(beyond.picture.image().pixelColor(105, 85), QColor(240, 240, 240)) << "no layer: the view's colour";
    EXPECT_EQ(beyond.picture.image().pixelColor(0, 75), QColor(200, 0, 0));
    // Cutting back to the background rectangle gives 100 by 80 again; (5, 75) lies in the part of
    // the layer that stayed inside.
    const imaging::Picture cut = cutToBackground(beyond);
    EXPECT_EQ(cut.size(), QSize(100, 80));
    EXPECT_EQ(cut.image().pixelColor(50, 10), QColor(10, 20, 30));
    EXPECT_EQ(cut.image().pixelColor(5, 75), QColor(200, 0, 0));
}

TEST(PasteCompositionTest, SavedNameAndExamples)
{
    EXPECT_EQ(savedCutOutName(QDateTime(QDate(2026, 3, 7), QTime(0, 0, 1, 5))), QStringLiteral("2026-3-7-1005.jpg"));
    // With a null date, the name holds only the time part.
    EXPECT_EQ(savedCutOutName(QDateTime(QDate(), QTime(0, 0, 2))), QStringLiteral("2000.jpg"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder is passed with a trailing slash because sub-folder names are appended directly to
    // it.
    const QString user = dir.path() + QLatin1Char('/');
    // Making foregrounds beforehand lets the test check that an existing folder gets no examples,
    // while the missing backgrounds folder is filled.
    QDir().mkpath(user + "foregrounds");
    ensureCutOutExamples(user);
    EXPECT_EQ(pictureFilesIn(user + "backgrounds").size(), kExampleBackgrounds);
    EXPECT_TRUE(pictureFilesIn(user + "foregrounds").isEmpty()) << "a folder the user has is left alone";
    // With no default background file present, a 1200 by 900 picture is painted instead.
    EXPECT_EQ(loadDefaultBackground(user).size(), QSize(1200, 900)) << "painted when the file is missing";
}

} // namespace
