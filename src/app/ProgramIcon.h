#pragma once
// The program's icon: the window icon in several sizes (needs a QGuiApplication), and one size
// as a picture, which the build writes into the desktop's icon theme.

#include <QIcon>
#include <QImage>

namespace app {

inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage programIconImage(int size);
QIcon programIcon();

} // namespace app
