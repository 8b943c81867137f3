/*
 * Tests the three ways of cutting out part of a picture: a plain rectangle, a turned rectangle and
 * a perspective quad. The sources are either the patterned test picture or quarters painted with
 * QPainter, and results are checked by reading pixels with rgbAt and near. The tests also pin down
 * perspectiveCutSize and rectangleToQuad, show that the worker thread count does not change
 * results, and check that bad frames throw ImagingError.
 */
#include "imaging/CropCut.h"
#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"

#include <QPainter>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

using imaging::Picture;

// Blue, green, red of a 24-bit pixel as a QRgb.
QRgb rgbAt(const Picture& p, int x, int y)
{
    // Assumes a 24-bit picture stored as blue, green, red.
    const uchar* px = p.scanLine(y) + 3 * x;
    return qRgb(px[2], px[1], px[0]);
}

// Every channel must be within the tolerance, 8 by default.
bool near(QRgb a, QRgb b, int tolerance = 8)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Each pixel gets its own colour, so a shift of one pixel shows up. For example, x = 10 and y = 3
// give red 370 % 256 = 114, green 159 and blue 30.
Picture patterned(int w, int h, int bits = 24)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, (x * y) % 256, 255));
    return Picture::fromImage(img, bits);
}

const QRgb kRed = qRgb(220, 20, 20), kGreen = qRgb(20, 200, 20), kBlue = qRgb(20, 20, 220), kYellow = qRgb(230, 220, 20);

TEST(CropCut, UprightFrameSamplesPixelCentresExactly)
{
    // A turned cut at 0 degrees and a perspective cut of an upright rectangle must both hit
    // pixel centres, so they equal the plain copy; a half-pixel slip would blur every pixel.
    for (int bits : {8, 24, 32}) {
        const Picture p = patterned(90, 70, bits);
        // The quad below uses the outer edges of this rectangle, 13 + 41 = 54 and 7 + 29 = 36,
        // which are pixel boundaries rather than the last pixel's coordinates.
        const QRect r(13, 7, 41, 29);
        const Picture plain = imaging::cutRectangle(p, r);
        EXPECT_EQ(imaging::cutRotated(p, QRectF(r), 0.0), plain) << bits;
        const imaging::Quad quad{QPointF(13, 7), QPointF(54, 7), QPointF(54, 36), QPointF(13, 36)};
        EXPECT_EQ(imaging::cutPerspective(p, quad), plain) << bits;
        // The cut keeps the depth of its source.
        EXPECT_EQ(plain.bitsPerPixel(), bits);
    }
}

TEST(CropCut, TurnedFrameComesOutUpright)
{
    // A 160 x 100 rectangle turned 30 degrees clockwise, its quarters coloured.
    QImage img(400, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        painter.translate(200, 200);
        // With y pointing down, a positive rotate turns clockwise on screen. The painted rectangle
        // spans -80..80 by -50..50 around (200, 200), so unturned it is (120, 150, 160, 100).
        painter.rotate(30);
        painter.fillRect(QRectF(-80, -50, 80, 50), QColor(kRed));
        painter.fillRect(QRectF(0, -50, 80, 50), QColor(kGreen));
        painter.fillRect(QRectF(0, 0, 80, 50), QColor(kBlue));
        painter.fillRect(QRectF(-80, 0, 80, 50), QColor(kYellow));
    }
    const Picture p = Picture::fromImage(img);
    // The frame passed in is the unturned rectangle plus the same 30 degrees.
    const Picture cut = imaging::cutRotated(p, QRectF(120, 150, 160, 100), 30.0);
    ASSERT_EQ(cut.size(), QSize(160, 100));
    EXPECT_TRUE(near(rgbAt(cut, 3, 3), kRed));
    EXPECT_TRUE(near(rgbAt(cut, 156, 3), kGreen));
    EXPECT_TRUE(near(rgbAt(cut, 156, 96), kBlue));
    EXPECT_TRUE(near(rgbAt(cut, 3, 96), kYellow));
    // These two points lie just either side of the centre (80, 50), which falls in the red and
    // blue quarters respectively.
    EXPECT_TRUE(near(rgbAt(cut, 78, 48), kRed));
    EXPECT_TRUE(near(rgbAt(cut, 81, 51), kBlue));
    // The other way round the same frame catches white background in its corners.
    const Picture wrong = imaging::cutRotated(p, QRectF(120, 150, 160, 100), -30.0);
    EXPECT_EQ(rgbAt(wrong, 1, 1), qRgb(255, 255, 255));
}

TEST(CropCut, PerspectiveQuadBecomesUprightRectangle)
{
    // A trapezoid-like quad whose four projective quarters are coloured: the cut must bring
    // each quarter to its corner of the result, and nothing of the white outside.
    const imaging::Quad quad{QPointF(90, 40), QPointF(330, 70), QPointF(370, 280), QPointF(40, 250)};
    const QSize size = imaging::perspectiveCutSize(quad);
    // These numbers are consistent with the width taken from the longer of top and bottom and the
    // height from the longer of left and right, rounded: 215.9 gives 216.
    EXPECT_EQ(size, QSize(331, 216)); // bottom edge 331.4 (top 241.9), left edge 215.9 (right 213.8)
    // The homography maps the unit square's corners, in order, onto the quad's corners.
    const imaging::Homography h = imaging::rectangleToQuad(1, 1, quad);
    const QPointF unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(h.map(unit[i]).x(), quad[i].x(), 1e-9);
        EXPECT_NEAR(h.map(unit[i]).y(), quad[i].y(), 1e-9);
    }
    QImage img(420, 320, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        painter.setPen(Qt::NoPen);
        auto piece = [&](double u0, double v0, QRgb colour) {
            // Each quarter is drawn as the image of a half-unit square under the homography, so
            // the quarters meet at h(0.5, 0.5) rather than at the quad's centroid.
            const QPolygonF poly{h.map({u0, v0}), h.map({u0 + 0.5, v0}), h.map({u0 + 0.5, v0 + 0.5}), h.map({u0, v0 + 0.5})};
            painter.setBrush(QColor(colour));
            painter.drawPolygon(poly);
        };
        piece(0, 0, kRed);
        piece(0.5, 0, kGreen);
        piece(0.5, 0.5, kBlue);
        piece(0, 0.5, kYellow);
    }
    const Picture cut = imaging::cutPerspective(Picture::fromImage(img), quad);
    ASSERT_EQ(cut.size(), size);
    const int w = size.width(), hh = size.height();
    // The samples sit a few pixels in from each edge, away from the borders where the cut may mix
    // in the white outside.
    EXPECT_TRUE(near(rgbAt(cut, 2, 2), kRed));
    EXPECT_TRUE(near(rgbAt(cut, w - 3, 2), kGreen));
    EXPECT_TRUE(near(rgbAt(cut, w - 3, hh - 3), kBlue));
    EXPECT_TRUE(near(rgbAt(cut, 2, hh - 3), kYellow));
    // The quarters meet in the middle of the result.
    EXPECT_TRUE(near(rgbAt(cut, w / 2 - 3, hh / 2 - 3), kRed));
    EXPECT_TRUE(near(rgbAt(cut, w / 2 + 3, hh / 2 - 3), kGreen));
    EXPECT_TRUE(near(rgbAt(cut, w / 2 + 3, hh / 2 + 3), kBlue));
    EXPECT_TRUE(near(rgbAt(cut, w / 2 - 3, hh / 2 + 3), kYellow));
}

TEST(CropCut, ThreadCountDoesNotChangeTheResult)
{
    const Picture p = patterned(640, 480);
    // Fractional corners force interpolation between pixels, where a split between threads would
    // show if it mattered.
    const imaging::Quad quad{QPointF(30.5, 12), QPointF(600, 40.25), QPointF(610, 470), QPointF(5, 430)};
    imaging::setWorkerThreads(1);
    const Picture oneP = imaging::cutPerspective(p, quad);
    const Picture oneR = imaging::cutRotated(p, QRectF(100, 80, 400, 300), 17.5);
    imaging::setWorkerThreads(4);
    const Picture manyP = imaging::cutPerspective(p, quad);
    const Picture manyR = imaging::cutRotated(p, QRectF(100, 80, 400, 300), 17.5);
    // The thread setting lasts beyond this test, so it is set back to 0 after the cuts.
    imaging::setWorkerThreads(0);
    EXPECT_EQ(oneP, manyP);
    EXPECT_EQ(oneR, manyR);
}

TEST(CropCut, BadFramesAreRefused)
{
    const Picture p = patterned(50, 40);
    // The corners go round in the wrong order, so the edges cross. In the second quad, the first
    // three corners lie on one line.
    const imaging::Quad crossed{QPointF(0, 0), QPointF(50, 40), QPointF(50, 0), QPointF(0, 40)};
    const imaging::Quad collinear{QPointF(0, 0), QPointF(25, 0), QPointF(50, 0), QPointF(0, 40)};
    EXPECT_THROW(imaging::cutPerspective(p, crossed), imaging::ImagingError);
    EXPECT_THROW(imaging::cutPerspective(p, collinear), imaging::ImagingError);
    // One frame has zero width; the other is far larger than the picture.
    EXPECT_THROW(imaging::cutRotated(p, QRectF(10, 10, 0, 20), 10), imaging::ImagingError);
    EXPECT_THROW(imaging::cutRotated(p, QRectF(10, 10, 1e6, 20), 10), imaging::ImagingError);
    // This rectangle lies wholly to the right of the 50-wide picture; the next call passes a null
    // picture.
    EXPECT_THROW(imaging::cutRectangle(p, QRect(60, 0, 10, 10)), imaging::ImagingError);
    EXPECT_THROW(imaging::cutRectangle(Picture(), QRect(0, 0, 10, 10)), imaging::ImagingError);
    // Partly outside: only the part inside.
    EXPECT_EQ(imaging::cutRectangle(p, QRect(40, 30, 20, 20)).size(), QSize(10, 10));
}

TEST(CropCut, TurnedFrameReachingPastThePictureTakesTheFill)
{
    const Picture p(40, 40, 24, qRgb(10, 10, 10));
    // Turned 45 degrees, the frame's corners land outside the picture and take the blue fill,
    // while its centre still lies on the grey.
    const Picture cut = imaging::cutRotated(p, QRectF(0, 0, 40, 40), 45.0, qRgb(0, 0, 255));
    EXPECT_EQ(rgbAt(cut, 0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(rgbAt(cut, 20, 20), qRgb(10, 10, 10));
}

} // namespace
