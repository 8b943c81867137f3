/*
 * Lets the user select areas of a layered picture and move, resize and turn its layers, acting as
 * the mouse tool of its own PictureView. A press picks the action from the mouse mode: the magic
 * wand selects at once, the shape modes collect points until release, and in Layers mode a grip or
 * a layer hit starts a resize, turn or move based on the frame and rotation saved at the press.
 * The first move of a layer drag saves one undo step, and release applies the last move, ends the
 * drag and signals the change. Painting draws the layers, the selection overlay, the shape in
 * progress and the current layer's grips.
 */
#include "widgets/ui/LayeredView.h"

#include "fx/PicInPicObject.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace widgets {

namespace {

// The grip radius and the turning grip's distance are in viewport pixels, so grips keep their size
// at any zoom.
constexpr double kHandleRadius = 5;
constexpr double kRotateHandleDistance = 24;
// In picture units, because it is checked against the layer frame in picture coordinates.
constexpr double kMinimumLayerSide = 4;

// Normalising lets a drag run in any direction: from (10,10) to (4,2) gives a 6 by 8 rectangle at
// (4,2).
QRectF dragRect(QPointF a, QPointF b) { return QRectF(a, b).normalized(); }

} // namespace

LayeredView::LayeredView(QWidget* parent) : PictureView(parent)
{
    // The view registers itself as its tool, so the mouse, paint and cursor overrides below
    // receive the base view's events.
    setTool(this);
    setWheelZooms(true);
}

void LayeredView::loadBackground(const imaging::Picture& background)
{
    picture_.setBackground(background);
    setPicture(picture_.background());
    renewMaskOverlay();
    emit selectionChanged();
}

void LayeredView::pictureChanged()
{
    if (picture_.background().isNull())
        clear();
    else
        setPicture(picture_.background());
    // The layer count may have shrunk, for example after undo; a current layer past the end falls
    // back to 0, the background.
    if (current_ > picture_.layerCount())
        setCurrentLayer(0);
    renewMaskOverlay();
    toolChanged();
}

void LayeredView::setMouseMode(LayeredMouseMode mode)
{
    mode_ = mode;
    drag_ = Drag::None;
    toolChanged();
}

void LayeredView::setLayerHandles(bool resize, bool rotate)
{
    resizeHandles_ = resize;
    rotateHandle_ = rotate;
    toolChanged();
}

void LayeredView::setCurrentLayer(int number)
{
    // Clamped into 0..layerCount, where 0 stands for the background; an unchanged value emits
    // nothing.
    const int next = std::clamp(number, 0, picture_.layerCount());
    if (next == current_)
        return;
    current_ = next;
    toolChanged();
    emit currentLayerChanged(current_);
}

void LayeredView::saveUndoStep()
{
    picture_.saveUndoStep();
    emit undoStepSaved();
}

bool LayeredView::undo()
{
    if (!picture_.undo())
        return false;
    pictureChanged();
    emit selectionChanged();
    emit layersChanged();
    return true;
}

QPointF LayeredView::picturePoint(QPointF viewportPos) const { return viewportToPictureF(viewportPos); }

std::vector<QPointF> LayeredView::handlePositions() const
{
    std::vector<QPointF> handles;
    // Empty while the background or an out-of-range layer is current, which leaves no grip to hit
    // or draw.
    if (current_ < 1 || current_ > picture_.layerCount())
        return handles;
    const PictureLayer& layer = picture_.layer(current_);
    const QPolygonF outline = layer.outline();
    // The first four entries are the outline's corners in viewport coordinates; the code takes 0
    // and 1 as the top edge and treats a corner's opposite as the one two places on.
    for (int i = 0; i < 4; ++i)
        handles.push_back(pictureToViewport(outline[i]));
    // The turning handle stands above the middle of the top edge.
    const QPointF topMiddle = (handles[0] + handles[1]) / 2;
    const QPointF centre = pictureToViewport(layer.frame.center());
    QPointF up = topMiddle - centre;
    const double length = std::hypot(up.x(), up.y());
    // The direction from the frame centre to the top middle keeps the turning grip on the layer's
    // turned top side; a zero length falls back to straight up.
    up = length > 0 ? up / length : QPointF(0, -1);
    handles.push_back(topMiddle + up * kRotateHandleDistance);
    return handles;
}

int LayeredView::handleAt(QPointF viewportPos) const
{
    const std::vector<QPointF> handles = handlePositions();
    for (int i = 0; i < int(handles.size()); ++i) {
        // Grips switched off are skipped so they cannot be grabbed; a hit lies within 7 viewport
        // pixels of the grip's centre.
        if ((i < 4 && !resizeHandles_) || (i == 4 && !rotateHandle_))
            continue;
        const QPointF d = handles[i] - viewportPos;
        if (std::hypot(d.x(), d.y()) <= kHandleRadius + 2)
            return i;
    }
    return -1;
}

bool LayeredView::mousePress(PictureView&, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || picture_.isEmpty())
        return false;
    const QPointF at = picturePoint(event->position());
    anchor_ = last_ = at;
    undoSavedForDrag_ = false;

    if (mode_ != LayeredMouseMode::Layers) {
        if (mode_ == LayeredMouseMode::SelectMagicWand) {
            // Flooring picks the pixel under the pointer, so -0.5 maps to -1 and is rejected as
            // outside instead of being rounded to pixel 0.
            const QPoint seed(int(std::floor(at.x())), int(std::floor(at.y())));
            if (!picture_.background().rect().contains(seed))
                return true;
            // The undo step is saved before the mask changes, so undo brings back the previous
            // selection.
            saveUndoStep();
            picture_.mask().selectMagicWand(picture_.background(), seed, fx::kMagicWandTolerance, intensity_);
            renewMaskOverlay();
            toolChanged();
            emit selectionChanged();
            return true;
        }
        // Rectangle, ellipse and freehand modes all start a shape drag here; only freehand keeps
        // adding points as the mouse moves.
        drag_ = Drag::Shape;
        freehand_ = QPolygonF{at};
        toolChanged();
        return true;
    }

    handle_ = handleAt(event->position());
    if (handle_ >= 0) {
        // Grips win over layers: index 4 is the turning grip, 0 to 3 the corners.
        drag_ = handle_ == 4 ? Drag::Rotate : Drag::Resize;
    } else {
        const int hit = picture_.layerAt(at);
        setCurrentLayer(hit);
        // A click on the background makes layer 0 current and starts no drag.
        if (hit == 0) {
            emit backgroundClicked();
            return true;
        }
        drag_ = Drag::Move;
    }
    // Each move is computed from these press values and the press point, so the result depends
    // only on where the pointer is now.
    frameAtPress_ = picture_.layer(current_).frame;
    rotationAtPress_ = picture_.layer(current_).rotation;
    return true;
}

bool LayeredView::mouseMove(PictureView&, QMouseEvent* event)
{
    if (drag_ == Drag::None)
        return false;
    const QPointF at = picturePoint(event->position());
    if (drag_ == Drag::Shape) {
        if (mode_ == LayeredMouseMode::SelectFreehand)
            freehand_ << at;
        last_ = at;
        toolChanged();
        return true;
    }
    // Undo is saved on the first move, so a press that never moves adds no layer undo step; shape
    // drags save theirs in finishShape.
    if (!undoSavedForDrag_) {
        saveUndoStep();
        undoSavedForDrag_ = true;
    }
    PictureLayer& layer = picture_.layer(current_);
    if (drag_ == Drag::Move) {
        layer.frame = frameAtPress_.translated(at - anchor_);
    } else if (drag_ == Drag::Rotate) {
        const QPointF c = frameAtPress_.center();
        // Adds the pointer's change of angle around the press-time centre, in degrees. Example:
        // press straight right of the centre and move straight below it; with y pointing down
        // atan2 goes from 0 to pi/2, adding 90 degrees.
        const double before = std::atan2(anchor_.y() - c.y(), anchor_.x() - c.x());
        const double now = std::atan2(at.y() - c.y(), at.x() - c.x());
        layer.rotation = rotationAtPress_ + (now - before) * 180 / std::numbers::pi;
    } else {
        // Corner handles work in the layer's own (unturned) frame; the opposite corner stays.
        QTransform unturn;
        const QPointF c = frameAtPress_.center();
        unturn.translate(c.x(), c.y());
        unturn.rotate(-rotationAtPress_);
        unturn.translate(-c.x(), -c.y());
        // The pointer is turned back by the press-time rotation about the press-time centre, so it
        // can be compared with the unturned frame.
        const QPointF local = unturn.map(at);
        // With ctrlSquares_ on and Ctrl held, squaring about the centre replaces the
        // opposite-corner rule and skips the minimum-size check.
        if (ctrlSquares_ && (event->modifiers() & Qt::ControlModifier)) {
            constexpr fx::ObjectHandle kCorners[4] = {fx::ObjectHandle::TopLeft, fx::ObjectHandle::TopRight,
                                                      fx::ObjectHandle::BottomRight, fx::ObjectHandle::BottomLeft};
            layer.frame = fx::squareAboutCentre(frameAtPress_, kCorners[handle_], local);
            toolChanged();
            return true;
        }
        const QPointF corners[4] = {frameAtPress_.topLeft(), frameAtPress_.topRight(), frameAtPress_.bottomRight(),
                                    frameAtPress_.bottomLeft()};
        // The opposite corner is two places on in this order: for handle 0 (top left) it is 2
        // (bottom right).
        const QPointF opposite = corners[(handle_ + 2) % 4];
        QRectF frame = dragRect(opposite, local);
        // A frame narrower or shorter than 4 picture units is ignored, so the layer keeps its last
        // accepted frame.
        if (frame.width() >= kMinimumLayerSide && frame.height() >= kMinimumLayerSide)
            layer.frame = frame;
    }
    toolChanged();
    return true;
}

bool LayeredView::mouseRelease(PictureView& view, QMouseEvent* event)
{
    if (drag_ == Drag::None)
        return false;
    // The release position is applied as a final move before the drag ends.
    mouseMove(view, event);
    const Drag ended = drag_;
    drag_ = Drag::None;
    if (ended == Drag::Shape)
        finishShape();
    else if (undoSavedForDrag_)
        emit layersChanged();
    toolChanged();
    return true;
}

void LayeredView::finishShape()
{
    saveUndoStep();
    fx::SelectionMask& mask = picture_.mask();
    const QRectF box = dragRect(anchor_, last_);
    // The fractional box becomes inclusive pixel bounds, floor for left and top and ceil minus 1
    // for right and bottom: x from 2.3 to 5.0 covers pixels 2 to 4.
    const QRect pixels(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                       QPoint(int(std::ceil(box.right())) - 1, int(std::ceil(box.bottom())) - 1));
    switch (mode_) {
    case LayeredMouseMode::SelectRectangle: mask.selectRectangle(pixels, intensity_); break;
    case LayeredMouseMode::SelectEllipse: mask.selectEllipse(pixels, intensity_); break;
    case LayeredMouseMode::SelectFreehand: mask.selectPolygon(freehand_, intensity_); break;
    default: break;
    }
    freehand_.clear();
    renewMaskOverlay();
    emit selectionChanged();
}

void LayeredView::renewMaskOverlay()
{
    const fx::SelectionMask& mask = picture_.mask();
    if (mask.isNull() || !mask.hasSelection()) {
        maskOverlay_ = QImage();
        return;
    }
    // Rebuilt at mask size; each selected pixel gets blue with alpha up to 90 in proportion to its
    // mask value, so 255 gives 90 and 128 gives 45.
    maskOverlay_ = QImage(mask.size(), QImage::Format_ARGB32_Premultiplied);
    maskOverlay_.fill(Qt::transparent);
    for (int y = 0; y < mask.size().height(); ++y) {
        const uchar* values = mask.values().scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(maskOverlay_.scanLine(y));
        for (int x = 0; x < mask.size().width(); ++x) {
            if (values[x]) {
                const int a = values[x] * 90 / 255;
                out[x] = qPremultiply(qRgba(0, 140, 255, a));
            }
        }
    }
}

void LayeredView::paint(PictureView&, QPainter& painter)
{
    if (picture_.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target = pictureRect();
    // Picture-to-viewport transform: the scale is target size over background size, so a 400-wide
    // picture in an 800-wide target is scaled by 2.
    QTransform toView;
    toView.translate(target.left(), target.top());
    toView.scale(double(target.width()) / picture_.background().width(),
                 double(target.height()) / picture_.background().height());

    for (int n = 1; n <= picture_.layerCount(); ++n) {
        const PictureLayer& layer = picture_.layer(n);
        const QPointF c = layer.frame.center();
        // Each layer turns about its own frame centre in picture coordinates before the view
        // transform; layers are painted from 1 upwards, so higher numbers end up on top.
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(layer.rotation);
        t.translate(-c.x(), -c.y());
        painter.setTransform(t * toView);
        // transparency is used as an alpha from 0 to 255, so 255 paints fully opaque.
        painter.setOpacity(layer.transparency / 255.0);
        painter.drawImage(layer.frame, layer.pixels);
    }
    painter.setOpacity(1);

    painter.setTransform(toView);
    if (!maskOverlay_.isNull()) {
        painter.drawImage(QPointF(0, 0), maskOverlay_);
        const QRect box = picture_.mask().bounds();
        painter.setTransform(QTransform());
        // QRect's right and bottom are inclusive, so 1 is added to reach the outer edge of the
        // last pixel; the white line under a black dash is drawn in viewport pixels and does not
        // grow with zoom.
        const QRectF frame(pictureToViewport(box.topLeft()), pictureToViewport(QPointF(box.right() + 1, box.bottom() + 1)));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(frame);
    }
    painter.setTransform(QTransform());

    if (drag_ == Drag::Shape) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        const QRectF box(pictureToViewport(dragRect(anchor_, last_).topLeft()),
                         pictureToViewport(dragRect(anchor_, last_).bottomRight()));
        if (mode_ == LayeredMouseMode::SelectRectangle)
            painter.drawRect(box);
        else if (mode_ == LayeredMouseMode::SelectEllipse)
            painter.drawEllipse(box);
        else if (mode_ == LayeredMouseMode::SelectFreehand) {
            QPolygonF shown;
            for (const QPointF& p : freehand_)
                shown << pictureToViewport(p);
            painter.drawPolyline(shown);
        }
    }

    // Only in Layers mode with a layer current, where handlePositions gives five points.
    if (mode_ == LayeredMouseMode::Layers && current_ >= 1) {
        const std::vector<QPointF> handles = handlePositions();
        QPolygonF outline(handles.begin(), handles.begin() + 4);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 128, 128), 1, Qt::DashLine));
        painter.drawPolygon(outline);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        for (int i = 0; i < 5; ++i) {
            if ((i < 4 && !resizeHandles_) || (i == 4 && !rotateHandle_))
                continue;
            if (i == 4)
                painter.drawEllipse(handles[i], kHandleRadius, kHandleRadius);
            else
                painter.drawRect(QRectF(handles[i] - QPointF(kHandleRadius, kHandleRadius),
                                        QSizeF(2 * kHandleRadius, 2 * kHandleRadius)));
        }
    }
    painter.restore();
}

QCursor LayeredView::cursorAt(PictureView&, QPoint pos)
{
    if (mode_ != LayeredMouseMode::Layers)
        return Qt::CrossCursor;
    const int handle = handleAt(pos);
    if (handle == 4)
        return Qt::PointingHandCursor;
    // Even corner indexes get the falling diagonal cursor, odd ones the rising diagonal.
    if (handle >= 0)
        return (handle % 2 == 0) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    // Over a layer the cursor shows the move arrows, and elsewhere the plain arrow.
    return picture_.layerAt(picturePoint(pos)) > 0 ? Qt::SizeAllCursor : Qt::ArrowCursor;
}

} // namespace widgets
