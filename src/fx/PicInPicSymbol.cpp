/*
 * Draws a symbol twice on the 500-pixel square canvas, once as the colour picture on white and
 * once as the mask on black, with the same outline, then flood-fills the inside of both from the
 * canvas centre (250, 250). symbolBox and symbolOutline supply the geometry and drawOutline picks
 * rounded rectangle, ellipse, horizontal line or polyline. floodFillToBorder only works on 24-bit
 * pictures and stops only at pixels of exactly the outline colour, which is why drawing is
 * unsmoothed and converted to 24 bits.
 */
#include "fx/PicInPicSymbol.h"

#include <QPainter>

#include <cmath>
#include <numbers>
#include <vector>

namespace fx {

namespace {

int roundHalfEven(double value)
{
    // std::nearbyint rounds in the current rounding mode, which by default sends halves to the
    // even neighbour: 2.5 gives 2, 3.5 gives 4.
    return int(std::nearbyint(value));
}

void drawOutline(QPainter& painter, const SymbolParameters& symbol)
{
    switch (symbol.shape) {
    case SymbolShape::Rectangle: {
        const double radius = symbol.cornerDiameter / 2.0;
        painter.drawRoundedRect(symbolBox(symbol), radius, radius);
        break;
    }
    case SymbolShape::Ellipse: painter.drawEllipse(symbolBox(symbol)); break;
    // The line is a fixed horizontal stroke through the middle of the canvas; aspect and corner
    // settings play no part.
    case SymbolShape::Line: painter.drawLine(0, 250, 500, 250); break;
    // Star, polygon, triangle and arrow draw the closed point list of symbolOutline; no brush is
    // set, so the inside comes only from the later flood fill.
    default: painter.drawPolyline(symbolOutline(symbol)); break;
    }
}

imaging::Picture drawnCanvas(const SymbolParameters& symbol, QRgb ground, QRgb line)
{
    QImage canvas(kSymbolCanvas, kSymbolCanvas, QImage::Format_RGB32);
    canvas.fill(ground);
    QPainter painter(&canvas);
    // No smoothing: the fill stops at pixels of exactly the line colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The pen is lineWidth wide, centred on the path, so half of it falls outside the shape;
    // symbolBox and the outline radii leave that half-width free at the canvas edges.
    painter.setPen(QPen(QColor::fromRgb(line), symbol.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    drawOutline(painter, symbol);
    painter.end();
    // Converted to 24 bits because floodFillToBorder returns at once on any other depth.
    return imaging::Picture::fromImage(canvas, 24);
}

} // namespace

QRect symbolBox(const SymbolParameters& symbol)
{
    const int hp = symbol.lineWidth / 2;
    const double x = symbol.aspect / 15.0 + 1;
    // Example with lineWidth 5, aspect 1: hp = 2, x ≈ 1.0667, (498 / 1.0667 − 2.133) / 2 ≈ 232.4,
    // so c = 232 and the box runs from (18, 2) to (482, 498). Aspect 120 gives x = 9 and c = 19.
    const int c = roundHalfEven(((kSymbolCanvas - hp) / x - x * hp) / 2);
    // normalized() swaps the corners when c comes out negative (wide line with a large aspect),
    // keeping the rectangle valid.
    return QRect(QPoint(250 - c, hp), QPoint(250 + c, kSymbolCanvas - hp)).normalized();
}

QPolygon symbolOutline(const SymbolParameters& symbol)
{
    QPolygon points;
    const double pi = std::numbers::pi;
    const int p = symbol.lineWidth;
    switch (symbol.shape) {
    case SymbolShape::Polygon:
    case SymbolShape::Triangle: {
        // The loop runs to n inclusive so the last point repeats the first. Angle π/2 puts the
        // first corner at the top, since y is subtracted; the whole polygon is then moved 10
        // pixels right and down. Example p = 5: r = 238, first point (260, 22).
        const int n = symbol.shape == SymbolShape::Triangle ? 3 : symbol.corners;
        const double r = 240 - p / 2;
        for (int i = 0; i <= n; ++i) {
            const double angle = i * 2 * pi / n + pi / 2;
            points << QPoint(roundHalfEven(std::cos(angle) * r + 250) + 10, roundHalfEven(250 - r * std::sin(angle)) + 10);
        }
        break;
    }
    case SymbolShape::Star: {
        const int k = symbol.corners;
        const double outer = 240 - p / 2;
        for (int i = 0; i <= 2 * k; ++i) {
            const double angle = i * pi / k;
            // Odd points lie on the outer radius, even ones on the inner radius, 2k + 1 points in
            // all, starting on the inner radius at angle 0. Example k = 5, p = 5, spike 120: radii
            // 238 and 118.
            const double radius = i % 2 == 1 ? outer : outer - symbol.spikeLength;
            points << QPoint(250 + roundHalfEven(std::cos(angle) * radius), 250 - roundHalfEven(radius * std::sin(angle)));
        }
        break;
    }
    case SymbolShape::Arrow: {
        const int b = symbol.arrowWidth;
        // The arrow points right: a shaft of half-width b about y = 250 from x = 40 to 290, a head
        // from y = 100 to 400 at x = 290 and the tip at (250 + arrowTip, 250).
        points << QPoint(40, 250 - b) << QPoint(40, 250 + b) << QPoint(290, 250 + b) << QPoint(290, 400)
               << QPoint(250 + symbol.arrowTip, 250) << QPoint(290, 100) << QPoint(290, 250 - b) << QPoint(40, 250 - b);
        break;
    }
    default: break;
    }
    return points;
}

SymbolPictures drawSymbol(const SymbolParameters& symbol)
{
    SymbolPictures pictures;
    pictures.colour = drawnCanvas(symbol, 0xffffffff, symbol.lineColour);
    // The same parameters put the mask outline on exactly the same pixels as the colour outline.
    pictures.mask = drawnCanvas(symbol, 0xff000000, kSymbolMaskOutline);
    if (symbol.shape != SymbolShape::Line && symbol.filled) {
        const QPoint middle(250, 250);
        floodFillToBorder(pictures.colour, middle, symbol.lineColour, symbol.fillColour);
        // The mask inside becomes 255 while its outline stays 254, so the inside is fully opaque.
        // If the centre pixel is outline-coloured, neither picture is filled.
        floodFillToBorder(pictures.mask, middle, kSymbolMaskOutline, 0xffffffff);
    }
    return pictures;
}

void floodFillToBorder(imaging::Picture& picture, QPoint start, QRgb border, QRgb fill)
{
    if (!picture.rect().contains(start) || picture.bitsPerPixel() != 24)
        return;
    const int w = picture.width();
    const int h = picture.height();
    // Bytes are compared and written in the stored pixel order blue, green, red.
    const uchar b[3] = {uchar(qBlue(border)), uchar(qGreen(border)), uchar(qRed(border))};
    const uchar f[3] = {uchar(qBlue(fill)), uchar(qGreen(fill)), uchar(qRed(fill))};
    auto pixel = [&](int x, int y) { return picture.scanLine(y) + 3 * x; };
    auto isBorder = [&](const uchar* p) { return p[0] == b[0] && p[1] == b[1] && p[2] == b[2]; };
    picture.detach();
    // seen marks each pixel on its first visit, border pixels included, so every pixel is tested
    // only once. Neighbours are pushed without bounds checks and dropped when popped.
    std::vector<uchar> seen(size_t(w) * h, 0);
    std::vector<QPoint> stack{start};
    while (!stack.empty()) {
        const QPoint at = stack.back();
        stack.pop_back();
        if (at.x() < 0 || at.y() < 0 || at.x() >= w || at.y() >= h)
            continue;
        uchar& visited = seen[size_t(at.y()) * w + at.x()];
        if (visited)
            continue;
        visited = 1;
        uchar* p = pixel(at.x(), at.y());
        if (isBorder(p))
            continue;
        p[0] = f[0];
        p[1] = f[1];
        p[2] = f[2];
        stack.push_back({at.x() + 1, at.y()});
        stack.push_back({at.x() - 1, at.y()});
        stack.push_back({at.x(), at.y() + 1});
        stack.push_back({at.x(), at.y() - 1});
    }
}

} // namespace fx
