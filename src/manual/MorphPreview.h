#pragma once
// Pictures the morphing window draws: the grid preview of the brush, the checkerboard behind the
// picture and the dashed brush outline.

#include "fx/MorphBrush.h"

#include <QImage>
#include <QPointF>
#include <QVector>

namespace manual {

// Opaque black with a grid of lines every 8 pixels; every grid point moved by the left button's
// tool function scaled by the brush weight there, each line as bright as the weight at its start
// (dark grey outside the brush).
QImage morphMeshPreview(const fx::MorphBrushParameters& brush, QSize size);

// 8 x 8 squares of white and grey (176, 176, 176), white at the top-left.
QImage morphCheckerboard(QSize size);

// The corner points of the dashed circle of radius `radius`: R + (R mod 2) + 4 points at equal
// angles (R the rounded radius), to be joined by segments of alternating colour.
QVector<QPointF> brushOutlinePoints(QPointF centre, double radius);

} // namespace manual
