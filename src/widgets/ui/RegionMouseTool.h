#pragma once
// The picture view's rectangle region tool: the left button drags a rectangle over the picture
// (the region follows the drag and stays marked afterwards), other buttons pan the view. The
// region is kept in picture pixels, clipped to the picture, and drawn as a dashed frame at any
// zoom. A click without dragging clears it. Cross cursor.

#include "widgets/ui/PictureView.h"

#include <QObject>
#include <QPointF>
#include <QRect>

namespace widgets {

class RegionMouseTool : public QObject, public PictureTool {
    Q_OBJECT
public:
    explicit RegionMouseTool(QObject* parent = nullptr);

    // The marked rectangle in picture pixels; empty when none is marked.
    QRect region() const { return region_; }
    bool hasRegion() const { return !region_.isEmpty(); }
    // Marks a rectangle (normalised; the view clips it when the user drags next).
    void setRegion(const QRect& region);
    void clearRegion() { setRegion(QRect()); }

    bool mousePress(PictureView& view, QMouseEvent* event) override;
    bool mouseMove(PictureView& view, QMouseEvent* event) override;
    bool mouseRelease(PictureView& view, QMouseEvent* event) override;
    void paint(PictureView& view, QPainter& painter) override;
    QCursor cursorAt(PictureView& view, QPoint pos) override;

signals:
    void regionChanged(const QRect& region);

private:
    QPointF clampedPoint(const PictureView& view, QPointF viewportPos) const;
    void dragTo(const PictureView& view, QPointF viewportPos);

    QRect region_;
    QPointF anchor_;
    bool dragging_ = false;
};

} // namespace widgets
