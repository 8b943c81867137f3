// Objects of the picture in picture: canvas sizes, the mask as alpha, placement, turning from
// the reference, symbols with their fills, the text size rule and the shape mask.

#include "fx/PicInPicObject.h"
#include "fx/PicInPicSymbol.h"
#include "fx/PicInPicText.h"
#include "fx/ShapeMask.h"
#include "imaging/Codecs.h"

#include "TestSupport.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QRgb pixelAt(const imaging::Picture& picture, int x, int y)
{
    // Picture bytes are stored blue, green, red, so they are swapped into qRgb's red, green, blue
    // order.
    const uchar* p = picture.scanLine(y) + 3 * x;
    return qRgb(p[2], p[1], p[0]);
}

TEST(PicInPicObject, CanvasIsTheDiagonalSquareWithThePictureCentred)
{
    struct Case {
        QSize picture;
        int side;
    };
    // The side is the diagonal rounded. 1800 x 1350 gives sqrt(5062500) = 2250. 10 x 20 gives
    // sqrt(500), about 22.4, so 22. 100 x 1 gives about 100.005, so 100.
    const Case cases[] = {{{1800, 1350}, 2250}, {{3, 4}, 5}, {{1, 1}, 1}, {{100, 1}, 100}, {{10, 20}, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture.width());
        EXPECT_EQ(fx::objectCanvasSide(c.picture), c.side);
    }

    imaging::Picture colour(6, 4, 24, qRgb(10, 20, 30));
    imaging::Picture mask(3, 2, 24, qRgb(0, 0, 0));
    mask.scanLine(0)[0] = mask.scanLine(0)[1] = mask.scanLine(0)[2] = 255;
    const QImage plain = fx::objectCanvas(colour, nullptr);
    ASSERT_EQ(plain.size(), QSize(7, 7)); // round(sqrt(52)) = 7
    // Drawn at ((7 - 6) div 2, (7 - 4) div 2) = (0, 1): opaque there, transparent around it.
    EXPECT_EQ(plain.pixel(0, 1), qRgba(10, 20, 30, 255));
    EXPECT_EQ(plain.pixel(5, 4), qRgba(10, 20, 30, 255));
    EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(plain.pixel(6, 1)), 0);
    EXPECT_EQ(qAlpha(plain.pixel(0, 5)), 0);
    // The 3 x 2 mask is stretched over the 6 x 4 picture, so its white top-left pixel covers
    // canvas (0, 1). The bottom-right pixel (5, 4) falls on black and gets alpha 0.
    const QImage masked = fx::objectCanvas(colour, &mask);
    EXPECT_EQ(qAlpha(masked.pixel(0, 1)), 255); // the white corner of the mask, stretched
    EXPECT_EQ(qAlpha(masked.pixel(5, 4)), 0);
}

TEST(PicInPicObject, MaskIntensityAndPhotoLimit)
{
    EXPECT_EQ(fx::maskIntensity(qRgb(255, 255, 255)), 255);
    // White and every grey map to their own value, so the channel weights must add up to exactly
    // one.
    EXPECT_EQ(fx::maskIntensity(qRgb(254, 254, 254)), 254);
    EXPECT_EQ(fx::maskIntensity(qRgb(0, 0, 0)), 0);
    EXPECT_EQ(fx::maskIntensity(qRgb(255, 0, 0)), 60);  // 61 * 255 >> 8
    EXPECT_EQ(fx::maskIntensity(qRgb(0, 255, 0)), 173);
    EXPECT_EQ(fx::maskIntensity(qRgb(0, 0, 255)), 20);

    struct Case {
        QSize picture;
        QSize loaded;
    };
    // The long side is capped at 1800 and the aspect ratio is kept: 4000 x 3000 becomes 1800 x
    // 1350, and 1801 x 10 becomes 1800 x 10. Pictures within the limit keep their size.
    const Case cases[] = {{{4000, 3000}, {1800, 1350}}, {{3000, 4000}, {1350, 1800}}, {{1800, 1800}, {1800, 1800}},
                          {{1801, 10}, {1800, 10}}, {{640, 480}, {640, 480}}};
    for (const Case& c : cases)
        EXPECT_EQ(fx::objectPhotoSize(c.picture), c.loaded) << c.picture.width() << "x" << c.picture.height();
}

TEST(PicInPicObject, LargeJpegIsLoadedAtTheLimitAndSmallFilesAsTheyAre)
{
    QTemporaryDir dir;
    imaging::savePicture(imaging::Picture(4000, 3000, 24, qRgb(0, 128, 255)), dir.filePath("big.JPG"),
                         imaging::SaveJpeg, 24, 4);
    const imaging::Picture big = fx::loadObjectPicture(dir.filePath("big.JPG"));
    EXPECT_EQ(big.size(), QSize(1800, 1350));
    EXPECT_EQ(fx::objectCanvasSide(big.size()), 2250);

    // A camera's portrait shot: stored lying, its EXIF orientation says turn it a quarter right.
    imaging::savePicture(imaging::Picture(40, 20, 24, qRgb(90, 90, 90)), dir.filePath("lying.jpg"), imaging::SaveJpeg,
                         24, 4);
    // Needs exiftool on the path. Orientation 6 makes the 40 x 20 file load as 20 x 40.
    ASSERT_EQ(testsupport::runProgram("exiftool", {"-q", "-q", "-overwrite_original", "-n", "-Orientation=6",
                                                   dir.filePath("lying.jpg")}),
              0);
    EXPECT_EQ(fx::loadObjectPicture(dir.filePath("lying.jpg")).size(), QSize(20, 40));

    imaging::Picture small(5, 3, 24, qRgb(1, 2, 3));
    imaging::savePicture(small, dir.filePath("small.bmp"), imaging::SaveBmp, 24, 4);
    // A BMP within the limit must come back byte for byte as saved.
    EXPECT_TRUE(fx::loadObjectPicture(dir.filePath("small.bmp")) == small);
}

TEST(PicInPicObject, NewObjectPlaceAndSquareResize)
{
    // Both cases start at (10, 10). The far corner is (1000, 1000) for 3000 x 2000 and (250, 250)
    // for 501 x 900.
    EXPECT_EQ(fx::newObjectPlace({3000, 2000}), QRectF(QPointF(10, 10), QPointF(1000, 1000)));
    EXPECT_EQ(fx::newObjectPlace({501, 900}), QRectF(QPointF(10, 10), QPointF(250, 250)));

    const QRectF frame(100, 100, 60, 40); // centre (130, 120)
    struct Case {
        fx::ObjectHandle handle;
        QPointF dragged;
        double half;
    };
    // Each result is a square about the frame's centre (130, 120). For a side handle only the
    // coordinate across that side counts: Right at x 170 gives half 40 whatever y is, and Bottom
    // at y 150 gives 30.
    const Case cases[] = {{fx::ObjectHandle::Right, {170, 300}, 40},   {fx::ObjectHandle::Left, {110, 0}, 20},
                          {fx::ObjectHandle::Bottom, {500, 150}, 30},  {fx::ObjectHandle::TopLeft, {0, 110}, 10},
                          {fx::ObjectHandle::BottomRight, {131, 121}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.handle));
        EXPECT_EQ(fx::squareAboutCentre(frame, c.handle, c.dragged),
                  QRectF(130 - c.half, 120 - c.half, 2 * c.half, 2 * c.half));
    }
}

TEST(PicInPicObject, TurningStartsFromTheReferenceEachTime)
{
    imaging::Picture colour(40, 20, 24, qRgb(200, 50, 50));
    const QImage reference = fx::objectCanvas(colour, nullptr);
    // The 40 x 20 picture sits on a canvas of side round(sqrt(2000)) = 45.
    const QImage turned = fx::turnedObject(reference, 45);
    EXPECT_EQ(turned.size(), reference.size());
    EXPECT_NE(turned, reference);
    // Back to 0 from the reference, not from the turned picture: exactly the reference.
    EXPECT_EQ(fx::turnedObject(reference, 0), reference);
    EXPECT_EQ(fx::turnedObject(reference, 360), reference);
    // Turned by 90: the wide picture stands upright in the middle of the canvas.
    const QImage upright = fx::turnedObject(reference, 90);
    const int middle = reference.width() / 2;
    EXPECT_GT(qAlpha(upright.pixel(middle, middle - 15)), 200);
    EXPECT_EQ(qAlpha(upright.pixel(middle - 15, middle)), 0);
}

TEST(PicInPicSymbol, OutlinesFollowTheirFormulas)
{
    fx::SymbolParameters rect;
    rect.lineWidth = 10; // hp = 5, x = 1 / 15 + 1: c = round((495 / x - 5 x) / 2) = 229
    EXPECT_EQ(fx::symbolBox(rect), QRect(QPoint(21, 5), QPoint(479, 495)));

    fx::SymbolParameters triangle;
    triangle.shape = fx::SymbolShape::Triangle;
    triangle.lineWidth = 4; // r = 238
    const QPolygon corners = fx::symbolOutline(triangle);
    // Three corners plus the first one repeated to close the outline.
    ASSERT_EQ(corners.size(), 4);
    EXPECT_EQ(corners[0], QPoint(260, 22));  // straight up, shifted by (10, 10)
    EXPECT_EQ(corners[3], corners[0]);

    fx::SymbolParameters star;
    star.shape = fx::SymbolShape::Star;
    star.corners = 5;
    star.lineWidth = 6; // R = 237, inner 117
    const QPolygon spikes = fx::symbolOutline(star);
    // A 5-pointed star alternates 5 outer and 5 inner points, and the first point is repeated at
    // the end.
    ASSERT_EQ(spikes.size(), 11);
    EXPECT_EQ(spikes[0], QPoint(367, 250)); // i = 0: inner radius at angle 0
    EXPECT_EQ(spikes[10], QPoint(367, 250));

    fx::SymbolParameters arrow;
    arrow.shape = fx::SymbolShape::Arrow;
    arrow.arrowWidth = 50;
    arrow.arrowTip = 220;
    const QPolygon outline = fx::symbolOutline(arrow);
    // Eight points. Point 4 is the tip on the middle line at y 250.
    ASSERT_EQ(outline.size(), 8);
    EXPECT_EQ(outline[4], QPoint(470, 250));
    EXPECT_EQ(outline[0], QPoint(40, 200));
}

TEST(PicInPicSymbol, FilledAndUnfilledShapes)
{
    struct Case {
        fx::SymbolShape shape;
        bool filled;
        QRgb middleColour;
        QRgb middleMask;
    };
    // With the line colour set to blue, a filled shape is expected to be red in its middle with a
    // white mask, so the fill colour is separate from the line colour.
    const Case cases[] = {
        {fx::SymbolShape::Star, false, qRgb(255, 255, 255), qRgb(0, 0, 0)},
        {fx::SymbolShape::Star, true, qRgb(255, 0, 0), qRgb(255, 255, 255)},
        {fx::SymbolShape::Rectangle, true, qRgb(255, 0, 0), qRgb(255, 255, 255)},
        {fx::SymbolShape::Ellipse, true, qRgb(255, 0, 0), qRgb(255, 255, 255)},
        {fx::SymbolShape::Polygon, true, qRgb(255, 0, 0), qRgb(255, 255, 255)},
        {fx::SymbolShape::Arrow, true, qRgb(255, 0, 0), qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shape) * 2 + c.filled);
        fx::SymbolParameters symbol;
        symbol.shape = c.shape;
        symbol.filled = c.filled;
        symbol.lineColour = qRgb(0, 0, 255);
        const fx::SymbolPictures drawn = fx::drawSymbol(symbol);
        ASSERT_EQ(drawn.colour.size(), QSize(500, 500));
        EXPECT_EQ(pixelAt(drawn.colour, 250, 250), c.middleColour);
        EXPECT_EQ(pixelAt(drawn.mask, 250, 250), c.middleMask);
        // Outside the outline: white colour, transparent mask.
        EXPECT_EQ(pixelAt(drawn.colour, 1, 1), qRgb(255, 255, 255));
        EXPECT_EQ(pixelAt(drawn.mask, 1, 1), qRgb(0, 0, 0));
    }

    // The unfilled star is opaque along its outline only: its rightmost spike at (487, 250)
    // for a line of 5 (R = 238, first spike at 36 degrees).
    fx::SymbolParameters star;
    star.shape = fx::SymbolShape::Star;
    star.filled = false;
    const fx::SymbolPictures drawn = fx::drawSymbol(star);
    const QPolygon spikes = fx::symbolOutline(star);
    EXPECT_EQ(pixelAt(drawn.mask, spikes[1].x(), spikes[1].y()), fx::kSymbolMaskOutline);
    EXPECT_EQ(pixelAt(drawn.colour, spikes[1].x(), spikes[1].y()), qRgb(0, 0, 0));

    fx::SymbolParameters line;
    line.shape = fx::SymbolShape::Line;
    const fx::SymbolPictures stroke = fx::drawSymbol(line);
    EXPECT_EQ(pixelAt(stroke.mask, 250, 250), fx::kSymbolMaskOutline);
    // Only 10 pixels above the centre, the line's mask is already black.
    EXPECT_EQ(pixelAt(stroke.mask, 250, 240), qRgb(0, 0, 0));
    // The line is expected to return false here, unlike the outlined shapes.
    EXPECT_FALSE(fx::symbolUsesCanvas(fx::SymbolShape::Line));
}

TEST(PicInPicSymbol, FloodFillStopsAtTheBorderAndOutside)
{
    imaging::Picture picture(7, 7, 24, qRgb(255, 255, 255));
    // A black row at y 3 splits the white picture into an upper and a lower part.
    for (int i = 0; i < 7; ++i) {
        uchar* p = picture.scanLine(3) + 3 * i;
        p[0] = p[1] = p[2] = 0;
    }
    fx::floodFillToBorder(picture, {1, 1}, qRgb(0, 0, 0), qRgb(0, 255, 0));
    // The fill from (1, 1) reaches across the upper part but stops at the black row, so (6, 4)
    // stays white.
    EXPECT_EQ(pixelAt(picture, 6, 2), qRgb(0, 255, 0));
    EXPECT_EQ(pixelAt(picture, 6, 4), qRgb(255, 255, 255));
    const imaging::Picture before = picture;
    fx::floodFillToBorder(picture, {3, 3}, qRgb(0, 0, 0), qRgb(0, 255, 0)); // on the border
    fx::floodFillToBorder(picture, {9, 1}, qRgb(0, 0, 0), qRgb(0, 255, 0)); // outside
    // Starting on a border pixel, or at (9, 1) outside the 7-pixel width, must leave every byte
    // unchanged.
    EXPECT_TRUE(picture == before);
}

QGuiApplication& fontApplication()
{
    // Reuses a running QGuiApplication if there is one; otherwise it creates one on first use.
    if (auto* running = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return *running;
    // argc and argv are static because QGuiApplication keeps referring to them for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "test_fx";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

TEST(PicInPicText, SizeRuleAndDrawing)
{
    struct Case {
        int characters;
        int size;
    };
    // From 3 characters on, the size is 3000 divided by the count: 3 gives 1000, 7 gives 428, 8
    // gives 375, and 3000 gives 1. Counts 0, 1 and 2 give 500.
    const Case cases[] = {{6, 500}, {2, 500}, {1, 500}, {3, 1000}, {7, 428}, {8, 375}, {3000, 1}, {0, 500}};
    for (const Case& c : cases)
        EXPECT_EQ(fx::textObjectFontSize(c.characters), c.size) << c.characters;

    // Creating the application first gives the text drawing below its font support.
    fontApplication();
    fx::TextObjectParameters text;
    text.text = QStringLiteral("Hallo Welt!");
    text.fontFamily = QStringLiteral("DejaVu Sans");
    text.shadow = 8;
    const fx::TextObjectPictures drawn = fx::drawTextObject(text);
    ASSERT_EQ(drawn.colour.size(), drawn.mask.size());
    EXPECT_GT(drawn.colour.width(), 8 * drawn.colour.height() / 10);
    // Colour on white, mask on black with near-white letters; some of each.
    int red = 0;
    int shadow = 0;
    int opaque = 0;
    for (int y = 0; y < drawn.colour.height(); ++y)
        for (int x = 0; x < drawn.colour.width(); ++x) {
            // With the default colours, the letters are counted as pure red and the shadow as pure
            // black.
            red += pixelAt(drawn.colour, x, y) == qRgb(255, 0, 0);
            shadow += pixelAt(drawn.colour, x, y) == qRgb(0, 0, 0);
            opaque += pixelAt(drawn.mask, x, y) == fx::kSymbolMaskOutline;
        }
    EXPECT_GT(red, 1000);
    EXPECT_GT(shadow, 100);
    // Every letter and shadow pixel must be opaque in the mask. The top-right corner must stay
    // transparent.
    EXPECT_GE(opaque, red + shadow);
    EXPECT_EQ(pixelAt(drawn.mask, drawn.mask.width() - 1, 0), qRgb(0, 0, 0));
}

TEST(ShapeMask, WhiteKeepsBlackShowsBackgroundGreyBlends)
{
    imaging::Picture picture(8, 6, 24, qRgb(10, 100, 200));
    // Changes one byte, so the white-mask case checks a full copy rather than a uniform fill.
    picture.scanLine(2)[3] = 77;
    struct Case {
        QRgb mask;
        QRgb result;
    };
    const QRgb background = qRgb(0, 255, 0);
    const Case cases[] = {{qRgb(255, 255, 255), qRgb(10, 100, 200)},
                          {qRgb(0, 0, 0), background},
                          {qRgb(128, 128, 128), qRgb(5, 177, 100)}}; // intensity 128
    for (const Case& c : cases) {
        SCOPED_TRACE(qRed(c.mask));
        // The 3 x 3 mask is stretched over the 8 x 6 picture. The mask is uniform, so every pixel
        // gets the same weight.
        const imaging::Picture mask(3, 3, 24, c.mask);
        const imaging::Picture result = fx::maskedOnBackground(picture, mask, background);
        ASSERT_EQ(result.size(), picture.size());
        EXPECT_EQ(pixelAt(result, 7, 5), c.result);
        if (qRed(c.mask) == 255) {
            EXPECT_TRUE(result == picture);
        }
    }
}

} // namespace
