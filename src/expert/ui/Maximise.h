#pragma once
// The expert windows open maximised; where no window manager does that, the window takes the
// screen's free area itself.

#include <QScreen>
#include <QWidget>

namespace expert {

inline void showMaximizedOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

} // namespace expert
