#pragma once
// Cutting a picture to a crop frame: an axis-parallel rectangle, a turned rectangle, or a
// four-corner perspective quad mapped onto an upright rectangle.
//
// Coordinates are continuous picture coordinates: pixel (i, j) covers [i, i+1) x [j, j+1), so
// the whole picture spans 0..width and 0..height. The result has the input's depth and is a
// new picture; the input is never changed. Turned and perspective cuts sample bilinearly with
// pixel centres at i + 0.5; samples falling outside the picture take `fill` (neighbours just
// past the edge repeat the edge pixel, so a frame inside the picture never blends in the fill).
// Rows are split across threads; the result does not depend on the thread count.

#include "imaging/Picture.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <array>

namespace imaging {

// Corners in the order top-left, top-right, bottom-right, bottom-left.
using Quad = std::array<QPointF, 4>;

// A plane projective map (3 x 3 matrix, row-major, m[8] normalised to 1 where possible).
struct Homography {
    double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    QPointF map(QPointF p) const;
};

// The map that takes the rectangle 0..width x 0..height onto the quad, corner to corner.
// Throws ImagingError when the quad is degenerate (three corners on a line, or crossed).
Homography rectangleToQuad(double width, double height, const Quad& quad);

// True when the four corners form a convex quad in the given order (either turning sense)
// with no three on one line.
bool isConvexQuad(const Quad& quad);

// The pixels of `rect` (clipped to the picture); ImagingError when nothing of it lies inside.
Picture cutRectangle(const Picture& picture, const QRect& rect);

// The frame `rect` turned clockwise by `degrees` about its centre, sampled onto an upright
// picture of round(width) x round(height) pixels.
Picture cutRotated(const Picture& picture, const QRectF& rect, double degrees,
                   QRgb fill = qRgb(255, 255, 255));

// The size of the upright picture a perspective cut makes: the longer of the two top/bottom
// edges by the longer of the two left/right edges, rounded (at least 1 x 1).
QSize perspectiveCutSize(const Quad& quad);

// The quad mapped onto an upright picture of perspectiveCutSize(quad): its corners land on
// the result's corners. ImagingError for a quad that is not convex, or a result side above
// 25,000 pixels.
Picture cutPerspective(const Picture& picture, const Quad& quad, QRgb fill = qRgb(255, 255, 255));

} // namespace imaging
