#pragma once
// The hour-glass cursor for the lifetime of the object, also when the work inside throws.
// Nested ones stack: each gives back the cursor it found. User-interface thread only.

#include <QCursor>
#include <QGuiApplication>

namespace widgets {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace widgets
