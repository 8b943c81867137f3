/*
 * Draws the morphing window's helper pictures, with QPainter or by writing scan lines directly.
 * The mesh preview samples a grid every 8 pixels, maps each point to -1..1, displaces it by the
 * left button's tool blended with the brush weight, maps it back and joins neighbours with lines
 * shaded by that weight. The checkerboard sets every pixel, and the outline function returns
 * evenly spaced points on a circle.
 */
#include "manual/MorphPreview.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace manual {

QImage morphMeshPreview(const fx::MorphBrushParameters& brush, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    // Below 2 pixels in either direction the width-1 or height-1 divisors below would be zero, so
    // only the black fill is returned.
    if (size.width() < 2 || size.height() < 2)
        return image;
    constexpr int kStep = 8;
    const float pressure = brush.pressure / 100.0f;
    const float pinch = brush.pinch / 100.0f;
    const float feather = brush.feather / 100.0f;
    const float q = fx::morphToolQ(brush.tool, brush.parameter);
    // Counts grid points from 0 up to the last multiple of 8 inside the picture: width 100 gives
    // 99 / 8 + 1 = 13 columns at x 0..96.
    const int columns = (size.width() - 1) / kStep + 1;
    const int rows = (size.height() - 1) / kStep + 1;
    std::vector<QPointF> points(std::size_t(columns) * rows);
    std::vector<float> weights(points.size());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const float px = float(column * kStep), py = float(row * kStep);
            // Maps pixel 0 to -1 and pixel width-1 to 1; the last grid column reaches 1 only when
            // width-1 is a multiple of 8.
            const float x = 2.0f * px / float(size.width() - 1) - 1.0f;
            const float y = 2.0f * py / float(size.height() - 1) - 1.0f;
            const float w = fx::morphBrushWeight(x, y, pressure, pinch, feather);
            float r = std::sqrt(x * x + y * y);
            float a = std::atan2(y, x);
            fx::applyMorphTool(brush.tool, fx::MorphButton::Left, q, r, a);
            // Blends the original point with the tool's polar result: w 0 leaves the point, w 1
            // takes the result fully.
            const float mx = x + w * (r * std::cos(a) - x);
            const float my = y + w * (r * std::sin(a) - y);
            points[std::size_t(row) * columns + column] =
                QPointF((mx + 1.0f) * float(size.width() - 1) / 2.0f, (my + 1.0f) * float(size.height() - 1) / 2.0f);
            weights[std::size_t(row) * columns + column] = w;
        }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto line = [&](std::size_t from, std::size_t to) {
        // Grey is 64 + 191 * w, so w 0 gives 64 and w 1 gives 255.
        const int grey = 64 + int(std::lround(191.0f * weights[from]));
        painter.setPen(QColor(grey, grey, grey));
        painter.drawLine(points[from], points[to]);
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = std::size_t(row) * columns + column;
            // Each point draws only its right and downward lines, so every grid edge is drawn
            // once.
            if (column + 1 < columns)
                line(at, at + 1);
            if (row + 1 < rows)
                line(at, at + columns);
        }
    return image;
}

QImage morphCheckerboard(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The parity of x / 8 + y / 8 picks the colour: (0,0) is white, (8,0) grey, (8,8) white
        // again.
        for (int x = 0; x < size.width(); ++x)
            row[x] = ((x / 8) + (y / 8)) % 2 ? qRgb(176, 176, 176) : qRgb(255, 255, 255);
    }
    return image;
}

QVector<QPointF> brushOutlinePoints(QPointF centre, double radius)
{
    const int r = int(std::lround(radius));
    // The count is always even: r 7 gives 7 + 1 + 4 = 12 points, r 10 gives 14, so alternating
    // segments match up where the circle closes.
    const int count = r + r % 2 + 4;
    QVector<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Angles start on the positive x axis; the points use the unrounded radius.
        const double angle = 2.0 * std::numbers::pi * i / count;
        points.append(centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
    return points;
}

} // namespace manual
