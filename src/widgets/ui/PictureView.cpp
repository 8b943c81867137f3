/*
 * Keeps the picture as a pixmap and derives everything else from the display mode, the zoom
 * percentage and the scroll bar values. Scale, placement and coordinate mapping all pass through
 * zoomFactor(), scaledSize() and pictureRect(), so each setter refreshes the scroll bar ranges
 * before asking for a repaint. Painting draws only the exposed part; with a colour profile it
 * converts the visible part into sRGB and caches the result. Mouse presses go to the tool first
 * and otherwise start panning, and the wheel zooms about the pointer.
 */
#include "widgets/ui/PictureView.h"

#include "imaging/ColourProfile.h"
#include "widgets/EditedPictureProfile.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace widgets {

PictureView::PictureView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tracking delivers moves with no button held, which the cursor reports and the tool cursor
    // need.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    // A scroll area's viewport fills with the Base role.
    pal.setColor(QPalette::Base, QColor::fromRgb(kBackground));
    viewport()->setPalette(pal);
    viewport()->setCursor(Qt::CrossCursor);
}

void PictureView::setPicture(const imaging::Picture& picture, const QByteArray& iccProfile)
{
    if (picture.isNull()) {
        clear();
        return;
    }
    pixmap_ = QPixmap::fromImage(picture.toDisplayImage());
    // An empty profile makes paintEvent draw the pixmap directly, without conversion.
    profile_ = imaging::needsSrgbConversion(iccProfile) ? iccProfile : QByteArray();
    converted_ = {};
    // A picture 1000 pixels wide scrolls 201 pixels per step.
    horizontalScrollBar()->setSingleStep(pixmap_.width() / 5 + 1);
    verticalScrollBar()->setSingleStep(pixmap_.height() / 5 + 1);
    updateScrollBars();
    viewport()->update();
}

void PictureView::setPicture(const imaging::Picture& picture)
{
    setPicture(picture, EditedPictureProfile::current());
}

QImage PictureView::displayedImage() const
{
    QImage shown = pixmap_.toImage();
    imaging::convertDisplayImageToSrgb(shown, profile_);
    return shown;
}

void PictureView::clear()
{
    pixmap_ = QPixmap();
    profile_.clear();
    converted_ = {};
    updateScrollBars();
    viewport()->update();
}

void PictureView::setNaturalSize()
{
    mode_ = Mode::Normal;
    zoomPercent_ = 100;
    updateScrollBars();
    viewport()->update();
}

void PictureView::fitToView()
{
    mode_ = Mode::Fit;
    updateScrollBars();
    viewport()->update();
}

void PictureView::setZoomPercent(int percent)
{
    mode_ = Mode::Zoom;
    zoomPercent_ = std::clamp(percent, kMinZoom, kMaxZoom);
    updateScrollBars();
    viewport()->update();
}

double PictureView::fitZoomFactor() const
{
    if (pixmap_.isNull())
        return 100.0;
    const QSize area = viewport()->size();
    // The max(1, …) keeps the factor above zero for a collapsed viewport. Example: an 800×600
    // viewport and a 1600×900 picture give fx 0.5 and fy 0.667, so the fit is 50 %.
    const double fx = double(std::max(1, area.width())) / pixmap_.width();
    const double fy = double(std::max(1, area.height())) / pixmap_.height();
    return std::min(fx, fy) * 100.0;
}

double PictureView::zoomFactor() const
{
    switch (mode_) {
    case Mode::Normal: return 100.0;
    case Mode::Fit: return fitZoomFactor();
    case Mode::Zoom: return zoomPercent_;
    }
    return 100.0;
}

bool PictureView::pictureLargerThanView() const
{
    const QSize area = viewport()->size();
    return !pixmap_.isNull()
           && (pixmap_.width() > area.width() || pixmap_.height() > area.height());
}

QSize PictureView::scaledSize() const
{
    if (pixmap_.isNull())
        return {};
    const double f = zoomFactor() / 100.0;
    // A 333-pixel width at 50 % gives 166.5, which rounds to 167. The minimum of 1 keeps a tiny
    // zoom from giving an empty size, which would empty pictureRect.
    return {std::max(1, int(std::lround(pixmap_.width() * f))),
            std::max(1, int(std::lround(pixmap_.height() * f)))};
}

void PictureView::updateScrollBars()
{
    const QSize shown = scaledSize();
    const QSize area = viewport()->size();
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
    // The range is how far the scaled picture overhangs the viewport, 0 when it fits. A 2000-pixel
    // width in an 800-pixel viewport scrolls over 0..1200.
    horizontalScrollBar()->setRange(0, std::max(0, shown.width() - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, shown.height() - area.height()));
}

QRect PictureView::pictureRect() const
{
    const QSize shown = scaledSize();
    if (shown.isEmpty())
        return {};
    const QSize area = viewport()->size();
    // Each axis is decided on its own: centred when narrower than the viewport, otherwise shifted
    // by the scroll value.
    const int x = shown.width() < area.width() ? (area.width() - shown.width()) / 2
                                               : -horizontalScrollBar()->value();
    const int y = shown.height() < area.height() ? (area.height() - shown.height()) / 2
                                                 : -verticalScrollBar()->value();
    return {QPoint(x, y), shown};
}

QPoint PictureView::viewportToPicture(QPoint pos) const
{
    const QRect r = pictureRect();
    if (r.isEmpty())
        return {};
    const double f = zoomFactor() / 100.0;
    // floor rather than truncation, so a position just left of or above the picture maps to pixel
    // -1, not 0.
    return {int(std::floor((pos.x() - r.x()) / f)), int(std::floor((pos.y() - r.y()) / f))};
}

QPointF PictureView::viewportToPictureF(QPointF pos) const
{
    const QRect r = pictureRect();
    if (r.isEmpty())
        return {};
    const double f = zoomFactor() / 100.0;
    return {(pos.x() - r.x()) / f, (pos.y() - r.y()) / f};
}

QPointF PictureView::pictureToViewport(QPointF point) const
{
    const QRect r = pictureRect();
    const double f = zoomFactor() / 100.0;
    return {r.x() + point.x() * f, r.y() + point.y() * f};
}

void PictureView::setTool(PictureTool* tool)
{
    tool_ = tool;
    toolDragging_ = false;
    toolChanged();
}

void PictureView::toolChanged()
{
    // During a tool drag or panning the cursor is left as it is, so the drag or hand cursor stays.
    if (tool_ && !toolDragging_ && !panning_)
        viewport()->setCursor(tool_->cursorAt(*this, viewport()->mapFromGlobal(QCursor::pos())));
    else if (!tool_ && !panning_)
        viewport()->setCursor(Qt::CrossCursor);
    viewport()->update();
}

void PictureView::paintEvent(QPaintEvent* event)
{
    if (pixmap_.isNull())
        return;
    QPainter painter(viewport());
    const QRect target = pictureRect();
    const QRect visible = target.intersected(event->rect());
    if (visible.isEmpty())
        return;
    // Without a profile the pixmap is painted straight; with one, the converted part is copied
    // from the cache.
    if (profile_.isEmpty()) {
        paintPicture(painter, target, visible);
    } else {
        const QRect shown = target.intersected(viewport()->rect());
        const QImage& converted = convertedPart(target, shown);
        const qreal ratio = converted.devicePixelRatio();
        // The cached image is in device pixels, so the source rectangle is scaled by its device
        // pixel ratio.
        painter.drawImage(QPointF(visible.topLeft()), converted,
                          QRectF(QPointF(visible.topLeft() - shown.topLeft()) * ratio, QSizeF(visible.size()) * ratio));
    }
    if (tool_) {
        // paintPicture may have turned smoothing on when reducing; it is turned off before the
        // tool draws over the picture.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        tool_->paint(*this, painter);
    }
}

const QImage& PictureView::convertedPart(QRect target, QRect shown)
{
    const qreal ratio = viewport()->devicePixelRatioF();
    // The cache holds while the pixmap, its placement, the visible part and the device pixel ratio
    // stay the same; scrolling or zooming changes target or shown and causes a fresh conversion.
    if (converted_.key == pixmap_.cacheKey() && converted_.target == target && converted_.shown == shown
        && converted_.image.devicePixelRatio() == ratio)
        return converted_.image;
    // Opaque pictures take Qt's fast RGB32 paths; alpha needs straight (not premultiplied)
    // values for the conversion.
    const bool alpha = pixmap_.hasAlphaChannel();
    QImage part(shown.size() * ratio, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    part.setDevicePixelRatio(ratio);
    // A transparent fill lets alpha pixels show the viewport background once the part is drawn.
    part.fill(alpha ? QColor(Qt::transparent) : QColor::fromRgb(kBackground));
    {
        QPainter partPainter(&part);
        // The target is shifted so the part's origin is the top-left of the shown area.
        paintPicture(partPainter, target.translated(-shown.topLeft()), QRect(QPoint(), shown.size()));
    }
    imaging::convertDisplayImageToSrgb(part, profile_);
    converted_ = {std::move(part), pixmap_.cacheKey(), target, shown};
    return converted_.image;
}

void PictureView::paintPicture(QPainter& painter, QRect target, QRect visible) const
{
    // At natural size the exposed rectangle is copied without scaling.
    if (target.size() == pixmap_.size()) {
        painter.drawPixmap(visible.topLeft(), pixmap_, visible.translated(-target.topLeft()));
        return;
    }
    // Only the exposed part is scaled, so large zooms stay cheap.
    const double f = double(target.width()) / pixmap_.width();
    // Horizontal and vertical scales are computed separately because scaledSize rounds each side
    // on its own. For example, 333×100 at 50 % becomes 167×50, so f is about 0.5015 while g is
    // 0.5.
    const double g = double(target.height()) / pixmap_.height();
    const QRectF source((visible.x() - target.x()) / f, (visible.y() - target.y()) / g,
                        visible.width() / f, visible.height() / g);
    // Smoothing is used only when reducing; enlarged pictures show sharp pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, f < 1.0);
    painter.drawPixmap(QRectF(visible), pixmap_, source);
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes page steps and ranges, and in fit mode also the scale.
    updateScrollBars();
    emit viewportResized();
}

// pictureRect reads the scroll values itself, so a repaint is all that scrolling needs.
void PictureView::scrollContentsBy(int, int) { viewport()->update(); }

void PictureView::mousePressEvent(QMouseEvent* event)
{
    // When the tool takes the press, toolDragging_ routes the release back to it and no panning
    // starts.
    if (tool_ && hasPicture() && tool_->mousePress(*this, event)) {
        toolDragging_ = true;
        viewport()->update();
        event->accept();
        return;
    }
    if (panningEnabled_ && hasPicture()) {
        panning_ = true;
        lastPanPos_ = event->position().toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseMovedOver(event->globalPosition().toPoint());
    // While panning, the tool gets no moves and sets no cursor.
    if (tool_ && hasPicture() && !panning_) {
        if (tool_->mouseMove(*this, event))
            viewport()->update();
        if (!toolDragging_)
            viewport()->setCursor(tool_->cursorAt(*this, pos));
    }
    if (panning_ && event->buttons() != Qt::NoButton) {
        const QPoint delta = pos - lastPanPos_;
        lastPanPos_ = pos;
        // The picture follows the pointer, so the scroll values move against it; setValue keeps
        // them inside the range.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
    }
    reportCursor(pos);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    // The release goes to the tool only if that tool took the press; setTool clears toolDragging_.
    if (toolDragging_) {
        toolDragging_ = false;
        if (tool_) {
            tool_->mouseRelease(*this, event);
            viewport()->setCursor(tool_->cursorAt(*this, event->position().toPoint()));
        }
        viewport()->update();
        event->accept();
        return;
    }
    if (panning_) {
        panning_ = false;
        viewport()->setCursor(tool_ ? tool_->cursorAt(*this, event->position().toPoint()) : QCursor(Qt::CrossCursor));
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void PictureView::wheelEvent(QWheelEvent* event)
{
    if (!(wheelZooms_ || (event->modifiers() & Qt::ControlModifier)) || !hasPicture()) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // One wheel notch is 120 units. Smaller deltas from touchpads give zero steps and are ignored,
    // though the event is still accepted.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        zoomAbout(event->position().toPoint(), steps);
    event->accept();
}

void PictureView::zoomAbout(QPoint pos, int steps)
{
    const QPointF before = viewportToPictureF(pos);
    int next = int(std::lround(zoomFactor()));
    for (int i = 0; i < std::abs(steps); ++i)
        next = steps > 0 ? next + std::max(1, next / 10) : next - std::max(1, next / 10);
    setZoomPercent(next);
    // Keep the picture point under `pos` where it was.
    const double f = zoomFactor() / 100.0;
    // The picture point's offset at the new scale minus the pointer's offset puts the point back
    // under the pointer. When the picture fits on an axis, pictureRect centres it there and
    // ignores that scroll value.
    horizontalScrollBar()->setValue(int(std::lround(before.x() * f)) - pos.x());
    verticalScrollBar()->setValue(int(std::lround(before.y() * f)) - pos.y());
    // The signal gives the clamped percentage.
    emit zoomChangedByUser(zoomPercent_);
}

void PictureView::zoomAboutCentre(int steps)
{
    if (hasPicture() && steps != 0)
        zoomAbout(viewport()->rect().center(), steps);
}

void PictureView::fitByUser()
{
    fitToView();
    // In fit mode the scale is fractional, so it is rounded for the signal.
    emit zoomChangedByUser(int(std::lround(zoomFactor())));
}

void PictureView::naturalSizeByUser()
{
    setNaturalSize();
    emit zoomChangedByUser(100);
}

void PictureView::leaveEvent(QEvent* event)
{
    emit cursorLeft();
    QAbstractScrollArea::leaveEvent(event);
}

void PictureView::reportCursor(QPoint pos)
{
    const QRect r = pictureRect();
    const QRect area = viewport()->rect();
    // Cursors are reported only when the whole picture lies inside the viewport and the pointer is
    // over it.
    if (r.isEmpty() || !area.contains(r) || !r.contains(pos)) {
        emit cursorLeft();
        return;
    }
    emit cursorMoved(pos - r.topLeft(), viewportToPicture(pos));
}

} // namespace widgets
