// Paints the picture frames: each style in landscape and portrait, as 24-bit BMPs whose holes
// are exactly magenta (no soft edge, so nothing pink is left around the photo).
//
//   make_frames OUTPUT_FOLDER

#include "imaging/Codecs.h"
#include "imaging/Picture.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Paints every style in kFrames at each size in kShapes and writes each as folder/name_suffix.bmp,
// 33 files in all. For each pair, paintFrame lets the style's material function cover the whole
// canvas. It then rasterises the style's hole path into a separate grey mask without antialiasing
// and stamps pure magenta wherever that mask is set. Hole functions take the same full-canvas
// rectangle as the material, so borders scale with the shorter side: border(r, 0.09) on 1200 x 900
// is 81 pixels. The random textures use fixed seeds, so repeated runs give the same pictures.
constexpr double kPi = 3.14159265358979323846;
// Exact hole colour written by paintFrame; frame pixels that would match it are moved one step off
// it.
const QRgb kHole = qRgb(255, 0, 255);

// One frame style; name becomes the file-name prefix, and material and hole both receive the full
// canvas rectangle starting at 0,0.
struct Frame {
    const char* name;
    // Paints the frame material over the whole canvas.
    std::function<void(QPainter&, const QRectF&)> material;
    // The hole, in the canvas's coordinates.
    std::function<QPainterPath(const QRectF&)> hole;
};

// Shrinks r by d on all four sides; a negative d grows it, as bevel uses.
QRectF inset(const QRectF& r, double d)
{
    return r.adjusted(d, d, -d, -d);
}

// Border width as a share of the shorter side, so landscape and portrait of one style get the same
// border: 0.09 of 900 is 81 in both 1200 x 900 and 900 x 1200.
double border(const QRectF& r, double share)
{
    return std::min(r.width(), r.height()) * share;
}

QPainterPath rectangleHole(const QRectF& r, double share)
{
    QPainterPath path;
    path.addRect(inset(r, border(r, share)));
    return path;
}

// The corner radius is a share of the hole's own shorter side: for Abgerundet on 1200 x 900 the
// border is 72, the hole 756 high and the radius 0.18 of that, about 136.
QPainterPath roundedHole(const QRectF& r, double share, double radiusShare)
{
    QPainterPath path;
    const QRectF hole = inset(r, border(r, share));
    const double radius = std::min(hole.width(), hole.height()) * radiusShare;
    path.addRoundedRect(hole, radius, radius);
    return path;
}

QPainterPath ovalHole(const QRectF& r, double share)
{
    QPainterPath path;
    path.addEllipse(inset(r, border(r, share)));
    return path;
}

// Traces the parametric heart in 361 one-degree steps, the last repeating the first; x spans -16
// to 16, so dividing by 34 and scaling by size keeps it inside. y is subtracted because screen y
// grows downward. On 1200 x 900 size is 720: t = 0 gives the top notch at about (600, 380) and t =
// pi the tip at (600, 846), both moved down by the 0.05 size shift.
QPainterPath heartHole(const QRectF& r)
{
    const double size = std::min(r.width(), r.height()) * 0.8;
    const QPointF c = r.center();
    QPainterPath path;
    for (int i = 0; i <= 360; ++i) {
        const double t = i * kPi / 180.0;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        const QPointF p(c.x() + x / 34.0 * size, c.y() - y / 34.0 * size + size * 0.05);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Walks the four sides of a hole inset by 0.09 clockwise, pushing each point along the side's
// normal by up to depth, 0.025 of the shorter side. Each side stops one step short of its end, so
// the next side's first point joins it and closeSubpath closes the last. The generator is seeded
// per call, so the same seed always gives the same tear.
QPainterPath tornHole(const QRectF& r, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jag(-1.0, 1.0);
    const QRectF hole = inset(r, border(r, 0.09));
    const double depth = border(r, 0.025);
    QPainterPath path;
    const auto edge = [&](QPointF from, QPointF to, bool first) {
        // About one point every 9 pixels: the top of a 1200 x 900 hole is 1038 long, giving 115
        // points. The normal has the side's length, hence the division by length.
        const int steps = int(QLineF(from, to).length() / 9);
        const QPointF normal(-(to.y() - from.y()), to.x() - from.x());
        const double length = std::hypot(normal.x(), normal.y());
        for (int i = 0; i < steps; ++i) {
            const QPointF along = from + (to - from) * (double(i) / steps);
            const QPointF p = along + normal / length * (jag(random) * depth);
            if (first && i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
    };
    edge(hole.topLeft(), hole.topRight(), true);
    edge(hole.topRight(), hole.bottomRight(), false);
    edge(hole.bottomRight(), hole.bottomLeft(), false);
    edge(hole.bottomLeft(), hole.topLeft(), false);
    path.closeSubpath();
    return path;
}

// Colour a at both diagonal corners and b halfway, a band of sheen across the diagonal.
void gradientFill(QPainter& p, const QRectF& r, QColor a, QColor b)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, a);
    g.setColorAt(0.5, b);
    g.setColorAt(1, a);
    p.fillRect(r, g);
}

void wood(QPainter& p, const QRectF& r)
{
    gradientFill(p, r, QColor(120, 72, 36), QColor(160, 104, 58));
    // Fixed seed so the grain is the same on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> shift(-1.0, 1.0);
    // A grain line every 5 pixels down the canvas, sampled every 40 pixels across, bent by a sine
    // whose phase also shifts with the row, plus up to one pixel of noise.
    for (int i = 0; i < int(r.height()); i += 5) {
        p.setPen(QPen(QColor(90, 52, 24, 90), 1.5));
        QPainterPath grain;
        grain.moveTo(r.left(), i);
        for (int x = 0; x <= int(r.width()); x += 40)
            grain.lineTo(x, i + 3 * std::sin(x / 90.0 + i) + shift(random));
        p.drawPath(grain);
    }
}

// The dark pen, 0.012 of the shorter side wide, is centred 0.006 outside the hole, so it lies
// wholly on the frame and is not overwritten by magenta. A thin light line runs near the outer
// edge. share must match the hole's share, as Holz passes 0.09 to both.
void bevel(QPainter& p, const QRectF& r, double share, QColor light, QColor dark)
{
    const QRectF hole = inset(r, border(r, share));
    p.setPen(QPen(dark, border(r, 0.012)));
    p.drawRect(inset(hole, -border(r, 0.006)));
    p.setPen(QPen(light, border(r, 0.006)));
    p.drawRect(inset(r, border(r, 0.01)));
}

// Cream mat with a thin gold line at 0.1 of the shorter side, just outside the 0.13 hole its Frame
// entry uses, and a dark outer rim.
void passePartout(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(246, 240, 226));
    p.setPen(QPen(QColor(191, 160, 82), border(r, 0.004)));
    p.drawRect(inset(r, border(r, 0.1)));
    p.setPen(QPen(QColor(60, 40, 20), border(r, 0.02)));
    p.drawRect(inset(r, border(r, 0.01)));
}

// Beads run along the top and bottom, diamonds down the left and right, one every step of 0.05 of
// the shorter side, centred half a step in. On 900 pixels they are 45 apart at 22.5 in, well
// outside the 0.11 hole at 99.
void ornament(QPainter& p, const QRectF& r)
{
    gradientFill(p, r, QColor(170, 128, 40), QColor(240, 208, 120));
    const double step = border(r, 0.05);
    p.setPen(QPen(QColor(110, 76, 20), 2));
    p.setBrush(QColor(250, 226, 150));
    for (double x = r.left() + step / 2; x < r.right(); x += step) {
        for (const double y : {r.top() + step / 2, r.bottom() - step / 2}) {
            p.drawEllipse(QPointF(x, y), step / 4, step / 4);
        }
    }
    for (double y = r.top() + step / 2; y < r.bottom(); y += step) {
        for (const double x : {r.left() + step / 2, r.right() - step / 2}) {
            QPolygonF diamond;
            diamond << QPointF(x, y - step / 3) << QPointF(x + step / 3, y) << QPointF(x, y + step / 3)
                    << QPointF(x - step / 3, y);
            p.drawPolygon(diamond);
        }
    }
}

// Black strip with two rows of light sprockets along the long sides, wide choosing the direction.
// On 1200 x 900 band is 108 and the sprockets are 37.8 square, every 83.16 pixels, lying 32.4 to
// 70.2 in from each long edge and so clear of filmHole's 108 margin.
void filmStrip(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(18, 18, 18));
    const bool wide = r.width() >= r.height();
    const double band = border(r, 0.12);
    const double hole = band * 0.35;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 228));
    const double length = wide ? r.width() : r.height();
    for (double t = hole; t < length - hole; t += hole * 2.2) {
        for (const double across : {band * 0.3, (wide ? r.height() : r.width()) - band * 0.3 - hole}) {
            const QRectF sprocket = wide ? QRectF(t, across, hole, hole) : QRectF(across, t, hole, hole);
            p.drawRoundedRect(sprocket, hole * 0.2, hole * 0.2);
        }
    }
}

// Leaves a full band on the long sides, where the sprockets are, and only 0.4 band on the short
// ends.
QPainterPath filmHole(const QRectF& r)
{
    const bool wide = r.width() >= r.height();
    const double band = border(r, 0.12);
    QPainterPath path;
    path.addRect(wide ? r.adjusted(band * 0.4, band, -band * 0.4, -band) : r.adjusted(band, band * 0.4, -band, -band * 0.4));
    return path;
}

// Off-white with one grey speck per 400 square pixels, 2700 on 1200 x 900, placed on a 1001-step
// grid from a fixed seed.
void paper(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(250, 248, 240));
    std::mt19937 random(3);
    std::uniform_int_distribution<int> speck(0, 1000);
    for (int i = 0; i < int(r.width() * r.height() / 400); ++i) {
        p.setPen(QColor(225, 220, 205));
        p.drawPoint(QPointF(speck(random) / 1000.0 * r.width(), speck(random) / 1000.0 * r.height()));
    }
}

// Lighter at the centre and darker toward a radius of 0.7 of the longer side; on 1200 x 900 that
// is 840, and the corners, 750 away, stay inside it.
void velvet(QPainter& p, const QRectF& r, QColor colour)
{
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour.darker(160));
    p.fillRect(r, g);
}

void polaroid(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(252, 252, 248));
    p.setPen(QPen(QColor(210, 210, 205), 3));
    p.drawRect(inset(r, 2));
}

// Margins of 0.06 of the shorter side on three sides and 3.2 times that at the bottom: 54 and
// 172.8 pixels on 1200 x 900.
QPainterPath polaroidHole(const QRectF& r)
{
    const double side = border(r, 0.06);
    QPainterPath path;
    path.addRect(r.adjusted(side, side, -side, -side * 3.2));
    return path;
}

void stamp(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(40, 70, 120));
    const double edge = border(r, 0.05);
    p.fillRect(inset(r, edge * 0.4), QColor(245, 240, 225));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 120));
    const double dot = edge * 0.35;
    for (double x = r.left(); x <= r.right(); x += dot * 2.4) {
        p.drawEllipse(QPointF(x, r.top() + edge * 0.4), dot, dot);
        p.drawEllipse(QPointF(x, r.bottom() - edge * 0.4), dot, dot);
    }
    for (double y = r.top(); y <= r.bottom(); y += dot * 2.4) {
        p.drawEllipse(QPointF(r.left() + edge * 0.4, y), dot, dot);
        p.drawEllipse(QPointF(r.right() - edge * 0.4, y), dot, dot);
    }
}

// Names become file prefixes, so each must stay unique or a later style overwrites an earlier one.
// Papier seeds its tear with the canvas width, so the 1200, 900 and 1000 wide shapes each get
// their own tear.
const Frame kFrames[] = {
    {"Holz", [](QPainter& p, const QRectF& r) { wood(p, r); bevel(p, r, 0.09, QColor(200, 150, 100), QColor(60, 34, 14)); },
     [](const QRectF& r) { return rectangleHole(r, 0.09); }},
    {"Passepartout", passePartout, [](const QRectF& r) { return rectangleHole(r, 0.13); }},
    {"Ornament", ornament, [](const QRectF& r) { return roundedHole(r, 0.11, 0.08); }},
    {"Filmstreifen", filmStrip, filmHole},
    {"Papier", paper, [](const QRectF& r) { return tornHole(r, unsigned(r.width())); }},
    {"Abgerundet", [](QPainter& p, const QRectF& r) { velvet(p, r, QColor(30, 50, 110)); },
     [](const QRectF& r) { return roundedHole(r, 0.08, 0.18); }},
    {"Oval", [](QPainter& p, const QRectF& r) { velvet(p, r, QColor(30, 90, 50)); },
     [](const QRectF& r) { return ovalHole(r, 0.07); }},
    {"Herz", [](QPainter& p, const QRectF& r) { velvet(p, r, QColor(190, 40, 80)); }, heartHole},
    {"Sofortbild", polaroid, polaroidHole},
    {"Briefmarke", stamp, [](const QRectF& r) { return rectangleHole(r, 0.1); }},
    {"Schmal", [](QPainter& p, const QRectF& r) { p.fillRect(r, QColor(25, 25, 25)); },
     [](const QRectF& r) { return rectangleHole(r, 0.03); }},
};

struct Shape {
    const char* suffix;
    QSize size;
};

// Each style is painted at these three sizes; suffix ends the file name.
const Shape kShapes[] = {{"quer", {1200, 900}}, {"hoch", {900, 1200}}, {"quadrat", {1000, 1000}}};

imaging::Picture paintFrame(const Frame& frame, QSize size)
{
    const QRectF area(QPointF(0, 0), QSizeF(size));
    QImage canvas(size, QImage::Format_RGB32);
    // White first, so any area the material leaves unpainted shows white rather than uninitialised
    // pixels.
    canvas.fill(Qt::white);
    {
        // The painter is scoped so it finishes before the pixels are read back.
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        frame.material(p, area);
    }
    // The hole is punched without antialiasing: every pixel is either photo or frame.
    QImage hole(size, QImage::Format_Grayscale8);
    hole.fill(0);
    {
        QPainter p(&hole);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(frame.hole(area), Qt::white);
    }
    // Merges the mask into the canvas row by row. RGB32 pixels read back with alpha 0xff, hence
    // the alpha bits in the comparison. A frame pixel matching the hole colour exactly becomes red
    // 254 instead, so only hole pixels carry it.
    for (int y = 0; y < size.height(); ++y) {
        const uchar* inHole = hole.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (inHole[x])
                row[x] = kHole;
            else if (row[x] == (kHole | 0xff000000u))
                row[x] = qRgb(254, 0, 255); // frame paint never opens a hole by chance
        }
    }
    return imaging::Picture::fromImage(canvas, 24);
}

} // namespace

// Exits 2 on wrong arguments and 1 if the folder cannot be created.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_frames OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_frames: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const Frame& frame : kFrames) {
        for (const Shape& shape : kShapes) {
            const QString name = QStringLiteral("%1/%2_%3.bmp").arg(folder, QLatin1String(frame.name), QLatin1String(shape.suffix));
            imaging::savePicture(paintFrame(frame, shape.size), name, imaging::SaveBmp, 24, 4);
        }
    }
    return 0;
}
