#pragma once
// Size of a picture filling the screen in the quick view, aspect kept.

#include <QSize>

namespace editor {

// aspect = picture width / height. When screen height / picture height is larger than
// screen width / picture width the picture takes the screen width and the height
// round(width / aspect); otherwise the screen height and the width round(height * aspect).
// Empty sizes give an empty size.
QSize quickViewSize(QSize screen, QSize picture);

} // namespace editor
