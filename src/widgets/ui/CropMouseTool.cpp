/*
 * One tool for two kinds of crop: frame_, moved or resized by eight grips and turned from outside
 * when allowed, and quad_, four free corners for a perspective cut. A press hit-tests in picture
 * coordinates with a tolerance derived from the zoom to choose what to drag. Moves update the
 * frame or corner and emit frameChanged, and release ends the drag. paint shades what will be cut
 * away and draws optional thirds guides, the outline and the grips. cut uses whichever mode is
 * active.
 */
#include "widgets/ui/CropMouseTool.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace widgets {

namespace {

// Linear interpolation: t = 0 gives a, t = 1 gives b, and 1/3 a third of the way.
QPointF lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// A circular arrow: the pointer turns the frame here.
QCursor turnCursor()
{
    // Built once on first use and reused for every call.
    static const QCursor cursor = [] {
        QPixmap pixmap(24, 24);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Each shape is drawn twice, wide white under narrow black, so the arrow shows on both
        // dark and light pictures.
        for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, std::pair{QColor(Qt::black), 2.0}}) {
            p.setPen(QPen(colour, width));
            // Qt arc angles are in sixteenths of a degree: the arc starts at 30 degrees and spans
            // 280, leaving a gap where the head sits.
            p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 280 * 16);
            QPolygonF head({QPointF(20, 2), QPointF(21, 10), QPointF(13, 8)});
            p.setBrush(colour);
            p.drawPolygon(head);
        }
        p.end();
        // The hot spot is the centre of the 24x24 pixmap.
        return QCursor(pixmap, 12, 12);
    }();
    return cursor;
}

// Corners get diagonal cursors by their slant, edges horizontal or vertical ones, and Inside the
// move cursor; anything else gets a cross.
Qt::CursorShape gripCursor(CropGrip grip)
{
    switch (grip) {
    case CropGrip::TopLeft: case CropGrip::BottomRight: return Qt::SizeFDiagCursor;
    case CropGrip::TopRight: case CropGrip::BottomLeft: return Qt::SizeBDiagCursor;
    case CropGrip::Left: case CropGrip::Right: return Qt::SizeHorCursor;
    case CropGrip::Top: case CropGrip::Bottom: return Qt::SizeVerCursor;
    case CropGrip::Inside: return Qt::SizeAllCursor;
    default: return Qt::CrossCursor;
    }
}

void drawGrip(QPainter& painter, QPointF at, int size)
{
    // The box is centred on the point.
    const QRectF box(at.x() - size / 2.0, at.y() - size / 2.0, size, size);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
}

} // namespace

CropMouseTool::CropMouseTool(QObject* parent) : QObject(parent) {}

void CropMouseTool::setPictureSize(QSize size)
{
    // A new size sets the frame's limits and puts the quad on the picture's full corners.
    frame_.setBounds(QSizeF(size));
    quad_.reset(QSizeF(size));
}

void CropMouseTool::resetFrame()
{
    frame_.reset();
    // The quad goes back to the frame's bounds, and any drag in progress is abandoned.
    quad_.reset(frame_.bounds());
    dragging_ = false;
    draggedCorner_ = -1;
    emit frameChanged();
}

imaging::Picture CropMouseTool::cut(const imaging::Picture& picture) const
{
    if (perspective_)
        return imaging::cutPerspective(picture, quad_.corners());
    return cutToFrame(picture, frame_);
}

double CropMouseTool::tolerance(const PictureView& view) const
{
    // Grips are gripSize screen pixels wide, plus a little room for the hand.
    return (gripSize_ / 2.0 + 2.0) / (view.zoomFactor() / 100.0);
}

bool CropMouseTool::mousePress(PictureView& view, QMouseEvent* event)
{
    // pressed is emitted for every button, before the left-button check.
    emit pressed();
    if (event->button() != Qt::LeftButton)
        return false;
    const QPointF at = view.viewportToPictureF(event->position());
    if (perspective_) {
        // A result of -1 means no corner is near enough, and then no drag starts.
        draggedCorner_ = quad_.cornerAt(at, tolerance(view));
        dragging_ = draggedCorner_ >= 0;
        return true;
    }
    // The hit test picks a grip, inside or outside, and beginDrag also gets whether turning is
    // allowed; dragging() reports whether a drag began.
    frame_.beginDrag(frame_.hitTest(at, tolerance(view)), at, rotationAllowed_);
    dragging_ = frame_.dragging();
    return true;
}

bool CropMouseTool::mouseMove(PictureView& view, QMouseEvent* event)
{
    if (!dragging_)
        return false;
    const QPointF at = view.viewportToPictureF(event->position());
    if (perspective_)
        quad_.moveCorner(draggedCorner_, at);
    else
        frame_.dragTo(at);
    emit frameChanged();
    return true;
}

bool CropMouseTool::mouseRelease(PictureView& view, QMouseEvent* event)
{
    if (!dragging_)
        return false;
    // The release point is applied as a final move before the drag ends.
    mouseMove(view, event);
    frame_.endDrag();
    dragging_ = false;
    draggedCorner_ = -1;
    return true;
}

QCursor CropMouseTool::cursorAt(PictureView& view, QPoint pos)
{
    const QPointF at = view.viewportToPictureF(QPointF(pos));
    if (perspective_)
        return quad_.cornerAt(at, tolerance(view)) >= 0 ? QCursor(Qt::SizeAllCursor) : QCursor(Qt::CrossCursor);
    const CropGrip grip = frame_.hitTest(at, tolerance(view));
    // Outside the frame, the turn cursor shows only when turning is allowed and a frame exists.
    if (grip == CropGrip::Outside)
        return rotationAllowed_ && !frame_.isEmpty() ? turnCursor() : QCursor(Qt::CrossCursor);
    return QCursor(gripCursor(grip));
}

void CropMouseTool::paint(PictureView& view, QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (perspective_)
        paintQuad(view, painter);
    else if (!frame_.isEmpty())
        paintFrame(view, painter);
    painter.restore();
}

void CropMouseTool::paintFrame(PictureView& view, QPainter& painter)
{
    const imaging::Quad c = frame_.corners();
    QPolygonF shape;
    for (const QPointF& p : c)
        shape << view.pictureToViewport(p);

    // The part that will be cut away is shaded.
    QPainterPath outside;
    outside.addRect(QRectF(view.pictureRect()));
    QPainterPath inside;
    inside.addPolygon(shape);
    inside.closeSubpath();
    // Subtracting the frame's polygon from the picture rectangle leaves the part to be cut away,
    // darkened with black at alpha 110 of 255.
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 110));

    if (guides_) {
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DashLine));
        for (double t : {1.0 / 3.0, 2.0 / 3.0}) {
            // Lines between points a third and two thirds along opposite edges follow the frame's
            // turn and divide it into nine parts.
            painter.drawLine(QLineF(lerp(shape[0], shape[1], t), lerp(shape[3], shape[2], t)));
            painter.drawLine(QLineF(lerp(shape[0], shape[3], t), lerp(shape[1], shape[2], t)));
        }
    }
    painter.setBrush(Qt::NoBrush);
    // A 3-pixel white line under a 1-pixel black one keeps the outline visible on any picture.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawPolygon(shape);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolygon(shape);

    if (rotationAllowed_) {
        // The turning area begins just outside the frame: a dotted ring round the frame shows it.
        const QPointF centre = view.pictureToViewport(frame_.centre());
        // The radius is the centre-to-corner distance plus one grip size, so the ring passes just
        // outside the corners.
        const double radius = std::hypot(shape[0].x() - centre.x(), shape[0].y() - centre.y()) + gripSize_;
        painter.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DotLine));
        painter.drawEllipse(centre, radius, radius);
    }
    static constexpr CropGrip grips[] = {CropGrip::TopLeft, CropGrip::Top, CropGrip::TopRight, CropGrip::Right,
                                         CropGrip::BottomRight, CropGrip::Bottom, CropGrip::BottomLeft, CropGrip::Left};
    // Grips are drawn without antialiasing so their edges stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (CropGrip g : grips)
        drawGrip(painter, view.pictureToViewport(frame_.gripPosition(g)), gripSize_);
}

void CropMouseTool::paintQuad(PictureView& view, QPainter& painter)
{
    QPolygonF shape;
    for (const QPointF& p : quad_.corners())
        shape << view.pictureToViewport(p);
    QPainterPath outside;
    outside.addRect(QRectF(view.pictureRect()));
    QPainterPath inside;
    inside.addPolygon(shape);
    inside.closeSubpath();
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 110));
    if (guides_) {
        // Lines that become the thirds of the corrected picture.
        try {
            // The homography maps the unit square onto the quad, so its lines at 1/3 and 2/3
            // become straight thirds of the corrected picture. If building or mapping throws, the
            // guides are left out and painting goes on.
            const imaging::Homography h = imaging::rectangleToQuad(1.0, 1.0, quad_.corners());
            painter.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DashLine));
            for (double t : {1.0 / 3.0, 2.0 / 3.0}) {
                painter.drawLine(QLineF(view.pictureToViewport(h.map({t, 0})), view.pictureToViewport(h.map({t, 1}))));
                painter.drawLine(QLineF(view.pictureToViewport(h.map({0, t})), view.pictureToViewport(h.map({1, t}))));
            }
        } catch (const std::exception&) {
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawPolygon(shape);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolygon(shape);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Quad grips are drawn 2 pixels larger than the frame's.
    for (const QPointF& p : shape)
        drawGrip(painter, p, gripSize_ + 2);
}

} // namespace widgets
