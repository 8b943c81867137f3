/*
 * Scales a picture to fill the screen along whichever side limits it, keeping its aspect ratio.
 */
#include "editor/QuickViewFit.h"

#include <cmath>

namespace editor {

QSize quickViewSize(QSize screen, QSize picture)
{
    if (screen.isEmpty() || picture.isEmpty())
        return {};
    const double aspect = double(picture.width()) / picture.height();
    const double heightRatio = double(screen.height()) / picture.height();
    const double widthRatio = double(screen.width()) / picture.width();
    // Example: 4000x3000 on 1920x1080 gives ratios 0.36 and 0.48, so the result is round(1080 *
    // 1.333) x 1080, that is 1440x1080.
    if (heightRatio > widthRatio)
        return QSize(screen.width(), int(std::nearbyint(screen.width() / aspect)));
    return QSize(int(std::nearbyint(screen.height() * aspect)), screen.height());
}

} // namespace editor
