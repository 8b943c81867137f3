/*
 * Turns clicks, held drags and Enter or Space into picked signals for a list widget. It filters
 * two objects: the viewport for the mouse and the list for keys. Mouse events are always let
 * through, so the list still selects and scrolls as usual. pressed_, dragging_ and pressedRow_ tie
 * a press to its moves, its release and the hold timer.
 */
#include "composition/ui/GalleryRowPicker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace composition {

GalleryRowPicker::GalleryRowPicker(QListWidget* list) : QObject(list), list_(list), viewport_(list->viewport())
{
    // One-shot timer, started when a drag begins; its timeout runs held.
    hold_.setSingleShot(true);
    hold_.setInterval(kHoldMs);
    connect(&hold_, &QTimer::timeout, this, &GalleryRowPicker::held);
    list_->installEventFilter(this);
    viewport_->installEventFilter(this);
}

bool GalleryRowPicker::eventFilter(QObject* watched, QEvent* event)
{
    // Compared against the stored viewport pointer, never list_->viewport().
    if (watched == viewport_)
        return mouseEvent(event);
    if (watched == list_)
        return keyEvent(event);
    return false;
}

int GalleryRowPicker::rowAt(QPoint viewportPos) const
{
    const QModelIndex index = list_->indexAt(viewportPos);
    // -1 means the point lies on no row.
    return index.isValid() ? index.row() : -1;
}

bool GalleryRowPicker::mouseEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        pressed_ = true;
        dragging_ = false;
        pressPos_ = lastPos_ = mouse->position().toPoint();
        pressedRow_ = rowAt(pressPos_);
        return false;
    }
    case QEvent::MouseMove: {
        if (!pressed_)
            return false;
        lastPos_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A drag starts only from a press on a row, once the pointer has moved the drag distance:
        // press at (5,5), move to (9,12) gives 4 + 7 = 11.
        if (!dragging_ && pressedRow_ >= 0
            && (lastPos_ - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            // Started once per drag; later moves only update lastPos_.
            hold_.start();
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !pressed_)
            return false;
        pressed_ = false;
        hold_.stop();
        // A drag let go before it was held long enough picks nothing.
        if (!dragging_ && pressedRow_ >= 0 && rowAt(mouse->position().toPoint()) == pressedRow_)
            emit picked(pressedRow_);
        return false;
    }
    default:
        return false;
    }
}

void GalleryRowPicker::held()
{
    // Does nothing once the button was released or no drag began.
    if (!pressed_ || !dragging_)
        return;
    // The release that follows picks nothing more.
    pressed_ = false;
    // The row now under the pointer, which may differ from the row pressed.
    const int row = rowAt(lastPos_);
    if (row >= 0)
        emit picked(row);
}

bool GalleryRowPicker::keyEvent(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool picks = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    // Masking KeypadModifier lets keypad Enter pick; any other modifier, or no current row, leaves
    // the key to the list.
    if (!picks || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || list_->currentRow() < 0)
        return false;
    emit picked(list_->currentRow());
    // Consumed, so the list does not also act on the key.
    return true;
}

} // namespace composition
