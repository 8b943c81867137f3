/*
 * Connects the picture view's mouse to the morph session. Presses and drags become brush
 * applications at whole picture pixels, and the session returns the picture area it re-rendered,
 * so only that part of the viewport is repainted. The brush outline is kept as a viewport position
 * and invalidated at its old and new place on every move. paint draws the session's destination
 * picture, limited to the exposed region, and then the outline in alternating light and dark
 * segments.
 */
#include "manual/ui/MorphMouseTool.h"

#include "manual/MorphPreview.h"
#include "manual/MorphSession.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace manual {

MorphMouseTool::MorphMouseTool(widgets::PictureView& view, MorphSession& session, QObject* parent)
    : QObject(parent)
    , view_(view)
    , session_(session)
{
}

QPoint MorphMouseTool::pixelAt(QMouseEvent* event) const
{
    // The point is floored, not truncated, so positions left of or above the picture map to
    // negative pixels: -0.5 becomes -1, not 0.
    const QPointF p = view_.viewportToPictureF(event->position());
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

void MorphMouseTool::repaintPicture(const QRect& area)
{
    if (area.isEmpty())
        return;
    // The far corner is bottomRight() + 1 because QRect's bottomRight is inclusive; for example, a
    // 1x1 area at (10,10) spans picture coordinates 10 to 11.
    const QRectF shown(view_.pictureToViewport(area.topLeft()), view_.pictureToViewport(area.bottomRight() + QPoint(1, 1)));
    // Two extra viewport pixels on each side cover the rounding at fractional zoom.
    view_.viewport()->update(shown.toAlignedRect().adjusted(-2, -2, 2, 2));
    emit pictureChanged();
}

QRect MorphMouseTool::outlineRect() const
{
    if (!outline_)
        return {};
    // Half the brush size in viewport pixels (zoomFactor is a percentage), plus 3 for the pen and
    // rounding; size 40 at 200 % gives 40 + 3 = 43.
    const double reach = session_.brush().size / 2.0 * view_.zoomFactor() / 100.0 + 3;
    return QRectF(*outline_ - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)).toAlignedRect();
}

void MorphMouseTool::moveOutline(QPointF to)
{
    // The old rectangle is invalidated before the move and the new one after it, so no stale
    // outline stays on screen.
    view_.viewport()->update(outlineRect());
    outline_ = to;
    view_.viewport()->update(outlineRect());
}

void MorphMouseTool::showOutlineAtCentre()
{
    outline_ = QRectF(view_.viewport()->rect()).center();
    view_.viewport()->update();
}

bool MorphMouseTool::mousePress(widgets::PictureView&, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return false;
    // Left and right reach the session as different buttons; other buttons are left unhandled for
    // the view.
    const fx::MorphButton button = event->button() == Qt::LeftButton ? fx::MorphButton::Left : fx::MorphButton::Right;
    moveOutline(event->position());
    session_.press(button, pixelAt(event));
    return true;
}

bool MorphMouseTool::mouseMove(widgets::PictureView&, QMouseEvent* event)
{
    moveOutline(event->position());
    if (!session_.buttonHeld())
        return false;
    repaintPicture(session_.move(pixelAt(event)));
    return true;
}

bool MorphMouseTool::mouseRelease(widgets::PictureView&, QMouseEvent* event)
{
    if (!session_.buttonHeld())
        return false;
    // buttons() lists the buttons still down after this release, so while one of the two remains
    // pressed the stroke goes on and the release is swallowed.
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton))
        return true;
    session_.release();
    return true;
}

void MorphMouseTool::paint(widgets::PictureView& view, QPainter& painter)
{
    const QImage& picture = session_.destination().image();
    const QRect target = view.pictureRect();
    if (!picture.isNull() && !target.isEmpty()) {
        // Only what is exposed: the picture can be large.
        const QRegion update = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
        // When the painter has no system clip, the whole picture rectangle is drawn.
        const QRect exposed = update.isEmpty() ? target : update.boundingRect().intersected(target);
        if (!exposed.isEmpty()) {
            const QPointF a = view.viewportToPictureF(exposed.topLeft());
            const QPointF b = view.viewportToPictureF(exposed.bottomRight() + QPoint(1, 1));
            // Widened by one pixel so that partly exposed pixels at the edges are drawn when
            // scaled, then clipped to the picture.
            const QRect source = QRectF(a, b).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(picture.rect());
            const QRectF drawn(view.pictureToViewport(source.topLeft()), view.pictureToViewport(source.bottomRight() + QPoint(1, 1)));
            painter.drawImage(drawn, picture, source);
        }
    }
    if (!outline_)
        return;
    // The same scale as outlineRect, without its 3-pixel margin.
    const double radius = session_.brush().size / 2.0 * view.zoomFactor() / 100.0;
    const QVector<QPointF> points = brushOutlinePoints(*outline_, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < points.size(); ++i) {
        // Alternating half-transparent white and black keeps the outline visible on both light and
        // dark picture areas.
        painter.setPen(i % 2 ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 160));
        // The modulo joins the last point to the first, closing the outline.
        painter.drawLine(points[i], points[(i + 1) % points.size()]);
    }
}

QCursor MorphMouseTool::cursorAt(widgets::PictureView&, QPoint)
{
    return Qt::CrossCursor;
}

} // namespace manual
