/*
 * Paints command icons with QPainter from a table of named drawing functions, each working in a 32
 * by 32 unit space. The table is built once, on first use. drawCommandIcon scales the painter from
 * that space to the requested pixel size and runs the matching function, or paints a plain circle
 * for an unknown name. commandIcon renders a name at 16, 24, 32 and 48 pixels into one QIcon and
 * caches it by name. The shape helpers set their own pen and brush and leave them changed, so a
 * glyph that draws after a helper must set its state again.
 */
#include "widgets/CommandIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace widgets {
namespace {

const QColor kInk(0x27, 0x46, 0x75);     // outlines
const QColor kPaper(0xF4, 0xF8, 0xFD);   // light fill
const QColor kSky(0xCF, 0xE3, 0xF7);     // picture sky
const QColor kHill(0x4E, 0x9A, 0x5B);    // picture hill
const QColor kSun(0xF2, 0xB6, 0x2E);     // accent
const QColor kRed(0xD6, 0x3E, 0x36);
const QColor kBlue(0x3A, 0x7B, 0xD5);

using Glyph = std::function<void(QPainter&)>;

// Standard outline pen, 1.6 units wide. The painter's scale makes that 0.8 px at 16 px and 2.4 px
// at 48 px.
QPen ink(qreal width = 1.6) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A small landscape picture: the base of most picture commands.
void photo(QPainter& p, const QRectF& r)
{
    // Frame and sky are drawn first, so the hill and sun paint over them.
    p.setPen(ink());
    p.setBrush(kSky);
    p.drawRoundedRect(r, 1.5, 1.5);
    QPainterPath hill;
    // 0.8 is half the 1.6 outline width, so the hill's corners sit on the inner edge of the
    // frame's stroke.
    hill.moveTo(r.left() + 0.8, r.bottom() - 0.8);
    hill.lineTo(r.left() + r.width() * 0.38, r.top() + r.height() * 0.45);
    hill.lineTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.68);
    hill.lineTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.55);
    hill.lineTo(r.right() - 0.8, r.bottom() - 0.8);
    hill.closeSubpath();
    // The hill and sun have no outline. The function returns with this empty pen and the sun brush
    // still set.
    p.setPen(Qt::NoPen);
    p.setBrush(kHill);
    p.drawPath(hill);
    p.setBrush(kSun);
    // The sun's radius is 18% of the shorter side: a 26 by 22 rectangle gives 3.96.
    const qreal s = std::min(r.width(), r.height()) * 0.18;
    p.drawEllipse(QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.28), s, s);
}

// An arc from `start` over `span` degrees (counter-clockwise positive) with a head at its end.
void arcArrow(QPainter& p, QPointF c, qreal radius, qreal start, qreal span, const QColor& colour)
{
    QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // QPainter arc angles are in sixteenths of a degree. They start at three o'clock and grow
    // counter-clockwise.
    p.drawArc(box, int(start * 16), int(span * 16));
    const qreal end = (start + span) * M_PI / 180.0;
    // The sine is subtracted because screen y grows downward while arc angles turn
    // counter-clockwise. Undo's end at 160 degrees puts the tip up and left of its centre.
    const QPointF tip(c.x() + radius * std::cos(end), c.y() - radius * std::sin(end));
    // Tangent in the direction of travel.
    const qreal dir = span >= 0 ? 1.0 : -1.0;
    // This is the derivative of (cos, -sin) with respect to the angle. dir turns it around for a
    // negative span, so the head points along the drawn direction.
    const QPointF t(-std::sin(end) * dir, -std::cos(end) * dir);
    const QPointF n(t.y(), -t.x());
    // The tip is 4.5 units ahead along the tangent, and the base reaches 3.8 units to each side of
    // the arc's end.
    QPolygonF head{tip + t * 4.5, tip + n * 3.8, tip - n * 3.8};
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width = 2.4)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // A zero length has no direction, so the head is skipped rather than dividing by zero. The
    // shaft above is still drawn.
    if (len <= 0)
        return;
    const QPointF t = d / len;
    const QPointF n(-t.y(), t.x());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The head's tip is 3 units past `to`, and its base is 2.5 back and 3.5 to each side. The pen
    // is left empty and the brush set to the colour.
    p.drawPolygon(QPolygonF{to + t * 3.0, to - t * 2.5 + n * 3.5, to - t * 2.5 - n * 3.5});
}

void sheet(QPainter& p, const QRectF& r)
{
    p.setPen(ink());
    p.setBrush(kPaper);
    QPainterPath path;
    path.moveTo(r.topLeft());
    // The top-right corner is cut 6 units each way for a folded page. The two lines drawn after
    // the path mark the crease.
    path.lineTo(r.right() - 6, r.top());
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 6, r.top()), QPointF(r.right() - 6, r.top() + 6));
    p.drawLine(QPointF(r.right() - 6, r.top() + 6), QPointF(r.right(), r.top() + 6));
}

void folder(QPainter& p, const QRectF& r)
{
    p.setPen(ink());
    p.setBrush(QColor(0xF6, 0xD3, 0x7A));
    QPainterPath path;
    // The top 3 units of r stay empty. The tab runs to 35% of the width, then slopes down to the
    // body's edge at top + 6 by 45%.
    path.moveTo(r.left(), r.top() + 3);
    path.lineTo(r.left() + r.width() * 0.35, r.top() + 3);
    path.lineTo(r.left() + r.width() * 0.45, r.top() + 6);
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.drawPath(path);
}

void disk(QPainter& p, const QRectF& r)
{
    p.setPen(ink());
    p.setBrush(kBlue);
    // The blue body is drawn first. The two paper rectangles after it sit on top, one flush with
    // the top edge and one flush with the bottom.
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + r.width() * 0.22, r.top(), r.width() * 0.56, r.height() * 0.36));
    p.drawRect(QRectF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.58, r.width() * 0.64,
                      r.height() * 0.42));
}

void printer(QPainter& p, const QRectF& r)
{
    p.setPen(ink());
    p.setBrush(kPaper);
    // Top paper, grey body and bottom paper are drawn in that order. The body covers the top paper
    // from 35% to 40% of the height, and the bottom paper covers the body's lower part.
    p.drawRect(QRectF(r.left() + 6, r.top(), r.width() - 12, r.height() * 0.4));
    p.setBrush(QColor(0x9A, 0xA9, 0xBD));
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.42), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + 6, r.top() + r.height() * 0.65, r.width() - 12, r.height() * 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(kSun);
    p.drawEllipse(QPointF(r.right() - 4, r.top() + r.height() * 0.48), 1.5, 1.5);
}

void letterText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, qreal pixel)
{
    // If this family is not installed, Qt's font matching substitutes another.
    QFont f(QStringLiteral("DejaVu Sans"));
    // The pixel size is in glyph units and is truncated to an int. The painter's scale then
    // applies, so 9 units become 4.5 px in a 16 px icon.
    f.setPixelSize(int(pixel));
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

void star(QPainter& p, QPointF c, qreal outer, const QColor& colour)
{
    QPolygonF poly;
    // Ten points 36 degrees apart, starting at -90 degrees, which is straight up because y grows
    // downward.
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        // Odd points take the inner radius, 45% of the outer one, which gives five spikes.
        const qreal rad = i % 2 ? outer * 0.45 : outer;
        poly << QPointF(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
    }
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(colour);
    p.drawPolygon(poly);
}

void gear(QPainter& p, QPointF c, qreal r)
{
    p.setPen(ink());
    p.setBrush(QColor(0x9A, 0xA9, 0xBD));
    QPolygonF poly;
    // Sixteen points 22.5 degrees apart alternate between the full radius and 78% of it, which
    // gives eight teeth.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const qreal rad = (i / 1) % 2 ? r * 0.78 : r;
        poly << QPointF(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
    }
    p.drawPolygon(poly);
    p.setBrush(kPaper);
    p.drawEllipse(c, r * 0.35, r * 0.35);
}

void bars(QPainter& p, const QRectF& r, int rows)
{
    p.setPen(ink());
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setBrush(kBlue);
    // The height is split into rows + 1 slots, and each bar is 0.6 of a slot tall. With height 20
    // and 2 rows, a slot is 6.67 and the bars start at y 8 and 15.67.
    const qreal h = r.height() / (rows + 1);
    for (int i = 0; i < rows; ++i)
        p.drawRect(QRectF(r.left() + 2, r.top() + 2 + i * (h + 1), r.width() - 4, h * 0.6));
}

const QHash<QString, Glyph>& glyphs()
{
    // The lambda runs once, on the first call. C++ initialises a local static exactly once, even
    // if several threads call at the same time.
    static const QHash<QString, Glyph> table = [] {
        QHash<QString, Glyph> g;
        // Keys are matched exactly, case included, so callers must use these mixed spellings as
        // they stand.
        g["new"] = [](QPainter& p) {
            // Later shapes paint over earlier ones, so the star covers the page's lower right
            // corner.
            sheet(p, QRectF(7, 3, 18, 26));
            star(p, QPointF(23, 23), 6, kSun);
        };
        g["paste"] = [](QPainter& p) {
            // A brown board, a clip on its top edge, then a picture over its lower right.
            p.setPen(ink());
            p.setBrush(QColor(0xC8, 0x9A, 0x5A));
            p.drawRoundedRect(QRectF(5, 5, 18, 24), 2, 2);
            p.setBrush(kPaper);
            p.drawRect(QRectF(10, 3, 8, 5));
            photo(p, QRectF(13, 13, 16, 14));
        };
        g["open"] = [](QPainter& p) {
            // The picture is drawn after the folder, so it overlaps the folder's tab.
            folder(p, QRectF(3, 8, 26, 19));
            photo(p, QRectF(10, 4, 14, 11));
        };
        g["open-series"] = [](QPainter& p) {
            // Two small pictures stick out above the folder, and the right one is drawn over the
            // left.
            folder(p, QRectF(3, 10, 26, 18));
            photo(p, QRectF(6, 3, 11, 9));
            photo(p, QRectF(15, 5, 11, 9));
        };
        g["photo-manager"] = [](QPainter& p) {
            photo(p, QRectF(3, 3, 12, 10));
            photo(p, QRectF(17, 3, 12, 10));
            photo(p, QRectF(3, 17, 12, 10));
            photo(p, QRectF(17, 17, 12, 10));
        };
        g["raw"] = [](QPainter& p) {
            photo(p, QRectF(3, 5, 26, 22));
            p.setPen(Qt::NoPen);
            // A mostly opaque white band (alpha 210) sits behind the text. The text box is one
            // unit larger than the band on every side.
            p.setBrush(QColor(255, 255, 255, 210));
            p.drawRoundedRect(QRectF(4, 11, 24, 10), 2, 2);
            letterText(p, QRectF(3, 10, 26, 12), QStringLiteral("RAW"), kInk, 9);
        };
        g["save"] = [](QPainter& p) { disk(p, QRectF(5, 5, 22, 22)); };
        g["save-series"] = [](QPainter& p) {
            // The second disk is offset 8 units and drawn last, so it covers the first one's lower
            // right.
            disk(p, QRectF(3, 3, 18, 18));
            disk(p, QRectF(11, 11, 18, 18));
        };
        // Undo starts at -60 degrees and turns 220 counter-clockwise, ending at 160. Redo mirrors
        // it about x = 16: its centre is at 15, and it turns clockwise from 240 to 20.
        g["undo"] = [](QPainter& p) { arcArrow(p, QPointF(17, 17), 9, -60, 220, kBlue); };
        g["redo"] = [](QPainter& p) { arcArrow(p, QPointF(15, 17), 9, 240, -220, kBlue); };
        g["exit"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kPaper);
            p.drawRect(QRectF(5, 4, 14, 24));
            arrow(p, QPointF(13, 16), QPointF(28, 16), kRed);
        };
        g["rotate-left"] = [](QPainter& p) {
            photo(p, QRectF(10, 12, 18, 16));
            // The arc turns counter-clockwise from 0 over 150 degrees. rotate-right mirrors both
            // the picture and the arc about x = 16.
            arcArrow(p, QPointF(14, 14), 9, 0, 150, kSun);
        };
        g["rotate-right"] = [](QPainter& p) {
            photo(p, QRectF(4, 12, 18, 16));
            arcArrow(p, QPointF(18, 14), 9, 180, -150, kSun);
        };
        g["rotate-free-left"] = [](QPainter& p) {
            // save and restore limit the translation and rotation to the picture, so the arc below
            // is drawn unrotated.
            p.save();
            p.translate(16, 18);
            p.rotate(-18);
            // The rectangle is centred on the origin, so the picture turns about (16, 18). A
            // negative angle turns it counter-clockwise.
            photo(p, QRectF(-9, -7, 18, 14));
            p.restore();
            arcArrow(p, QPointF(16, 16), 13, 20, 120, kSun);
        };
        g["rotate-free-right"] = [](QPainter& p) {
            p.save();
            p.translate(16, 18);
            // A positive angle turns clockwise, which mirrors rotate-free-left.
            p.rotate(18);
            photo(p, QRectF(-9, -7, 18, 14));
            p.restore();
            arcArrow(p, QPointF(16, 16), 13, 160, -120, kSun);
        };
        g["rotate-180"] = [](QPainter& p) {
            p.save();
            p.translate(16, 20);
            // Turned half way, the picture hangs upside down under an arc that runs clockwise over
            // the top, from 180 to 0 degrees.
            p.rotate(180);
            photo(p, QRectF(-9, -7, 18, 14));
            p.restore();
            arcArrow(p, QPointF(16, 13), 10, 180, -180, kSun);
        };
        g["mirror"] = [](QPainter& p) {
            // A dashed axis at x = 16. The two triangles drawn next mirror each other across it,
            // each 3 units away.
            p.setPen(QPen(kInk, 1.2, Qt::DashLine));
            p.drawLine(QPointF(16, 3), QPointF(16, 29));
            p.setPen(ink());
            p.setBrush(kBlue);
            p.drawPolygon(QPolygonF{{13, 8}, {13, 24}, {3, 24}});
            p.setBrush(kSky);
            p.drawPolygon(QPolygonF{{19, 8}, {19, 24}, {29, 24}});
        };
        g["flip"] = [](QPainter& p) {
            p.setPen(QPen(kInk, 1.2, Qt::DashLine));
            // This is mirror transposed: every point has x and y swapped, so the axis lies at y =
            // 16.
            p.drawLine(QPointF(3, 16), QPointF(29, 16));
            p.setPen(ink());
            p.setBrush(kBlue);
            p.drawPolygon(QPolygonF{{8, 13}, {24, 13}, {24, 3}});
            p.setBrush(kSky);
            p.drawPolygon(QPolygonF{{8, 19}, {24, 19}, {24, 29}});
        };
        g["Image-Crop"] = [](QPainter& p) {
            photo(p, QRectF(9, 9, 14, 14));
            p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::SquareCap));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF{{9, 3}, {9, 23}, {29, 23}});
            p.drawPolyline(QPolygonF{{3, 9}, {23, 9}, {23, 29}});
        };
        g["prints"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3, 7, 18, 20));
            photo(p, QRectF(5, 9, 14, 12));
            // photo left the pen empty and the brush yellow, so both are set again. Without this,
            // the front frame would be yellow and have no outline.
            p.setBrush(Qt::white);
            p.setPen(ink());
            p.drawRect(QRectF(13, 3, 16, 18));
            photo(p, QRectF(15, 5, 12, 10));
        };
        g["Photo-Resize"] = [](QPainter& p) {
            p.setPen(QPen(kInk, 1.2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // A dashed outer boundary, a smaller picture at lower left, and an arrow reaching out
            // toward the top right corner.
            p.drawRect(QRectF(3, 3, 26, 26));
            photo(p, QRectF(3, 13, 16, 16));
            arrow(p, QPointF(17, 15), QPointF(27, 5), kSun);
        };
        g["magic_wand"] = [](QPainter& p) {
            p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 27), QPointF(19, 13));
            star(p, QPointF(22, 10), 7, kSun);
            star(p, QPointF(9, 8), 3, kSun);
            star(p, QPointF(27, 22), 3, kSun);
        };
        g["Brightness"] = [](QPainter& p) {
            p.setPen(QPen(kSun, 2.2, Qt::SolidLine, Qt::RoundCap));
            // Eight rays 45 degrees apart run from radius 10 to 14 around (16, 16). They are drawn
            // before the disc.
            for (int i = 0; i < 8; ++i) {
                const qreal a = i * M_PI / 4;
                p.drawLine(QPointF(16 + 10 * std::cos(a), 16 + 10 * std::sin(a)),
                           QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a)));
            }
            p.setPen(ink());
            p.setBrush(kSun);
            p.drawEllipse(QPointF(16, 16), 7.5, 7.5);
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            // The pie's box is the disc's bounds. It starts at 90 degrees and spans 180, filling
            // the left half in ink.
            p.drawPie(QRectF(8.5, 8.5, 15, 15), 90 * 16, 180 * 16);
        };
        g["Color Mode-RGB"] = [](QPainter& p) {
            p.setPen(Qt::NoPen);
            // Each circle has alpha 190, so with source-over blending the overlaps show mixed
            // colours.
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setBrush(QColor(230, 50, 50, 190));
            p.drawEllipse(QPointF(12, 12), 8, 8);
            p.setBrush(QColor(50, 180, 70, 190));
            p.drawEllipse(QPointF(20, 12), 8, 8);
            p.setBrush(QColor(50, 100, 230, 190));
            p.drawEllipse(QPointF(16, 20), 8, 8);
        };
        g["Sharpen"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kSky);
            p.drawPolygon(QPolygonF{{16, 3}, {29, 28}, {3, 28}});
            p.setBrush(kInk);
            // The right half of the triangle is painted over in ink, leaving the left half light.
            p.drawPolygon(QPolygonF{{16, 3}, {29, 28}, {16, 28}});
        };
        g["Picture-Frame"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(QColor(0xB0, 0x78, 0x3A));
            p.drawRect(QRectF(3, 4, 26, 24));
            photo(p, QRectF(8, 9, 16, 14));
        };
        g["Text-Tool"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kPaper);
            p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
            // The letter's box equals the rounded square, so the letter is centred in it.
            letterText(p, QRectF(3, 3, 26, 26), QStringLiteral("T"), kInk, 22);
        };
        g["Photo-Scratch"] = [](QPainter& p) {  // morphing: a wavy grid
            p.setPen(QPen(kBlue, 1.6));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 4; ++i) {
                QPainterPath h, v;
                // The offsets are 5, 12.3, 19.6 and 26.9. Each curve's control points sit 5 units
                // to either side of the offset, bending it into an S.
                const qreal o = 5 + i * 7.3;
                h.moveTo(3, o);
                h.cubicTo(12, o - 5, 20, o + 5, 29, o);
                v.moveTo(o, 3);
                v.cubicTo(o + 5, 12, o - 5, 20, o, 29);
                p.drawPath(h);
                p.drawPath(v);
            }
        };
        g["Manuell"] = [](QPainter& p) {  // a slider over a picture
            photo(p, QRectF(3, 3, 26, 18));
            p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
            // The slider track runs along y = 26, then a 6 by 8 handle is centred on x = 18.
            p.drawLine(QPointF(4, 26), QPointF(28, 26));
            p.setPen(ink(1.2));
            p.setBrush(kSun);
            p.drawRoundedRect(QRectF(15, 22, 6, 8), 1.5, 1.5);
        };
        g["Red-Eye"] = [](QPainter& p) {
            QPainterPath eye;
            eye.moveTo(3, 16);
            // Two quadratic curves, from (3, 16) to (29, 16) and back again, form the almond
            // outline.
            eye.quadTo(16, 3, 29, 16);
            eye.quadTo(16, 29, 3, 16);
            p.setPen(ink());
            p.setBrush(Qt::white);
            p.drawPath(eye);
            p.setBrush(kRed);
            p.drawEllipse(QPointF(16, 16), 6, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(16, 16), 2.5, 2.5);
        };
        g["stapel"] = [](QPainter& p) {
            // Counting down draws the back card, 8 units up and to the right, first, so card 0
            // ends up in front. The gear is drawn last, over the front card.
            for (int i = 2; i >= 0; --i) {
                p.setPen(ink());
                p.setBrush(Qt::white);
                p.drawRect(QRectF(3 + i * 4, 11 - i * 4, 18, 16));
                photo(p, QRectF(5 + i * 4, 13 - i * 4, 14, 12));
            }
            gear(p, QPointF(24, 24), 6);
        };
        g["Paintbrush"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(QColor(0xC8, 0x9A, 0x5A));
            // The handle is a slanted quadrilateral. The red tip starts at its lower edge, from
            // (12, 16) to (16, 20).
            p.drawPolygon(QPolygonF{{27, 3}, {29, 5}, {16, 20}, {12, 16}});
            p.setBrush(kRed);
            QPainterPath tip;
            tip.moveTo(12, 16);
            tip.lineTo(16, 20);
            tip.cubicTo(14, 26, 8, 29, 3, 29);
            tip.cubicTo(5, 25, 6, 18, 12, 16);
            p.drawPath(tip);
        };
        g["Layer-Vector"] = [](QPainter& p) {
            photo(p, QRectF(3, 3, 26, 22));
            p.setPen(ink());
            p.setBrush(Qt::white);
            p.drawRect(QRectF(15, 15, 14, 14));
            photo(p, QRectF(17, 17, 10, 10));
        };
        g["cliparts"] = [](QPainter& p) {
            photo(p, QRectF(3, 8, 22, 20));
            star(p, QPointF(23, 10), 8, kSun);
        };
        g["Shape-Symetrical"] = [](QPainter& p) {
            p.setPen(ink(2.0));
            p.setBrush(kSky);
            p.drawEllipse(QRectF(3, 3, 14, 14));
            p.setBrush(kSun);
            p.drawRect(QRectF(15, 15, 13, 13));
            p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 28), QPointF(28, 4));
        };
        g["Photo-Add"] = [](QPainter& p) {
            photo(p, QRectF(3, 3, 13, 12));
            photo(p, QRectF(17, 3, 12, 12));
            photo(p, QRectF(3, 17, 13, 12));
            p.setPen(Qt::NoPen);
            p.setBrush(kHill);
            p.drawEllipse(QPointF(23, 23), 6.5, 6.5);
            p.setPen(QPen(Qt::white, 2.2));
            p.drawLine(QPointF(23, 19), QPointF(23, 27));
            p.drawLine(QPointF(19, 23), QPointF(27, 23));
        };
        g["masks"] = [](QPainter& p) {
            photo(p, QRectF(3, 3, 26, 26));
            QPainterPath outside;
            outside.addRect(QRectF(3, 3, 26, 26));
            QPainterPath hole;
            hole.addEllipse(QRectF(7, 6, 18, 20));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x27, 0x46, 0x75, 200));
            // The rectangle minus the ellipse is a frame with an oval hole. Darkening it leaves
            // only the oval of the picture uncovered.
            p.drawPath(outside.subtracted(hole));
        };
        g["Photo-Dodge"] = [](QPainter& p) {
            photo(p, QRectF(3, 6, 26, 22));
            p.setPen(Qt::NoPen);
            QRadialGradient glow(QPointF(12, 14), 10);
            // White fades from alpha 230 at the centre to fully transparent at radius 10.
            glow.setColorAt(0, QColor(255, 255, 255, 230));
            glow.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(12, 14), 10, 10);
        };
        g["Image-Paint"] = [](QPainter& p) {  // a palette
            QPainterPath pal;
            pal.addEllipse(QRectF(3, 5, 26, 22));
            QPainterPath hole;
            hole.addEllipse(QRectF(18, 17, 6, 6));
            p.setPen(ink());
            p.setBrush(QColor(0xE8, 0xC9, 0x94));
            // The hole is cut out of the palette path, so whatever lies behind it shows through.
            p.drawPath(pal.subtracted(hole));
            const QColor dots[] = {kRed, kBlue, kHill, kSun};
            const QPointF at[] = {{9, 12}, {15, 9}, {22, 11}, {9, 19}};
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 4; ++i) {
                p.setBrush(dots[i]);
                p.drawEllipse(at[i], 2.6, 2.6);
            }
        };
        g["Preset"] = [](QPainter& p) {
            for (int i = 0; i < 4; ++i) {
                // i % 2 picks the column and i / 2 the row, giving cells at (3, 3), (17, 3), (3,
                // 17) and (17, 17).
                const QRectF r(3 + (i % 2) * 14, 3 + (i / 2) * 14, 12, 12);
                photo(p, r);
                if (i == 1 || i == 2) {
                    p.setPen(Qt::NoPen);
                    // Only cells 1 and 2 get a translucent overlay: brown at top right and dark at
                    // bottom left.
                    p.setBrush(i == 1 ? QColor(120, 70, 20, 110) : QColor(40, 40, 40, 120));
                    p.drawRect(r);
                }
            }
        };
        g["Lichtreflex"] = [](QPainter& p) {
            photo(p, QRectF(3, 3, 26, 26));
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 3; ++i) {
                // Three white circles along a diagonal, with alpha 150, 120 and 90 and radii 4, 3
                // and 2.
                p.setBrush(QColor(255, 255, 255, 150 - i * 30));
                p.drawEllipse(QPointF(9 + i * 7, 9 + i * 6), 4 - i, 4 - i);
            }
        };
        g["expert"] = [](QPainter& p) {
            photo(p, QRectF(3, 3, 20, 18));
            gear(p, QPointF(22, 22), 8);
        };
        g["print"] = [](QPainter& p) { printer(p, QRectF(3, 4, 26, 24)); };
        g["print-pictures"] = [](QPainter& p) {
            printer(p, QRectF(3, 10, 26, 19));
            photo(p, QRectF(9, 2, 14, 11));
        };
        g["album"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kHill);
            p.drawRoundedRect(QRectF(4, 3, 24, 26), 2, 2);
            p.setBrush(QColor(0x2F, 0x6B, 0x3A));
            p.drawRect(QRectF(4, 3, 4, 26));
            photo(p, QRectF(11, 8, 14, 12));
        };
        g["calendar"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(4, 5, 24, 23), 2, 2);
            p.setBrush(kRed);
            p.drawRect(QRectF(4, 5, 24, 7));
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            // A red header, then a 3 by 4 grid of small ink squares below it.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    p.drawRect(QRectF(7 + c * 5.2, 15 + r * 4.2, 2.6, 2.4));
        };
        g["poster"] = [](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(Qt::NoBrush);
            photo(p, QRectF(3, 3, 26, 26));
            p.setPen(QPen(Qt::white, 1.4, Qt::DashLine));
            p.drawLine(QPointF(16, 3), QPointF(16, 29));
            p.drawLine(QPointF(3, 16), QPointF(29, 16));
        };
        g["mail"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3, 8, 26, 18));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF{{3, 8}, {16, 19}, {29, 8}});
            p.setPen(Qt::NoPen);
            p.setBrush(kSun);
            p.drawEllipse(QPointF(26, 24), 4, 4);
        };
        g["exif"] = [](QPainter& p) {  // a camera with a data line
            p.setPen(ink());
            p.setBrush(QColor(0x5B, 0x6B, 0x80));
            p.drawRoundedRect(QRectF(3, 8, 26, 18), 3, 3);
            p.drawRect(QRectF(10, 5, 8, 4));
            p.setBrush(kSky);
            p.drawEllipse(QPointF(16, 17), 6, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(kSun);
            p.drawEllipse(QPointF(25, 12), 1.6, 1.6);
        };
        g["convert"] = [](QPainter& p) {
            sheet(p, QRectF(3, 3, 13, 17));
            sheet(p, QRectF(16, 12, 13, 17));
            // The arc runs clockwise over the top, from 150 degrees to 70, with its head at the
            // 70-degree end.
            arcArrow(p, QPointF(16, 16), 11, 150, -80, kSun);
        };
        g["logo"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kSky);
            p.drawRect(QRectF(3, 6, 26, 9));
            letterText(p, QRectF(3, 6, 26, 9), QStringLiteral("K"), kInk, 8);
            p.setBrush(kPaper);
            p.drawRect(QRectF(3, 17, 26, 10));
        };
        g["command-bar"] = [](QPainter& p) { bars(p, QRectF(3, 6, 26, 20), 1); };
        g["symbol-bar"] = [](QPainter& p) { bars(p, QRectF(3, 6, 26, 20), 2); };
        g["buttons"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kPaper);
            p.drawRect(QRectF(3, 3, 26, 26));
            p.setBrush(kBlue);
            for (int i = 0; i < 4; ++i)
                p.drawRect(QRectF(6, 6 + i * 5.5, 9, 3.5));
        };
        g["picture-info"] = [](QPainter& p) {
            photo(p, QRectF(3, 3, 20, 17));
            p.setPen(ink());
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(22, 22), 7, 7);
            letterText(p, QRectF(15, 15, 14, 14), QStringLiteral("i"), Qt::white, 10);
        };
        g["quality"] = [](QPainter& p) {
            photo(p, QRectF(3, 3, 22, 20));
            star(p, QPointF(23, 23), 7, kSun);
        };
        g["colours"] = [](QPainter& p) {
            QLinearGradient grad(0, 3, 0, 29);
            // Starts at #E2F3FE, the hex form of kDefaultStartColor, and fades to kBlue at the
            // bottom.
            grad.setColorAt(0, QColor(0xE2, 0xF3, 0xFE));
            grad.setColorAt(1, kBlue);
            p.setPen(ink());
            p.setBrush(grad);
            p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
        };
        g["settings"] = [](QPainter& p) { gear(p, QPointF(16, 16), 13); };
        g["scale"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kPaper);
            p.drawRect(QRectF(3, 3, 26, 26));
            // Two arrows run along the same diagonal in opposite directions, putting heads at both
            // corners.
            arrow(p, QPointF(9, 23), QPointF(25, 7), kBlue);
            arrow(p, QPointF(23, 9), QPointF(7, 25), kBlue);
        };
        g["help"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(16, 16), 13, 13);
            // help and info share this blue disc. Only the letter differs.
            letterText(p, QRectF(3, 3, 26, 26), QStringLiteral("?"), Qt::white, 18);
        };
        g["support"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kPaper);
            p.drawRoundedRect(QRectF(3, 4, 22, 16), 4, 4);
            // The tail of the first bubble. The yellow bubble drawn next covers the first one's
            // lower right.
            p.drawPolygon(QPolygonF{{8, 19}, {8, 25}, {14, 19}});
            p.setBrush(kSun);
            p.drawRoundedRect(QRectF(13, 13, 16, 12), 4, 4);
        };
        g["update"] = [](QPainter& p) {
            // Two 160-degree arcs start opposite each other, leaving two 20-degree gaps.
            arcArrow(p, QPointF(16, 16), 11, 90, 160, kHill);
            arcArrow(p, QPointF(16, 16), 11, 270, 160, kHill);
        };
        g["info"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(16, 16), 13, 13);
            letterText(p, QRectF(3, 3, 26, 26), QStringLiteral("i"), Qt::white, 18);
        };
        g["language"] = [](QPainter& p) {
            p.setPen(ink());
            p.setBrush(kSky);
            p.drawEllipse(QPointF(16, 16), 13, 13);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(10, 3, 12, 26));
            p.drawLine(QPointF(3, 16), QPointF(29, 16));
            p.drawLine(QPointF(16, 3), QPointF(16, 29));
        };
        g["app"] = [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(16, 16), 14, 14);
            photo(p, QRectF(8, 9, 16, 14));
        };
        g["close"] = [](QPainter& p) {
            p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9, 9), QPointF(23, 23));
            p.drawLine(QPointF(23, 9), QPointF(9, 23));
        };
        return g;
    }();
    return table;
}

} // namespace

// Exact, case-sensitive key lookup. False means drawCommandIcon would paint the fallback circle.
bool hasCommandIcon(const QString& name) { return glyphs().contains(name); }

QImage drawCommandIcon(const QString& name, int size)
{
    // Premultiplied ARGB. The transparent fill is needed because a new QImage's pixels are
    // uninitialised.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps the 32-unit design space onto the image: the factor is 0.5 at 16 px and 1.5 at 48 px.
    p.scale(size / 32.0, size / 32.0);
    const auto& table = glyphs();
    const auto it = table.constFind(name);
    if (it != table.constEnd()) {
        it.value()(p);
    } else {
        // An unknown name still gets a visible icon, a circle filled with sky blue.
        p.setPen(ink());
        p.setBrush(kSky);
        p.drawEllipse(QPointF(16, 16), 8, 8);
    }
    return image;
}

QIcon commandIcon(const QString& name)
{
    // Built icons stay for the life of the program and are never evicted. Unknown names are cached
    // too, with the fallback circle.
    static QHash<QString, QIcon> cache;
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return it.value();
    QIcon icon;
    // Each size is rasterised from the vector drawing rather than scaled from one pixmap. QIcon
    // then chooses among these sizes.
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(QPixmap::fromImage(drawCommandIcon(name, size)));
    cache.insert(name, icon);
    return icon;
}

} // namespace widgets
