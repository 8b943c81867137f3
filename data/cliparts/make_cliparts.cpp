// Paints the clip-art gallery: simple motifs in subfolders (hearts, stars, flowers, balloons,
// speech bubbles, arrows, party, holidays, animals). Each motif is painted once on a transparent
// canvas; the colour file is that canvas over white, the mask its opacity in grey.
//
//   make_cliparts OUTPUT_FOLDER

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

// Side in pixels of the square canvas. All motif coordinates below assume a 0 to 400 space.
constexpr int kSide = 400;
// Thumbnail width in pixels; main derives the thumbnail height from it.
constexpr int kThumbWidth = 78;
constexpr double kPi = 3.14159265358979323846;

using Paint = std::function<void(QPainter&)>;

// One gallery entry. stem becomes the base of three files in folder: stem.jpg, stem-mask.jpg and
// stem-thumb.jpg.
struct Clipart {
    QString folder;
    QString stem;
    Paint paint;
};

// Two cubic curves run from the bottom tip to a notch on the centre line at 28 % of the height,
// first the left lobe and then the mirrored right lobe. The control points lie 5 % outside the
// sides and 10 % above the top, so the lobes bulge slightly past r.
QPainterPath heartPath(QRectF r)
{
    QPainterPath path;
    const double w = r.width();
    const double h = r.height();
    path.moveTo(r.center().x(), r.bottom());
    path.cubicTo(r.left() - w * 0.05, r.top() + h * 0.55, r.left() + w * 0.05, r.top() - h * 0.1, r.center().x(),
                 r.top() + h * 0.28);
    path.cubicTo(r.right() - w * 0.05, r.top() - h * 0.1, r.right() + w * 0.05, r.top() + h * 0.55, r.center().x(),
                 r.bottom());
    return path;
}

// The points alternate between outer and inner radius, starting at the top (-π/2 plus turn) and
// stepping π/spikes. With 5 spikes that is 36° per step over i = 0..10. The last point repeats the
// first before closeSubpath.
QPainterPath starPath(QPointF c, double outer, double inner, int spikes, double turn = 0)
{
    QPainterPath path;
    for (int i = 0; i <= 2 * spikes; ++i) {
        const double angle = -kPi / 2 + turn + i * kPi / spikes;
        const double radius = i % 2 ? inner : outer;
        const QPointF p(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Round caps and joins keep the thick outline from forming spikes at sharp corners. The pen and
// brush stay set on the painter, so later calls that draw without their own setPen or setBrush use
// them.
void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, QColor line = QColor(40, 40, 40), double width = 6)
{
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// The path form lets circles go through outlined and united like any other shape.
QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// ---- the motifs -------------------------------------------------------------------------

Paint heart(QColor colour, int style)
{
    // style 0 is a plain heart, 1 a pair (a lighter heart upper left behind a darker one lower
    // right), 2 a gradient heart with a white highlight, and any other value an unfilled 28-pixel
    // outline.
    return [=](QPainter& p) {
        const QPainterPath big = heartPath(QRectF(40, 50, 320, 310));
        switch (style) {
        case 0: outlined(p, big, colour); break;
        case 1: {
            outlined(p, heartPath(QRectF(20, 40, 230, 220)), colour.lighter(130));
            outlined(p, heartPath(QRectF(150, 140, 230, 220)), colour);
            break;
        }
        case 2: {
            // The gradient centre sits up and to the left, and its 260-pixel radius reaches across
            // the whole heart, so the shading runs from light upper left to dark lower right.
            QRadialGradient shine(QPointF(150, 150), 260);
            shine.setColorAt(0, colour.lighter(170));
            shine.setColorAt(1, colour.darker(120));
            outlined(p, big, QBrush(shine), colour.darker(150));
            p.setPen(Qt::NoPen);
            // The highlight is semi-transparent white with alpha 200, so the gradient shows
            // faintly through it.
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(QRectF(110, 110, 60, 40));
            break;
        }
        default: {
            p.setPen(QPen(colour, 28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(heartPath(QRectF(60, 70, 280, 270)));
            break;
        }
        }
    };
}

Paint star(QColor colour, int spikes, double innerShare, bool tail)
{
    return [=](QPainter& p) {
        // The tail is drawn first so the star covers its upper end. Its gradient runs from fully
        // transparent at the lower left to full colour near the star.
        if (tail) {
            QLinearGradient fade(QPointF(40, 360), QPointF(220, 180));
            fade.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 0));
            fade.setColorAt(1, colour);
            p.setPen(QPen(QBrush(fade), 50, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(40, 360), QPointF(230, 170));
        }
        // With a tail the star moves to the upper right and shrinks from radius 180 to 130. The
        // inner radius is the outer times innerShare: 180 * 0.42 = 75.6 for the five-pointed
        // stars.
        outlined(p, starPath(QPointF(tail ? 250 : 200, tail ? 150 : 210), tail ? 130 : 180,
                             (tail ? 130 : 180) * innerShare, spikes),
                 colour, colour.darker(160));
    };
}

Paint flower(QColor petals, QColor heart, int count, double length)
{
    return [=](QPainter& p) {
        // The stem and leaf are painted first, then the petals over them, then the centre disc
        // over the petals' inner ends.
        p.setPen(QPen(QColor(40, 130, 40), 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(200, 230), QPointF(200, 390));
        outlined(p, [] {
            QPainterPath leaf;
            leaf.moveTo(200, 330);
            leaf.quadTo(270, 270, 320, 310);
            leaf.quadTo(270, 360, 200, 330);
            return leaf;
        }(), QColor(60, 170, 60), QColor(30, 90, 30), 3);
        // Each petal ellipse spans y from -length to 0, so it grows upward from the flower centre
        // before the rotation. count 12 gives a 30° step between petals.
        for (int i = 0; i < count; ++i) {
            // save and restore put back the untransformed painter for every petal, so the
            // translate and rotate do not add up from petal to petal.
            p.save();
            p.translate(200, 170);
            p.rotate(i * 360.0 / count);
            outlined(p, [&] {
                QPainterPath petal;
                petal.addEllipse(QRectF(-32, -length, 64, length));
                return petal;
            }(), petals, petals.darker(150), 3);
            p.restore();
        }
        outlined(p, circle(QPointF(200, 170), 38), heart, heart.darker(150), 3);
    };
}

Paint balloon(QColor colour, int count)
{
    return [=](QPainter& p) {
        const QPointF tops[] = {{200, 150}, {130, 170}, {270, 165}};
        // The loop runs backwards so balloon 0, in the colour passed in, is painted last and lies
        // on top. A single balloon sits centred and larger, and several take the first count
        // entries of tops.
        for (int i = count - 1; i >= 0; --i) {
            const QPointF c = count == 1 ? QPointF(200, 150) : tops[i];
            const double rx = count == 1 ? 115 : 80;
            const double ry = count == 1 ? 135 : 95;
            QColor tint = colour;
            // Later balloons keep saturation and value but turn the hue 110° per index. A hue of
            // 356 becomes (356 + 110) % 360 = 106 for the second balloon.
            if (i > 0)
                tint.setHsv((colour.hue() + 110 * i) % 360, colour.saturation(), colour.value());
            p.setPen(QPen(QColor(90, 90, 90), 3));
            // Each string starts 12 pixels under its balloon, at the knot's bottom, and all
            // strings meet at one point near the bottom edge.
            p.drawLine(QPointF(c.x(), c.y() + ry + 12), QPointF(200, 392));
            // The highlight centre is offset up and left by 35 % of the radii, which lights the
            // balloon from the upper left.
            QRadialGradient shine(c - QPointF(rx * 0.35, ry * 0.35), rx * 1.6);
            shine.setColorAt(0, tint.lighter(160));
            shine.setColorAt(1, tint.darker(115));
            p.setPen(QPen(tint.darker(160), 3));
            p.setBrush(shine);
            p.drawEllipse(c, rx, ry);
            QPainterPath knot;
            knot.moveTo(c.x(), c.y() + ry);
            knot.lineTo(c.x() - 10, c.y() + ry + 14);
            knot.lineTo(c.x() + 10, c.y() + ry + 14);
            knot.closeSubpath();
            p.setBrush(tint.darker(120));
            p.drawPath(knot);
        }
    };
}

Paint bubble(QColor fill, int kind)
{
    return [=](QPainter& p) {
        QPainterPath shape;
        // Winding fill makes the overlapping ellipses of the thought cloud fill solidly instead of
        // cancelling where they overlap.
        shape.setFillRule(Qt::WindingFill);
        switch (kind) {
        case 0: shape.addRoundedRect(QRectF(20, 40, 360, 230), 50, 50); break;
        case 1: shape.addEllipse(QRectF(20, 30, 360, 250)); break;
        case 2: shape.addRect(QRectF(20, 40, 360, 230)); break;
        // Any kind above 2 paints the thought bubble: eight ellipses on a ring 130 by 80 around
        // the centre plus a central ellipse. simplified merges them into one outline, and two
        // shrinking circles trail to the lower left. It returns before the pointed tail.
        default: {
            // A thought: a cloud and little circles.
            for (int i = 0; i < 8; ++i) {
                const double a = i * 2 * kPi / 8;
                shape.addEllipse(QPointF(200 + 130 * std::cos(a), 150 + 80 * std::sin(a)), 70, 60);
            }
            shape.addEllipse(QPointF(200, 150), 140, 90);
            shape = shape.simplified();
            outlined(p, shape, fill);
            outlined(p, circle(QPointF(110, 300), 22), fill);
            outlined(p, circle(QPointF(80, 350), 14), fill);
            return;
        }
        }
        // The pointed tail is united with the bubble so the outline runs once around both, with no
        // line where the tail joins the body.
        QPainterPath tail;
        tail.moveTo(110, 250);
        tail.lineTo(70, 380);
        tail.lineTo(190, 255);
        tail.closeSubpath();
        outlined(p, shape.united(tail), fill);
    };
}

Paint arrow(QColor colour, double degrees, bool curved)
{
    return [=](QPainter& p) {
        // The arrow is built pointing right around the canvas centre. Qt's y axis points down, so
        // 90° turns it downward and 180° leftward, matching the name order in cliparts. The
        // transform stays on the painter, and main makes a new painter for every motif.
        p.translate(200, 200);
        p.rotate(degrees);
        if (curved) {
            // Flat caps end the thick arc square, so its end sits flush under the arrowhead.
            p.setPen(QPen(colour, 44, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            // Angles are in sixteenths of a degree. The arc starts at 200° and runs 200°
            // clockwise, ending at 0°, which is the point (140, 20) of the circle centred at (0,
            // 20) with radius 140.
            p.drawArc(QRectF(-140, -120, 280, 280), 200 * 16, -200 * 16);
            QPainterPath head;
            // The head is a downward triangle around x = 150 at the arc's right end, so the curved
            // arrow points down.
            head.moveTo(110, 20);
            head.lineTo(190, 20);
            head.lineTo(150, 100);
            head.closeSubpath();
            outlined(p, head, colour, colour.darker(150), 3);
            return;
        }
        QPainterPath shape;
        // The straight arrow is a 90-pixel shaft from x = -170 to 40 and a 220-pixel-tall head
        // whose tip is at x = 180.
        shape.moveTo(-170, -45);
        shape.lineTo(40, -45);
        shape.lineTo(40, -110);
        shape.lineTo(180, 0);
        shape.lineTo(40, 110);
        shape.lineTo(40, 45);
        shape.lineTo(-170, 45);
        shape.closeSubpath();
        outlined(p, shape, colour, colour.darker(160));
    };
}

Paint party(int motif)
{
    return [=](QPainter& p) {
        // Motifs 0 to 6 are numbered cases, and any other value paints the firework.
        switch (motif) {
        case 0: { // gift
            outlined(p, [] { QPainterPath b; b.addRect(60, 170, 280, 210); return b; }(), QColor(220, 40, 60));
            outlined(p, [] { QPainterPath b; b.addRect(40, 120, 320, 60); return b; }(), QColor(240, 60, 80));
            // The ribbon is filled without an outline over both box parts, and the two bow circles
            // are outlined above the lid.
            p.fillRect(QRectF(180, 120, 40, 260), QColor(250, 210, 40));
            outlined(p, circle(QPointF(160, 90), 40), QColor(250, 210, 40));
            outlined(p, circle(QPointF(240, 90), 40), QColor(250, 210, 40));
            break;
        }
        case 1: { // party hat
            QPainterPath hat;
            hat.moveTo(200, 30);
            hat.lineTo(330, 360);
            hat.lineTo(70, 360);
            hat.closeSubpath();
            outlined(p, hat, QColor(60, 120, 230));
            p.setPen(QPen(QColor(250, 220, 50), 16));
            p.drawLine(QPointF(150, 160), QPointF(250, 160));
            p.drawLine(QPointF(110, 260), QPointF(290, 260));
            outlined(p, circle(QPointF(200, 30), 28), QColor(240, 70, 90));
            break;
        }
        case 2: { // confetti
            // A fixed seed gives the same confetti on every run. The same 30..370 distribution
            // supplies each piece's x, y and rotation in degrees.
            std::mt19937 random(7);
            std::uniform_real_distribution<double> at(30, 370);
            const QColor colours[] = {QColor(230, 50, 60), QColor(40, 150, 230), QColor(250, 200, 30),
                                      QColor(60, 190, 90), QColor(180, 80, 210)};
            for (int i = 0; i < 60; ++i) {
                p.save();
                p.translate(at(random), at(random));
                p.rotate(at(random));
                // Sixty pieces cycle through the five colours, twelve of each.
                p.fillRect(QRectF(-12, -6, 24, 12), colours[i % 5]);
                p.restore();
            }
            break;
        }
        case 3: { // cake
            outlined(p, [] { QPainterPath b; b.addRoundedRect(60, 200, 280, 170, 20, 20); return b; }(),
                     QColor(240, 190, 140));
            outlined(p, [] { QPainterPath b; b.addRoundedRect(60, 200, 280, 50, 20, 20); return b; }(),
                     QColor(250, 140, 180));
            for (int x : {130, 200, 270}) {
                // The three candles stand on the icing, each with an outlined flame ellipse just
                // above it.
                p.fillRect(QRectF(x - 8, 120, 16, 80), QColor(90, 160, 230));
                outlined(p, [x] { QPainterPath f; f.addEllipse(QPointF(x, 100), 12, 22); return f; }(),
                         QColor(255, 190, 40), QColor(230, 100, 20), 3);
            }
            break;
        }
        case 4: { // glass of bubbly
            QPainterPath glass;
            glass.moveTo(120, 40);
            glass.lineTo(280, 40);
            glass.quadTo(280, 230, 210, 240);
            glass.lineTo(210, 340);
            glass.lineTo(270, 370);
            glass.lineTo(130, 370);
            glass.lineTo(190, 340);
            glass.lineTo(190, 240);
            glass.quadTo(120, 230, 120, 40);
            // The glass fill has alpha 230, so the mask shows grey 230 there instead of white. In
            // the colour file the white background tints it slightly.
            outlined(p, glass, QColor(250, 230, 150, 230), QColor(120, 120, 120), 4);
            for (int i = 0; i < 6; ++i)
                outlined(p, circle(QPointF(170 + 12 * i, 200 - 25 * i), 7), QColor(255, 255, 255), QColor(180, 160, 60), 2);
            break;
        }
        case 5: { // crown
            QPainterPath crown;
            crown.moveTo(50, 330);
            crown.lineTo(40, 120);
            crown.lineTo(130, 220);
            crown.lineTo(200, 80);
            crown.lineTo(270, 220);
            crown.lineTo(360, 120);
            crown.lineTo(350, 330);
            crown.closeSubpath();
            outlined(p, crown, QColor(250, 200, 30), QColor(170, 120, 10));
            for (int x : {120, 200, 280})
                outlined(p, circle(QPointF(x, 290), 18), QColor(210, 40, 60), QColor(120, 20, 30), 3);
            break;
        }
        case 6: { // streamer
            p.setPen(QPen(QColor(220, 60, 150), 26, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath wave;
            wave.moveTo(30, 200);
            // Each cubic segment advances 85 pixels and swings between y 80 and 320, ending on the
            // centre line. Four segments end at x = 115 + 255 = 370.
            for (int i = 0; i < 4; ++i)
                wave.cubicTo(70 + 85 * i, 80, 100 + 85 * i, 320, 115 + 85 * i, 200);
            p.drawPath(wave);
            break;
        }
        default: { // firework
            const QColor colours[] = {QColor(240, 60, 60), QColor(250, 200, 40), QColor(60, 160, 240)};
            // There are 24 rays 15° apart, each from radius 50 to 180, cycling through three
            // colours.
            for (int i = 0; i < 24; ++i) {
                const double a = i * 2 * kPi / 24;
                p.setPen(QPen(colours[i % 3], 10, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(200 + 50 * std::cos(a), 200 + 50 * std::sin(a)),
                           QPointF(200 + 180 * std::cos(a), 200 + 180 * std::sin(a)));
            }
            break;
        }
        }
    };
}

Paint holiday(int motif)
{
    return [=](QPainter& p) {
        switch (motif) {
        case 0: { // fir tree
            // The trunk is filled first so the lowest branch layer covers its top.
            p.fillRect(QRectF(175, 320, 50, 70), QColor(120, 70, 30));
            // Layer i runs from apex y 30 + 80i to base y 170 + 80i and widens by 20 pixels on
            // each side per layer. Layers are painted top down, so each lower one covers the base
            // of the layer above.
            for (int i = 0; i < 3; ++i) {
                QPainterPath layer;
                layer.moveTo(200, 30 + 80 * i);
                layer.lineTo(320 + 20 * i - 40, 170 + 80 * i);
                layer.lineTo(80 - 20 * i + 40, 170 + 80 * i);
                layer.closeSubpath();
                outlined(p, layer, QColor(30, 140, 60), QColor(20, 80, 30), 4);
            }
            // The star has 5 spikes with outer radius 36 and inner radius 15, centred on the
            // tree's apex.
            outlined(p, starPath(QPointF(200, 35), 36, 15, 5), QColor(250, 210, 40), QColor(180, 130, 0), 3);
            for (QPointF ball : {QPointF(160, 150), QPointF(240, 230), QPointF(150, 300), QPointF(255, 300)})
                outlined(p, circle(ball, 13), QColor(220, 40, 50), QColor(120, 20, 20), 2);
            break;
        }
        case 1: { // snowman
            // The bottom ball is painted before the head so the head lies over their overlap. The
            // hat and its brim are filled without an outline.
            outlined(p, circle(QPointF(200, 300), 90), Qt::white, QColor(120, 140, 170));
            outlined(p, circle(QPointF(200, 160), 65), Qt::white, QColor(120, 140, 170));
            p.fillRect(QRectF(150, 50, 100, 60), QColor(30, 30, 30));
            p.fillRect(QRectF(130, 100, 140, 14), QColor(30, 30, 30));
            QPainterPath nose;
            nose.moveTo(200, 160);
            nose.lineTo(250, 172);
            nose.lineTo(200, 176);
            nose.closeSubpath();
            outlined(p, nose, QColor(250, 130, 30), QColor(200, 90, 10), 2);
            for (QPointF eye : {QPointF(180, 145), QPointF(220, 145)})
                outlined(p, circle(eye, 6), QColor(20, 20, 20), QColor(20, 20, 20), 1);
            break;
        }
        case 2: { // bell
            QPainterPath bell;
            bell.moveTo(80, 320);
            bell.quadTo(110, 290, 120, 180);
            bell.cubicTo(130, 60, 270, 60, 280, 180);
            bell.quadTo(290, 290, 320, 320);
            bell.closeSubpath();
            outlined(p, bell, QColor(240, 190, 40), QColor(160, 110, 10));
            outlined(p, circle(QPointF(200, 340), 26), QColor(220, 160, 30), QColor(160, 110, 10));
            p.setPen(QPen(QColor(200, 30, 40), 14, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(150, 60), QPointF(250, 60));
            break;
        }
        case 3: { // candy cane
            QPainterPath cane;
            cane.moveTo(230, 380);
            cane.lineTo(230, 140);
            // arcTo adds a half circle from 0° to 180° on a circle centred at (170, 110). It
            // starts where the straight part ends at (230, 110) and curves over the top to x =
            // 110, forming the hook.
            cane.arcTo(QRectF(110, 50, 120, 120), 0, 180);
            p.setPen(QPen(Qt::white, 44, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(cane);
            // The same path is stroked again in red with a dash pattern of 0.5 on, 0.5 off. Dash
            // lengths are in pen widths, so the red stripes and the white gaps are each 22 pixels
            // long.
            p.setPen(QPen(QColor(220, 30, 40), 44, Qt::CustomDashLine, Qt::FlatCap));
            QPen stripes = p.pen();
            stripes.setDashPattern({0.5, 0.5});
            p.setPen(stripes);
            p.drawPath(cane);
            break;
        }
        case 4: { // painted egg
            QPainterPath egg;
            egg.moveTo(200, 30);
            egg.cubicTo(330, 30, 350, 370, 200, 370);
            egg.cubicTo(50, 370, 70, 30, 200, 30);
            outlined(p, egg, QColor(130, 200, 250), QColor(40, 100, 160));
            p.save();
            // The clip keeps the two bands inside the egg, and restore removes it so later
            // painting is not clipped.
            p.setClipPath(egg);
            p.fillRect(QRectF(0, 170, 400, 30), QColor(250, 220, 60));
            p.fillRect(QRectF(0, 250, 400, 30), QColor(240, 90, 140));
            p.restore();
            break;
        }
        case 5: { // pumpkin
            // Five overlapping ellipses are painted left to right, each with its own outline, so
            // the edges between them show as ribs.
            for (int i = -2; i <= 2; ++i)
                outlined(p, [i] { QPainterPath s; s.addEllipse(QPointF(200 + 45 * i, 240), 80, 130); return s; }(),
                         QColor(240, 130, 20), QColor(170, 80, 10), 4);
            p.fillRect(QRectF(188, 80, 24, 50), QColor(70, 110, 30));
            break;
        }
        case 6: { // snowflake
            // Six arms 60° apart, each a line to radius 170 with two side branches forking from
            // radius 110. save and restore stop the rotations from adding up.
            p.setPen(QPen(QColor(90, 160, 230), 16, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 6; ++i) {
                p.save();
                p.translate(200, 200);
                p.rotate(60 * i);
                p.drawLine(QPointF(0, 0), QPointF(0, -170));
                p.drawLine(QPointF(0, -110), QPointF(-45, -150));
                p.drawLine(QPointF(0, -110), QPointF(45, -150));
                p.restore();
            }
            break;
        }
        default: { // candle
            outlined(p, [] { QPainterPath c; c.addRoundedRect(150, 160, 100, 220, 10, 10); return c; }(),
                     QColor(220, 40, 50), QColor(130, 20, 20), 4);
            outlined(p, [] { QPainterPath f; f.moveTo(200, 40); f.quadTo(250, 120, 200, 150); f.quadTo(150, 120, 200, 40); return f; }(),
                     QColor(255, 200, 40), QColor(240, 120, 20), 3);
            break;
        }
        }
    };
}

Paint animal(int motif)
{
    return [=](QPainter& p) {
        const QColor dark(40, 40, 40);
        switch (motif) {
        case 0: { // cat face
            // The ears are two open triangles. united closes them and merges them with the head
            // circle into one outline.
            QPainterPath ears;
            ears.moveTo(80, 170);
            ears.lineTo(100, 40);
            ears.lineTo(180, 110);
            ears.moveTo(320, 170);
            ears.lineTo(300, 40);
            ears.lineTo(220, 110);
            outlined(p, ears.united(circle(QPointF(200, 220), 140)), QColor(240, 160, 70));
            for (int x : {150, 250})
                outlined(p, circle(QPointF(x, 200), 18), QColor(60, 160, 60), dark, 3);
            outlined(p, circle(QPointF(200, 250), 12), QColor(240, 110, 130), dark, 2);
            break;
        }
        case 1: { // fish
            QPainterPath body;
            body.addEllipse(QRectF(60, 110, 240, 180));
            QPainterPath tail;
            tail.moveTo(280, 200);
            tail.lineTo(380, 110);
            tail.lineTo(380, 290);
            tail.closeSubpath();
            // The tail triangle starts inside the body ellipse. The union gives one outline
            // without a seam.
            outlined(p, body.united(tail), QColor(60, 150, 230));
            outlined(p, circle(QPointF(120, 180), 14), Qt::white, dark, 3);
            break;
        }
        case 2: { // bird
            outlined(p, circle(QPointF(190, 230), 120), QColor(230, 60, 60));
            outlined(p, circle(QPointF(270, 140), 60), QColor(230, 60, 60));
            QPainterPath beak;
            beak.moveTo(320, 130);
            beak.lineTo(380, 150);
            beak.lineTo(320, 165);
            beak.closeSubpath();
            outlined(p, beak, QColor(250, 180, 30), dark, 3);
            outlined(p, circle(QPointF(285, 130), 9), dark, dark, 1);
            break;
        }
        case 3: { // butterfly
            for (int side : {-1, 1}) {
                outlined(p, [side] { QPainterPath w; w.addEllipse(QPointF(200 + side * 95, 140), 90, 100); return w; }(),
                         QColor(180, 90, 220));
                outlined(p, [side] { QPainterPath w; w.addEllipse(QPointF(200 + side * 75, 290), 65, 75); return w; }(),
                         QColor(240, 130, 200));
            }
            outlined(p, [] { QPainterPath b; b.addRoundedRect(185, 90, 30, 260, 15, 15); return b; }(), dark);
            break;
        }
        case 4: { // ladybird
            // The head circle is painted after the body and covers its top. The black centre line
            // is drawn after both.
            outlined(p, circle(QPointF(200, 230), 140), QColor(220, 30, 40));
            outlined(p, circle(QPointF(200, 90), 60), dark);
            p.setPen(QPen(dark, 6));
            p.drawLine(QPointF(200, 90), QPointF(200, 370));
            for (QPointF spot : {QPointF(140, 190), QPointF(260, 190), QPointF(130, 280), QPointF(270, 280)})
                outlined(p, circle(spot, 24), dark, dark, 1);
            break;
        }
        case 5: { // mouse face
            for (int x : {100, 300})
                outlined(p, circle(QPointF(x, 110), 80), QColor(170, 170, 180));
            outlined(p, circle(QPointF(200, 230), 130), QColor(190, 190, 200));
            for (int x : {155, 245})
                outlined(p, circle(QPointF(x, 210), 14), dark, dark, 1);
            outlined(p, circle(QPointF(200, 270), 16), QColor(240, 120, 140), dark, 2);
            break;
        }
        case 6: { // owl
            outlined(p, [] { QPainterPath b; b.addEllipse(QRectF(70, 60, 260, 320)); return b; }(), QColor(150, 100, 60));
            for (int x : {150, 250}) {
                outlined(p, circle(QPointF(x, 160), 45), Qt::white, dark, 4);
                outlined(p, circle(QPointF(x, 160), 18), dark, dark, 1);
            }
            QPainterPath beak;
            beak.moveTo(185, 210);
            beak.lineTo(215, 210);
            beak.lineTo(200, 245);
            beak.closeSubpath();
            outlined(p, beak, QColor(250, 180, 30), dark, 2);
            break;
        }
        default: { // turtle
            // The legs and head are painted before the shell, so only their outer parts show. The
            // six-spiked star has close outer and inner radii (70 and 60), which gives a shallow
            // shell pattern.
            for (QPointF leg : {QPointF(110, 300), QPointF(290, 300), QPointF(110, 170), QPointF(290, 170)})
                outlined(p, circle(leg, 35), QColor(110, 190, 90));
            outlined(p, circle(QPointF(350, 235), 40), QColor(110, 190, 90));
            outlined(p, [] { QPainterPath s; s.addEllipse(QRectF(60, 110, 270, 250)); return s; }(), QColor(60, 130, 60));
            outlined(p, starPath(QPointF(195, 235), 70, 60, 6), QColor(90, 160, 70), QColor(30, 80, 30), 4);
            break;
        }
        }
    };
}

// The gallery list, in the order main writes it: 9 hearts, 8 stars, 7 flowers, 7 balloons, 8
// speech bubbles, 9 arrows and 8 motifs each for party, holidays and animals. That makes 72
// entries.
std::vector<Clipart> cliparts()
{
    std::vector<Clipart> all;
    // add captures the list by reference and moves the painting function into the new entry.
    auto add = [&](const char* folder, const QString& stem, Paint paint) {
        all.push_back({QLatin1String(folder), stem, std::move(paint)});
    };
    const QColor reds[] = {QColor(220, 30, 50), QColor(240, 100, 160), QColor(170, 40, 200), QColor(250, 120, 40)};
    const char* redNames[] = {"red", "pink", "violet", "orange"};
    for (int i = 0; i < 4; ++i) {
        // Each colour gets a plain heart and a second heart: the first two colours as pairs
        // (heart-pair-red, heart-pair-pink) and the last two as shiny hearts.
        add("hearts", QStringLiteral("heart-%1").arg(QLatin1String(redNames[i])), heart(reds[i], 0));
        add("hearts", QStringLiteral("heart-%1-%2").arg(i < 2 ? QStringLiteral("pair") : QStringLiteral("shiny"),
                                                      QLatin1String(redNames[i])),
            heart(reds[i], i < 2 ? 1 : 2));
    }
    add("hearts", QStringLiteral("heart-outline"), heart(QColor(220, 30, 50), 3));

    const QColor golds[] = {QColor(250, 200, 30), QColor(60, 140, 240), QColor(230, 50, 60), QColor(250, 250, 250)};
    const char* goldNames[] = {"gold", "blue", "red", "white"};
    for (int i = 0; i < 4; ++i)
        add("stars", QStringLiteral("star-%1").arg(QLatin1String(goldNames[i])), star(golds[i], 5, 0.42, false));
    add("stars", QStringLiteral("star-six"), star(QColor(60, 120, 220), 6, 0.55, false));
    add("stars", QStringLiteral("star-eight"), star(QColor(250, 170, 30), 8, 0.5, false));
    add("stars", QStringLiteral("star-sparkle"), star(QColor(250, 220, 80), 4, 0.25, false));
    add("stars", QStringLiteral("shooting-star"), star(QColor(250, 200, 30), 5, 0.45, true));

    add("flowers", QStringLiteral("daisy"), flower(Qt::white, QColor(250, 200, 30), 12, 110));
    add("flowers", QStringLiteral("sunflower"), flower(QColor(250, 200, 20), QColor(120, 70, 20), 16, 120));
    add("flowers", QStringLiteral("red-flower"), flower(QColor(230, 40, 60), QColor(250, 220, 60), 6, 120));
    add("flowers", QStringLiteral("pink-flower"), flower(QColor(250, 140, 190), QColor(250, 250, 160), 8, 110));
    add("flowers", QStringLiteral("blue-flower"), flower(QColor(80, 130, 240), QColor(250, 250, 250), 5, 120));
    add("flowers", QStringLiteral("violet-flower"), flower(QColor(170, 90, 220), QColor(250, 210, 50), 7, 115));
    add("flowers", QStringLiteral("orange-flower"), flower(QColor(250, 140, 40), QColor(200, 60, 20), 10, 115));

    const QColor balloons[] = {QColor(230, 40, 50), QColor(40, 120, 230), QColor(250, 200, 30), QColor(60, 180, 80),
                               QColor(200, 80, 210)};
    const char* balloonNames[] = {"red", "blue", "yellow", "green", "violet"};
    for (int i = 0; i < 5; ++i)
        add("balloons", QStringLiteral("balloon-%1").arg(QLatin1String(balloonNames[i])), balloon(balloons[i], 1));
    add("balloons", QStringLiteral("balloons-two"), balloon(QColor(230, 40, 50), 2));
    add("balloons", QStringLiteral("balloons-three"), balloon(QColor(40, 120, 230), 3));

    const char* bubbleNames[] = {"rounded", "oval", "square", "thought"};
    for (int kind = 0; kind < 4; ++kind) {
        add("speech-bubbles", QStringLiteral("bubble-%1").arg(QLatin1String(bubbleNames[kind])), bubble(Qt::white, kind));
        add("speech-bubbles", QStringLiteral("bubble-%1-yellow").arg(QLatin1String(bubbleNames[kind])),
            bubble(QColor(255, 240, 150), kind));
    }

    const char* directions[] = {"right", "down", "left", "up"};
    for (int i = 0; i < 4; ++i) {
        // The blue arrows are turned a further 45°, so they point diagonally while sharing the
        // name of the nearest main direction.
        add("arrows", QStringLiteral("arrow-%1").arg(QLatin1String(directions[i])), arrow(QColor(230, 50, 40), 90 * i, false));
        add("arrows", QStringLiteral("arrow-%1-blue").arg(QLatin1String(directions[i])),
            arrow(QColor(40, 110, 220), 90 * i + 45, false));
    }
    add("arrows", QStringLiteral("arrow-curved"), arrow(QColor(40, 160, 70), 0, true));

    const char* partyNames[] = {"gift", "party-hat", "confetti", "birthday-cake", "glass", "crown", "streamer", "firework"};
    for (int i = 0; i < 8; ++i)
        add("party", QLatin1String(partyNames[i]), party(i));
    const char* holidayNames[] = {"fir-tree", "snowman", "bell", "candy-cane", "easter-egg", "pumpkin", "snowflake", "candle"};
    for (int i = 0; i < 8; ++i)
        add("holidays", QLatin1String(holidayNames[i]), holiday(i));
    const char* animalNames[] = {"cat", "fish", "bird", "butterfly", "ladybird", "mouse", "owl", "turtle"};
    for (int i = 0; i < 8; ++i)
        add("animals", QLatin1String(animalNames[i]), animal(i));
    return all;
}

// With mask set, each pixel's alpha is written as a grey level: opaque parts become white, empty
// parts black, and a half-transparent edge with alpha 128 becomes grey 128. Otherwise the motif is
// composited over white, so soft edges fade into white.
imaging::Picture over(const QImage& motif, bool mask)
{
    // In the mask branch every pixel of result is overwritten, so the image needs no fill there.
    QImage result(motif.size(), QImage::Format_RGB32);
    if (mask) {
        for (int y = 0; y < motif.height(); ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(motif.constScanLine(y));
            QRgb* to = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < motif.width(); ++x)
                to[x] = qRgb(qAlpha(from[x]), qAlpha(from[x]), qAlpha(from[x]));
        }
    } else {
        result.fill(Qt::white);
        QPainter painter(&result);
        painter.drawImage(0, 0, motif);
    }
    return imaging::Picture::fromImage(result, 24);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cliparts OUTPUT_FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // mkpath is called again for every entry of a folder. It succeeds when the folder already
    // exists.
    for (const Clipart& clipart : cliparts()) {
        const QString folder = root + QLatin1Char('/') + clipart.folder;
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "make_cliparts: cannot create %s\n", qPrintable(folder));
            return 1;
        }
        QImage motif(kSide, kSide, QImage::Format_ARGB32);
        // The canvas starts fully transparent, so pixels the motif does not touch come out black
        // in the mask and white in the colour file.
        motif.fill(Qt::transparent);
        QPainter painter(&motif);
        painter.setRenderHint(QPainter::Antialiasing);
        clipart.paint(painter);
        // end finishes painting before the image is read. The painter's transforms and settings do
        // not carry over to the next motif, because each entry gets a new painter.
        painter.end();
        const QString stem = folder + QLatin1Char('/') + clipart.stem;
        const imaging::Picture colour = over(motif, false);
        imaging::savePicture(colour, stem + QStringLiteral(".jpg"), imaging::SaveJpeg, 24, 2);
        imaging::savePicture(over(motif, true), stem + QStringLiteral("-mask.jpg"), imaging::SaveJpeg, 24, 2);
        // The height keeps the canvas aspect ratio. With a square canvas it is 78 * 400 / 400 =
        // 78, so thumbnails are 78 by 78.
        const int thumbHeight = int(std::nearbyint(double(kThumbWidth) * kSide / kSide));
        imaging::savePicture(imaging::Picture::fromImage(colour.image().scaled(kThumbWidth, thumbHeight, Qt::IgnoreAspectRatio,
                                                                               Qt::SmoothTransformation),
                                                         24),
                             stem + QStringLiteral("-thumb.jpg"), imaging::SaveJpeg, 24, 2);
    }
    return 0;
}
