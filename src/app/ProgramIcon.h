#pragma once
// The program's window icon, painted in several sizes. Needs a QGuiApplication.

#include <QIcon>

namespace app {

QIcon programIcon();

} // namespace app
