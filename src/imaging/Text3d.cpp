/*
 * Draws text into a picture with shadow, bevel or outline effects. textPath turns the lines into
 * one outline, placed by the alignment and turned about the rectangle's centre. boundsOf grows its
 * bounds by how far the look's offset copies reach. drawText3d paints on a 32-bit copy of just
 * that area and copies the changed rows back, while text3dBounds reports the same area without
 * drawing.
 */
#include "imaging/Text3d.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <cstring>

namespace imaging {
namespace {

// The lines as outlines, placed in the rectangle as the alignment says.
QPainterPath textPath(const Text3d& text)
{
    // Only Centred moves the block down; LeftTop and RightTop both start at the rectangle's top.
    // Each line's baseline is top + i·lineSpacing + ascent. For example, a rectangle 100 high with
    // two lines of spacing 20 starts 30 below its top.
    const QFontMetricsF metrics(text.font);
    const QStringList lines = text.text.split(QLatin1Char('\n'));
    const double lineHeight = metrics.lineSpacing();
    const double blockHeight = lineHeight * lines.size();
    double top = text.rect.top();
    if (text.alignment == TextAlignment::Centred)
        top = text.rect.top() + (text.rect.height() - blockHeight) / 2.0;
    QPainterPath path;
    for (int i = 0; i < lines.size(); ++i) {
        const double width = metrics.horizontalAdvance(lines[i]);
        double left = text.rect.left();
        if (text.alignment == TextAlignment::Centred)
            left = text.rect.left() + (text.rect.width() - width) / 2.0;
        else if (text.alignment == TextAlignment::RightTop)
            left = text.rect.left() + text.rect.width() - width;
        path.addText(QPointF(left, top + i * lineHeight + metrics.ascent()), text.font, lines[i]);
    }
    if (text.tenthsOfDegree != 0) {
        const QPointF centre = QRectF(text.rect).center();
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        // Picture y grows downward, so QTransform::rotate turns clockwise on screen; the sign is
        // flipped so a positive angle turns anticlockwise. The translations on either side make
        // the turn pivot on the rectangle's centre.
        turn.rotate(-text.tenthsOfDegree / 10.0);
        turn.translate(-centre.x(), -centre.y());
        path = turn.map(path);
    }
    return path;
}

struct Bevel {
    int depth;     // pixels the light and shadow copies are moved
    int strength;  // their opacity, 0..255
    bool raised;   // light from the top left (raised) or the bottom right (inset)
};

// Normal and the shadow looks get depth 0, so they have no bevel.
Bevel bevelOf(TextLook look)
{
    switch (look) {
    case TextLook::InsetExtraLight: return {1, 128, false};
    case TextLook::InsetLight: return {1, 255, false};
    case TextLook::InsetHeavy: return {2, 255, false};
    case TextLook::InsetExtraHeavy: return {3, 255, false};
    case TextLook::RaisedExtraLight: return {1, 128, true};
    case TextLook::RaisedLight: return {1, 255, true};
    case TextLook::RaisedHeavy: return {2, 255, true};
    case TextLook::RaisedExtraHeavy: return {3, 255, true};
    default: return {0, 0, true};
    }
}

QColor withAlpha(QRgb rgb, int alpha)
{
    QColor colour = QColor::fromRgb(rgb);
    colour.setAlpha(alpha);
    return colour;
}

// The shadow copies drawn under the text: one for a drop shadow, one per step for a block.
void drawShadow(QPainter& p, const QPainterPath& path, const Text3d& text, bool block)
{
    const QColor shadow = QColor::fromRgb(text.shadowColour);
    // A block is built from copies at fractions of the offset, drawn farthest first so that nearer
    // copies cover it. For example, offset (3, -1) gives copies at (3, -1), (2, -0.67) and (1,
    // -0.33).
    const int steps = block ? std::max(std::abs(text.shadow.x()), std::abs(text.shadow.y())) : 1;
    for (int step = steps; step >= 1; --step) {
        const double share = double(step) / steps;
        p.fillPath(path.translated(text.shadow.x() * share, text.shadow.y() * share), shadow);
    }
}

void paint(QPainter& p, const Text3d& text, const QPainterPath& path)
{
    const QColor colour = QColor::fromRgb(text.colour);
    switch (text.look) {
    case TextLook::Normal:
        break;
    case TextLook::DropShadow:
        drawShadow(p, path, text, false);
        break;
    case TextLook::BlockShadow:
        drawShadow(p, path, text, true);
        break;
    case TextLook::OutlineBlock: {
        drawShadow(p, path, text, true);
        p.fillPath(path, colour);
        // QFont::pixelSize is -1 for a font sized in points, so the outline width is then 1;
        // otherwise it is pixelSize/24, at least 1. The text is filled before the stroke so the
        // outline lies on top, which is why this case returns early.
        const double width = std::max(1.0, text.font.pixelSize() > 0 ? text.font.pixelSize() / 24.0 : 1.0);
        p.strokePath(path, QPen(QColor::fromRgb(text.shadowColour), width));
        return;
    }
    default: {
        const Bevel bevel = bevelOf(text.look);
        const int toLight = bevel.raised ? -bevel.depth : bevel.depth;
        p.fillPath(path.translated(toLight, toLight), withAlpha(text.highlight, bevel.strength));
        p.fillPath(path.translated(-toLight, -toLight), withAlpha(text.shadowColour, bevel.strength));
        break;
    }
    }
    p.fillPath(path, colour);
}

// The margin added around the outline's bounds is the largest shadow component plus 2, or the
// bevel depth plus 1. For example, shadow (2, 2) grows the bounds by 4 pixels on each side.
int reachOf(const Text3d& text)
{
    switch (text.look) {
    case TextLook::DropShadow:
    case TextLook::BlockShadow:
    case TextLook::OutlineBlock: return std::max(std::abs(text.shadow.x()), std::abs(text.shadow.y())) + 2;
    default: return bevelOf(text.look).depth + 1;
    }
}

QRect boundsOf(const Text3d& text, const QPainterPath& path)
{
    const int reach = reachOf(text);
    // toAlignedRect rounds outward to whole pixels before the margin is added.
    return path.boundingRect().toAlignedRect().adjusted(-reach, -reach, reach, reach);
}

} // namespace

QRect text3dBounds(const Text3d& text)
{
    return boundsOf(text, textPath(text));
}

void drawText3d(Picture& picture, const Text3d& text)
{
    if (picture.isNull() || text.text.isEmpty())
        return;
    // An 8-bit picture is widened to 24 bits first, since the painting happens in RGB32 or ARGB32.
    if (picture.bitsPerPixel() == 8)
        picture.convertTo(24);
    // Painted on a copy Qt can draw on, then only the touched rows go back.
    const QPainterPath path = textPath(text);
    const QRect area = boundsOf(text, path).intersected(picture.rect());
    if (area.isEmpty())
        return;
    // Only the affected area is copied. For 32-bit pictures ARGB32 keeps their alpha.
    QImage canvas = picture.image().copy(area).convertToFormat(picture.bitsPerPixel() == 32 ? QImage::Format_ARGB32
                                                                                            : QImage::Format_RGB32);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        // Shifting by the area's corner lets the path, built in picture coordinates, land on the
        // canvas.
        p.translate(-area.topLeft());
        paint(p, text, path);
    }
    // The canvas is brought back to the picture's depth so its rows can be copied byte for byte.
    // The area lies inside picture.rect(), so each copy stays within the row.
    const Picture drawn = Picture::fromImage(canvas, picture.bitsPerPixel());
    const int bytes = picture.bytesPerPixel();
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(picture.scanLine(area.top() + y) + bytes * area.left(), drawn.scanLine(y),
                    size_t(bytes) * area.width());
}

} // namespace imaging
