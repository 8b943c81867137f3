/*
 * Tracks a left-button drag over the picture and turns it into a rectangle of whole picture
 * pixels. Press records an anchor clamped to the picture and clears any region; each move and the
 * release call dragTo, which rebuilds the rectangle from the anchor and the current clamped point
 * and hands it to setRegion. setRegion emits regionChanged only when the stored rectangle really
 * changes, and paint draws the stored rectangle in viewport coordinates.
 */
#include "widgets/ui/RegionMouseTool.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace widgets {

RegionMouseTool::RegionMouseTool(QObject* parent) : QObject(parent) {}

void RegionMouseTool::setRegion(const QRect& region)
{
    // Normalising first lets a rectangle given with negative width or height count as the same
    // region as its positive form; anything empty becomes the null QRect, so all empty inputs
    // compare equal and emit nothing twice.
    const QRect r = region.normalized();
    const QRect next = r.isEmpty() ? QRect() : r;
    if (next == region_)
        return;
    region_ = next;
    emit regionChanged(region_);
}

QPointF RegionMouseTool::clampedPoint(const PictureView& view, QPointF viewportPos) const
{
    // The point is clamped to the picture's edges (0 to width, 0 to height inclusive), so a drag
    // that leaves the picture stops at its border.
    const QSize size = view.pictureSize();
    const QPointF at = view.viewportToPictureF(viewportPos);
    return {std::clamp(at.x(), 0.0, double(size.width())), std::clamp(at.y(), 0.0, double(size.height()))};
}

void RegionMouseTool::dragTo(const PictureView& view, QPointF viewportPos)
{
    // Every pixel the dragged rectangle touches belongs to the region.
    const QPointF at = clampedPoint(view, viewportPos);
    // Floor on the low side and ceil on the high side widen the rectangle to every pixel touched;
    // e.g. anchor (2.3, 4.0) and point (5.6, 1.2) give left 2, top 1, right 6, bottom 4, so
    // QRect(2, 1, 4, 3).
    const int left = int(std::floor(std::min(anchor_.x(), at.x())));
    const int top = int(std::floor(std::min(anchor_.y(), at.y())));
    const int right = int(std::ceil(std::max(anchor_.x(), at.x())));
    const int bottom = int(std::ceil(std::max(anchor_.y(), at.y())));
    setRegion(QRect(left, top, right - left, bottom - top));
}

bool RegionMouseTool::mousePress(PictureView& view, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    anchor_ = clampedPoint(view, event->position());
    dragging_ = true;
    // The old region is dropped at the press, so the frame disappears until the first move
    // produces a new rectangle.
    clearRegion();
    return true;
}

bool RegionMouseTool::mouseMove(PictureView& view, QMouseEvent* event)
{
    if (!dragging_)
        return false;
    dragTo(view, event->position());
    return true;
}

bool RegionMouseTool::mouseRelease(PictureView& view, QMouseEvent* event)
{
    // Any button's release ends a drag that the left button started.
    if (!dragging_)
        return false;
    dragTo(view, event->position());
    dragging_ = false;
    return true;
}

void RegionMouseTool::paint(PictureView& view, QPainter& painter)
{
    if (region_.isEmpty())
        return;
    // The far corner is left+width, top+height (the pixel edge, not QRect::bottomRight), so the
    // box covers whole pixels at any zoom; shrinking by one keeps the one-pixel pen inside it. The
    // solid white pen under the black dashes keeps the frame visible on dark and light pictures.
    const QRectF box(view.pictureToViewport(QPointF(region_.topLeft())),
                     view.pictureToViewport(QPointF(region_.left() + region_.width(),
                                                    region_.top() + region_.height())));
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.restore();
}

QCursor RegionMouseTool::cursorAt(PictureView&, QPoint) { return QCursor(Qt::CrossCursor); }

} // namespace widgets
