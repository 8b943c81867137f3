/*
 * Shows a picture scaled to fit inside the widget from its top-left corner and turns mouse
 * presses, moves and releases into signals that carry the picture pixel under the pointer.
 * setPicture keeps the picture and a screen copy of it. paintEvent draws that copy with scale(),
 * and toPicture divides by the same factor, so drawing and hit-testing stay in step.
 */
#include "composition/ui/PicturePad.h"

#include "widgets/EditedPictureProfile.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace composition {

PicturePad::PicturePad(QWidget* parent) : QWidget(parent)
{
    // With tracking on, moved is emitted on every pointer move, not only while a button is held.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void PicturePad::setPicture(const imaging::Picture& picture)
{
    picture_ = picture;
    shown_ = picture.isNull() ? QImage() : widgets::toScreenImage(picture);
    update();
}

double PicturePad::scale() const
{
    if (picture_.isNull())
        return 1.0;
    // The smaller ratio keeps the whole picture inside the widget: a 400x200 picture in a 200x200
    // widget gets min(0.5, 1.0) = 0.5, and 100 rows stay empty below it.
    return std::min(double(width()) / picture_.width(), double(height()) / picture_.height());
}

QPoint PicturePad::toPicture(QPointF widgetPoint) const
{
    const double s = scale();
    // floor keeps points left of or above the picture negative: widget x -1 at scale 0.5 gives -2,
    // where truncation would give 0. Points past the drawn picture are not clamped and map beyond
    // its size.
    return {int(std::floor(widgetPoint.x() / s)), int(std::floor(widgetPoint.y() / s))};
}

void PicturePad::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Mid));
    if (shown_.isNull())
        return;
    const double s = scale();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The copy is drawn from (0, 0) at scale() times its size, the mapping that toPicture
    // reverses.
    p.drawImage(QRectF(0, 0, shown_.width() * s, shown_.height() * s), shown_);
}

void PicturePad::mousePressEvent(QMouseEvent* event)
{
    emit pressed(toPicture(event->position()));
}

void PicturePad::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(toPicture(event->position()));
}

void PicturePad::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(toPicture(event->position()));
}

} // namespace composition
