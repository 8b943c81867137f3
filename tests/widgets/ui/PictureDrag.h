#pragma once
// Mouse drags over a picture view, given in picture pixels, as the user makes them.

#include "widgets/ui/PictureView.h"

#include <QApplication>
#include <QMouseEvent>

#include <vector>

namespace widgetstest {

inline void sendMouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Presses the left button over the first pixel, moves over the others and lets go over the last.
inline void dragOver(widgets::PictureView* view, const std::vector<QPoint>& pixels)
{
    auto at = [view](QPoint p) { return view->pictureToViewport(QPointF(p) + QPointF(0.5, 0.5)); };
    QWidget* viewport = view->viewport();
    sendMouse(viewport, QEvent::MouseButtonPress, at(pixels.front()), Qt::LeftButton, Qt::LeftButton);
    for (size_t i = 1; i < pixels.size(); ++i)
        sendMouse(viewport, QEvent::MouseMove, at(pixels[i]), Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, at(pixels.back()), Qt::LeftButton, Qt::NoButton);
}

} // namespace widgetstest
