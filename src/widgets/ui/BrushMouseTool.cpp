/*
 * Edits its own copy of the picture and hands it to the view after each change. A press starts a
 * stroke mask and a transparent picture-sized overlay. Moves add lines to the mask and colour only
 * newly covered overlay pixels, and paint draws that overlay over the view. Release pushes the
 * unchanged picture onto the undo stack and applies the stroke. Clone strokes need both the source
 * point and the offset set first.
 */
#include "widgets/ui/BrushMouseTool.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace widgets {

BrushMouseTool::BrushMouseTool(PictureView& view, QObject* parent) : QObject(parent), view_(view) {}

void BrushMouseTool::setPicture(const imaging::Picture& picture)
{
    // Everything tied to the old picture is dropped, including an unfinished stroke and its
    // overlay.
    picture_ = picture;
    undo_.clear();
    source_.reset();
    offset_.reset();
    painting_ = false;
    overlay_ = QImage();
    view_.setPicture(picture_);
    emit stateChanged();
}

void BrushMouseTool::setMode(Mode mode)
{
    mode_ = mode;
    resetClone();
}

bool BrushMouseTool::undo()
{
    if (!undo_.canUndo())
        return false;
    picture_ = undo_.pop();
    // Undo also clears the clone source and offset, so the next press takes a new source.
    source_.reset();
    offset_.reset();
    view_.setPicture(picture_);
    emit pictureChanged();
    emit stateChanged();
    return true;
}

void BrushMouseTool::resetClone()
{
    source_.reset();
    offset_.reset();
    view_.toolChanged();
    emit stateChanged();
}

void BrushMouseTool::setPicking(bool on)
{
    picking_ = on;
    view_.toolChanged();
}

QPoint BrushMouseTool::pixelAt(PictureView& view, QMouseEvent* event) const
{
    return view.viewportToPicture(event->position().toPoint());
}

std::optional<QRgb> BrushMouseTool::colourAt(QPoint pixel) const
{
    if (picture_.isNull() || !picture_.rect().contains(pixel))
        return std::nullopt;
    // One-byte pixels are grey and repeat their byte; others are read with byte 2 as red and byte
    // 0 as blue.
    const uchar* p = picture_.scanLine(pixel.y()) + pixel.x() * picture_.bytesPerPixel();
    if (picture_.bytesPerPixel() == 1)
        return qRgb(p[0], p[0], p[0]);
    return qRgb(p[2], p[1], p[0]);
}

bool BrushMouseTool::mousePress(PictureView& view, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || picture_.isNull())
        return false;
    const QPoint at = pixelAt(view, event);
    if (picking_) {
        if (const auto colour = colourAt(at))
            emit colourPicked(*colour);
        return true;
    }
    // Clone takes two presses before painting: the first inside the picture sets the source, the
    // next fixes the offset. Example: source (50, 40) and press (80, 60) give offset (-30, -20),
    // so (80, 60) copies from (50, 40).
    if (mode_ == Mode::Clone) {
        if (!source_) {
            if (picture_.rect().contains(at)) {
                source_ = at;
                emit stateChanged();
            }
            return true;
        }
        if (!offset_) {
            // A press on the source itself would give a zero offset, so it is ignored.
            if (at == *source_)
                return true;
            offset_ = *source_ - at;
            emit stateChanged();
        }
    }
    startStroke(at);
    return true;
}

bool BrushMouseTool::mouseMove(PictureView& view, QMouseEvent* event)
{
    const QPoint at = pixelAt(view, event);
    if (picking_) {
        if (const auto colour = colourAt(at))
            emit colourUnderPointer(*colour);
        return true;
    }
    if (!painting_)
        return false;
    extendStroke(at);
    return true;
}

bool BrushMouseTool::mouseRelease(PictureView& view, QMouseEvent* event)
{
    // Releases that end no left-button stroke are still consumed while picking, and otherwise
    // passed on.
    if (!painting_ || event->button() != Qt::LeftButton)
        return picking_;
    // The release point is added first so the stroke reaches it.
    extendStroke(pixelAt(view, event));
    painting_ = false;
    overlay_ = QImage();
    // The picture before the stroke goes on the undo stack, so undo returns to it.
    undo_.push(picture_);
    if (mode_ == Mode::Clone)
        fx::applyCloneStroke(picture_, stroke_, *offset_, brush_.tip);
    else
        fx::applyBrushStroke(picture_, stroke_, brush_);
    stroke_ = fx::StrokeMask();
    view_.setPicture(picture_);
    emit pictureChanged();
    emit stateChanged();
    return true;
}

void BrushMouseTool::startStroke(QPoint at)
{
    painting_ = true;
    stroke_ = fx::StrokeMask(brush_.tip.shape, brush_.tip.size);
    stroke_.stamp(at);
    last_ = at;
    overlay_ = QImage(picture_.size(), QImage::Format_ARGB32_Premultiplied);
    overlay_.fill(Qt::transparent);
    renewOverlay(QRect(at, at));
}

void BrushMouseTool::extendStroke(QPoint to)
{
    // A repeated point adds nothing.
    if (to == last_)
        return;
    stroke_.line(last_, to);
    renewOverlay(QRect(last_, to).normalized());
    last_ = to;
}

void BrushMouseTool::renewOverlay(const QRect& line)
{
    // The tip reaches half its size from the line, plus 1. Example: size 9 gives reach 5, so a
    // line from (10, 10) to (20, 10) renews x 5..25 and y 5..15, clipped to the picture.
    const int reach = brush_.tip.size / 2 + 1;
    const QRect area = line.adjusted(-reach, -reach, reach, reach).intersected(picture_.rect());
    const int opacity = std::clamp(brush_.tip.opacity, 0, 255);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(overlay_.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Pixels already filled keep their first colour, so overlapping lines do not blend a
            // pixel twice.
            if (out[x] || !stroke_.at(x, y))
                continue;
            QRgb shown;
            if (mode_ == Mode::Clone) {
                // Clone shows the pixel at this one plus the offset; where that lies outside the
                // picture nothing is shown.
                const auto copied = colourAt(QPoint(x, y) + *offset_);
                if (!copied)
                    continue;
                shown = *copied;
            } else {
                // The area lies inside the picture here, so colourAt always has a value.
                shown = fx::blendBrush(brush_.blend, brush_.colour, *colourAt(QPoint(x, y)));
            }
            // The tip opacity becomes the alpha, premultiplied to match the overlay's format.
            out[x] = qPremultiply(qRgba(qRed(shown), qGreen(shown), qBlue(shown), opacity));
        }
    }
    view_.viewport()->update();
}

void BrushMouseTool::paint(PictureView& view, QPainter& painter)
{
    if (!painting_ || overlay_.isNull())
        return;
    const QRect shown = stroke_.bounds().intersected(picture_.rect());
    if (shown.isEmpty())
        return;
    // Only the stroke's bounds are drawn; adding (1, 1) to the bottom-right corner makes the
    // target cover whole pixels at any zoom.
    const QRectF target(view.pictureToViewport(shown.topLeft()), view.pictureToViewport(shown.bottomRight() + QPoint(1, 1)));
    painter.drawImage(target, overlay_, shown);
}

QCursor BrushMouseTool::cursorAt(PictureView&, QPoint)
{
    return picking_ ? QCursor(Qt::PointingHandCursor) : QCursor(Qt::CrossCursor);
}

} // namespace widgets
