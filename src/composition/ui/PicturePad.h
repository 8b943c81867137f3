#pragma once
// A picture shown fitted into the widget from its top-left corner, reporting the mouse in the
// picture's pixels (for dragging text and picking colours).

#include "imaging/Picture.h"

#include <QWidget>

namespace composition {

class PicturePad : public QWidget {
    Q_OBJECT
public:
    explicit PicturePad(QWidget* parent = nullptr);

    void setPicture(const imaging::Picture& picture);
    const imaging::Picture& picture() const { return picture_; }
    // The picture's pixel under a point of the widget.
    QPoint toPicture(QPointF widgetPoint) const;

signals:
    void pressed(QPoint picturePoint);
    void moved(QPoint picturePoint);
    void released(QPoint picturePoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scale() const;

    imaging::Picture picture_;
    QImage shown_;
};

} // namespace composition
