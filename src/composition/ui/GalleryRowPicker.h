#pragma once
// How a row of the clip-art gallery is picked: a click on a row; a drag started on a row and held
// for kHoldMs, which picks the row then under the pointer; Enter or Space on the current row
// (the arrow keys move through the rows as in any list). Each pick is told once.

#include <QObject>
#include <QPoint>
#include <QTimer>

class QListWidget;

namespace composition {

class GalleryRowPicker : public QObject {
    Q_OBJECT
public:
    static constexpr int kHoldMs = 200;

    // Watches `list`, whose child it becomes.
    explicit GalleryRowPicker(QListWidget* list);

signals:
    void picked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mouseEvent(QEvent* event);
    bool keyEvent(QEvent* event);
    void held();
    int rowAt(QPoint viewportPos) const;

    QListWidget* list_;
    // Kept apart: while the list is being destroyed its events still pass the filter, and it
    // can no longer be asked for its viewport.
    QWidget* viewport_;
    QTimer hold_;
    bool pressed_ = false;
    bool dragging_ = false;
    int pressedRow_ = -1;
    QPoint pressPos_;
    QPoint lastPos_;
};

} // namespace composition
