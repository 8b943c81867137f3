// Paints the effect masks: shapes in white on black, hard or softened, as grey JPEGs of 600 x 450
// with thumbnails 78 pixels wide (stem.jpg, stem-thumb.jpg).
//
//   make_masks OUTPUT_FOLDER

#include "imaging/Codecs.h"
#include "imaging/Picture.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

// Builds each mask in masks() by letting its shape paint white on a black 600 x 450 canvas with
// antialiasing. The canvas is then converted to 8-bit grey, blurred by the mask's softness, and
// saved as stem.jpg plus a 78 x 58 stem-thumb.jpg. Shapes receive the whole canvas rectangle and
// choose their own margins through inset. Softened masks turn the hard white edge into a grey
// ramp, while a softness of 0 leaves the antialiased edge as painted. Random edges use fixed
// seeds, so each run writes the same files.
constexpr int kWidth = 600;
constexpr int kHeight = 450;
constexpr int kThumbWidth = 78;
constexpr double kPi = 3.14159265358979323846;

// A shape's white area; `r` is the whole mask.
using Shape = std::function<void(QPainter&, const QRectF& r)>;

struct Mask {
    const char* stem;
    Shape shape;
    int softness; // box-blur radius, three passes
};

QPainterPath ellipse(const QRectF& r)
{
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

// Two cubic curves run from the bottom centre up to a notch 0.28 of the height below the top and
// back down. Their control points lie just outside r, swelling the lobes toward its sides and top.
// fillPath closes the path.
QPainterPath heart(const QRectF& r)
{
    QPainterPath path;
    const double w = r.width();
    const double h = r.height();
    const QPointF top(r.center().x(), r.top() + h * 0.28);
    path.moveTo(r.center().x(), r.bottom());
    path.cubicTo(r.left() - w * 0.05, r.top() + h * 0.55, r.left() + w * 0.05, r.top() - h * 0.1, top.x(), top.y());
    path.cubicTo(r.right() - w * 0.05, r.top() - h * 0.1, r.right() + w * 0.05, r.top() + h * 0.55, r.center().x(),
                 r.bottom());
    return path;
}

// Alternates outer and inner points every pi / spikes, starting straight up at -pi / 2 because y
// grows downward; the last of the 2 * spikes + 1 points repeats the first. inner is a share of the
// outer radius, and x and y scale separately, so on 600 x 450 the star is wider than tall.
QPainterPath star(const QRectF& r, int spikes, double inner)
{
    QPainterPath path;
    const QPointF c = r.center();
    for (int i = 0; i <= 2 * spikes; ++i) {
        const double angle = -kPi / 2 + i * kPi / spikes;
        const double rx = (i % 2 ? inner : 1.0) * r.width() / 2;
        const double ry = (i % 2 ? inner : 1.0) * r.height() / 2;
        const QPointF p(c.x() + rx * std::cos(angle), c.y() + ry * std::sin(angle));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    return path;
}

// Places corners + 1 points on the ellipse inscribed in r, the last repeating the first. turn 0
// puts a corner at the right, so 4 corners give a diamond and 6 a hexagon with flat top and
// bottom.
QPainterPath polygon(const QRectF& r, int corners, double turn)
{
    QPainterPath path;
    const QPointF c = r.center();
    for (int i = 0; i <= corners; ++i) {
        const double angle = turn + i * 2 * kPi / corners;
        const QPointF p(c.x() + r.width() / 2 * std::cos(angle), c.y() + r.height() / 2 * std::sin(angle));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    return path;
}

// A rectangle whose edges wander by up to `depth` pixels in steps of `step`: torn paper.
QPainterPath tornRectangle(const QRectF& r, double depth, double step, unsigned seed)
{
    // Fixed seed makes the tear repeatable; the four loops go clockwise, each point displaced
    // across its own side only.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> wander(-depth, depth);
    QPainterPath path;
    path.moveTo(r.topLeft());
    for (double x = r.left(); x < r.right(); x += step)
        path.lineTo(x, r.top() + wander(random));
    for (double y = r.top(); y < r.bottom(); y += step)
        path.lineTo(r.right() + wander(random), y);
    for (double x = r.right(); x > r.left(); x -= step)
        path.lineTo(x, r.bottom() + wander(random));
    for (double y = r.bottom(); y > r.top(); y -= step)
        path.lineTo(r.left() + wander(random), y);
    path.closeSubpath();
    return path;
}

// Wide brush strokes across the middle, their ends frayed.
void brushed(QPainter& p, const QRectF& r, unsigned seed, bool vertical)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-1, 1);
    const int strokes = 9;
    const double across = (vertical ? r.width() : r.height()) * 0.8;
    for (int i = 0; i < strokes; ++i) {
        // Stroke centres spread over the middle 80%. On the horizontal 450-pixel height that is
        // 360 across, with strokes at 45 + 40 * (i + 0.5), from 65 to 385. Each pen is 60 wide,
        // 1.5 times the spacing, so neighbours overlap and leave no black gap.
        const double at = (vertical ? r.width() : r.height()) * 0.1 + across * (i + 0.5) / strokes;
        // Ends start between 6% and 11% of the length and stop between 89% and 94%, so the round
        // caps end at ragged points.
        const double start = (vertical ? r.height() : r.width()) * (0.06 + 0.05 * std::abs(jitter(random)));
        const double end = (vertical ? r.height() : r.width()) * (0.94 - 0.05 * std::abs(jitter(random)));
        QPen pen(Qt::white, across / strokes * 1.5, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        if (vertical)
            p.drawLine(QPointF(at + 6 * jitter(random), start), QPointF(at + 6 * jitter(random), end));
        else
            p.drawLine(QPointF(start, at + 6 * jitter(random)), QPointF(end, at + 6 * jitter(random)));
    }
    // Restores the NoPen that paint() set before calling the shape.
    p.setPen(Qt::NoPen);
}

void fill(QPainter& p, const QPainterPath& path)
{
    p.fillPath(path, Qt::white);
}

// White picture inset 4% at the sides and 16% top and bottom, with square sprocket holes 0.06 of
// the height in two rows. On 600 x 450 the holes are 27 pixels, 59.4 apart, at 18.9 below the top
// and 45.9 above the bottom, outside the picture's 72-pixel bands.
void film(QPainter& p, const QRectF& r)
{
    const QRectF picture = r.adjusted(r.width() * 0.04, r.height() * 0.16, -r.width() * 0.04, -r.height() * 0.16);
    p.fillRect(picture, Qt::white);
    // The sprocket holes along the black border.
    const double hole = r.height() * 0.06;
    for (double x = r.left() + hole; x + hole < r.right(); x += hole * 2.2) {
        p.fillRect(QRectF(x, r.top() + hole * 0.7, hole, hole), Qt::white);
        p.fillRect(QRectF(x, r.bottom() - hole * 1.7, hole, hole), Qt::white);
    }
}

QPainterPath puzzle(const QRectF& r)
{
    // A square piece with a knob out on the right and top, a dent in on the left and bottom.
    const double s = std::min(r.width(), r.height()) * 0.6;
    const QRectF body(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    // Knobs and dents are circles of radius 0.2 s, centred 0.6 k beyond or inside the body edge:
    // on a 450 height, s is 270, k 54 and the offset 32.4.
    const double k = s * 0.2;
    QPainterPath piece;
    // WindingFill makes the overlapping rectangle and knobs add up instead of cancelling as the
    // odd-even rule would; simplified merges them into one outline before the dents are cut.
    piece.setFillRule(Qt::WindingFill);
    piece.addRect(body);
    piece.addEllipse(QPointF(body.right() + k * 0.6, body.center().y()), k, k);
    piece.addEllipse(QPointF(body.center().x(), body.top() - k * 0.6), k, k);
    piece = piece.simplified();
    QPainterPath dents;
    dents.setFillRule(Qt::WindingFill);
    dents.addEllipse(QPointF(body.left() + k * 0.6, body.center().y()), k, k);
    dents.addEllipse(QPointF(body.center().x(), body.bottom() - k * 0.6), k, k);
    return piece.subtracted(dents);
}

// A central ellipse with radii of 0.3 width and 0.25 height, plus nine puffs centred on its rim
// every 40 degrees, merged by WindingFill and simplified into one outline.
QPainterPath cloud(const QRectF& r)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QPointF c = r.center();
    const double rx = r.width() * 0.3;
    const double ry = r.height() * 0.25;
    path.addEllipse(c, rx, ry);
    for (int i = 0; i < 9; ++i) {
        const double angle = i * 2 * kPi / 9;
        path.addEllipse(QPointF(c.x() + rx * std::cos(angle), c.y() + ry * std::sin(angle)), rx * 0.45, ry * 0.55);
    }
    return path.simplified();
}

// Circles of radius bump are centred on each side every 2 * bump, so neighbours touch and half of
// each bulges out like a stamp's edge.
QPainterPath scalloped(const QRectF& r, double bump)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(r);
    for (double x = r.left(); x <= r.right(); x += bump * 2) {
        path.addEllipse(QPointF(x, r.top()), bump, bump);
        path.addEllipse(QPointF(x, r.bottom()), bump, bump);
    }
    for (double y = r.top(); y <= r.bottom(); y += bump * 2) {
        path.addEllipse(QPointF(r.left(), y), bump, bump);
        path.addEllipse(QPointF(r.right(), y), bump, bump);
    }
    return path.simplified();
}

// White at from and black at to; before from the fill stays white and past to it stays black
// because the gradient pads. fade-left is therefore white up to 45% of the width.
void gradient(QPainter& p, const QRectF& r, QPointF from, QPointF to)
{
    QLinearGradient fade(from, to);
    fade.setColorAt(0, Qt::white);
    fade.setColorAt(1, Qt::black);
    p.fillRect(r, fade);
}

// Takes a share of the shorter side, not a distance: 0.06 on 600 x 450 is 27 pixels all round.
QRectF inset(const QRectF& r, double share)
{
    const double d = std::min(r.width(), r.height()) * share;
    return r.adjusted(d, d, -d, -d);
}

// Built once on first call and kept for the program's life; stem names the output files, so each
// must be unique.
const std::vector<Mask>& masks()
{
    static const std::vector<Mask> all = {
        {"oval", [](QPainter& p, const QRectF& r) { fill(p, ellipse(inset(r, 0.06))); }, 0},
        {"oval-soft", [](QPainter& p, const QRectF& r) { fill(p, ellipse(inset(r, 0.1))); }, 12},
        {"oval-very-soft", [](QPainter& p, const QRectF& r) { fill(p, ellipse(inset(r, 0.16))); }, 30},
        {"circle-soft", [](QPainter& p, const QRectF& r) {
             const double d = r.height() * 0.8;
             fill(p, ellipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d)));
         }, 14},
        {"vignette", [](QPainter& p, const QRectF& r) { p.fillRect(inset(r, 0.12), Qt::white); }, 20},
        {"vignette-wide", [](QPainter& p, const QRectF& r) { p.fillRect(inset(r, 0.2), Qt::white); }, 40},
        {"rounded", [](QPainter& p, const QRectF& r) {
             QPainterPath path;
             // Corner radii are in pixels, sized for the fixed 600 x 450 canvas.
             path.addRoundedRect(inset(r, 0.06), 60, 60);
             fill(p, path);
         }, 0},
        {"rounded-soft", [](QPainter& p, const QRectF& r) {
             QPainterPath path;
             path.addRoundedRect(inset(r, 0.1), 80, 80);
             fill(p, path);
         }, 10},
        {"torn-edge", [](QPainter& p, const QRectF& r) { fill(p, tornRectangle(inset(r, 0.07), 9, 7, 11)); }, 0},
        {"torn-edge-rough", [](QPainter& p, const QRectF& r) { fill(p, tornRectangle(inset(r, 0.1), 18, 12, 23)); }, 1},
        {"brushed", [](QPainter& p, const QRectF& r) { brushed(p, r, 5, false); }, 2},
        {"brushed-upright", [](QPainter& p, const QRectF& r) { brushed(p, r, 9, true); }, 2},
        {"heart", [](QPainter& p, const QRectF& r) { fill(p, heart(inset(r, 0.06))); }, 0},
        {"heart-soft", [](QPainter& p, const QRectF& r) { fill(p, heart(inset(r, 0.1))); }, 10},
        {"star", [](QPainter& p, const QRectF& r) { fill(p, star(inset(r, 0.03), 5, 0.45)); }, 0},
        {"star-soft", [](QPainter& p, const QRectF& r) { fill(p, star(inset(r, 0.06), 5, 0.5)); }, 8},
        {"star-eight", [](QPainter& p, const QRectF& r) { fill(p, star(inset(r, 0.03), 8, 0.6)); }, 0},
        {"film", [](QPainter& p, const QRectF& r) { film(p, r); }, 0},
        {"puzzle", [](QPainter& p, const QRectF& r) { fill(p, puzzle(r)); }, 0},
        {"diamond", [](QPainter& p, const QRectF& r) { fill(p, polygon(inset(r, 0.03), 4, 0)); }, 3},
        {"hexagon", [](QPainter& p, const QRectF& r) { fill(p, polygon(inset(r, 0.04), 6, 0)); }, 0},
        {"cloud", [](QPainter& p, const QRectF& r) { fill(p, cloud(r)); }, 6},
        {"stamp", [](QPainter& p, const QRectF& r) { fill(p, scalloped(inset(r, 0.08), 10)); }, 0},
        {"fade-left", [](QPainter& p, const QRectF& r) {
             gradient(p, r, QPointF(r.width() * 0.45, 0), QPointF(r.width(), 0));
         }, 0},
        {"fade-bottom", [](QPainter& p, const QRectF& r) {
             gradient(p, r, QPointF(0, r.height() * 0.4), QPointF(0, r.height()));
         }, 0},
        {"window", [](QPainter& p, const QRectF& r) {
             const QRectF inner = inset(r, 0.08);
             const double bar = 10;
             p.fillRect(inner, Qt::white);
             // The bars are painted black after the white pane, cutting it into four panes 10
             // pixels apart.
             p.fillRect(QRectF(inner.center().x() - bar / 2, inner.top(), bar, inner.height()), Qt::black);
             p.fillRect(QRectF(inner.left(), inner.center().y() - bar / 2, inner.width(), bar), Qt::black);
         }, 1},
    };
    return all;
}

// Three passes of a box blur of the given radius: close to a Gaussian.
void soften(QImage& grey, int radius)
{
    if (radius <= 0)
        return;
    const int w = grey.width();
    const int h = grey.height();
    std::vector<int> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            uchar* row = grey.scanLine(y);
            // Copies the row first so the sums read unblurred values, not those already written in
            // this pass.
            line.assign(row, row + w);
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += line[std::clamp(x + k, 0, w - 1)];
                row[x] = uchar(sum / (2 * radius + 1));
            }
        }
        // Then the columns, through the same buffer resized to the height.
        for (int x = 0; x < w; ++x) {
            line.resize(h);
            for (int y = 0; y < h; ++y)
                line[y] = grey.scanLine(y)[x];
            for (int y = 0; y < h; ++y) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += line[std::clamp(y + k, 0, h - 1)];
                grey.scanLine(y)[x] = uchar(sum / (2 * radius + 1));
            }
        }
    }
}

imaging::Picture paint(const Mask& mask)
{
    QImage canvas(kWidth, kHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    mask.shape(painter, QRectF(0, 0, kWidth, kHeight));
    // Ends painting before the canvas is converted; the blur works on the one-channel grey copy,
    // which goes back to RGB32 for the picture.
    painter.end();
    QImage grey = canvas.convertToFormat(QImage::Format_Grayscale8);
    soften(grey, mask.softness);
    return imaging::Picture::fromImage(grey.convertToFormat(QImage::Format_RGB32), 24);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_masks OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_masks: cannot create %s\n", argv[1]);
        return 1;
    }
    // 78 * 450 / 600 is 58.5; nearbyint in the default round-to-even mode gives 58.
    const int thumbHeight = int(std::nearbyint(double(kThumbWidth) * kHeight / kWidth));
    for (const Mask& mask : masks()) {
        const imaging::Picture picture = paint(mask);
        const QString stem = folder + QLatin1Char('/') + QLatin1String(mask.stem);
        imaging::savePicture(picture, stem + QStringLiteral(".jpg"), imaging::SaveJpeg, 24, 2);
        // The thumbnail is scaled from the softened picture and squeezed to exactly 78 x 58,
        // ignoring aspect.
        const imaging::Picture thumb = imaging::Picture::fromImage(
            picture.image().scaled(kThumbWidth, thumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 24);
        imaging::savePicture(thumb, stem + QStringLiteral("-thumb.jpg"), imaging::SaveJpeg, 24, 2);
    }
    return 0;
}
