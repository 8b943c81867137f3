#include "print/AlbumFrame.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace print {
namespace {

// A bevel of `width` pixels inside `r`: top and left in `light`, bottom and right in `dark`.
void bevel(QPainter& p, const QRect& r, int width, const QColor& light, const QColor& dark)
{
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        if (e.width() < 2 || e.height() < 2)
            return;
        p.setPen(light);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(dark);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
}

} // namespace

void drawAlbumFrame(imaging::Picture& picture, double scale, bool onBackground)
{
    QImage image = picture.image().convertToFormat(QImage::Format_RGB32);
    const auto px = [scale](int reportPixels) { return std::max(1, int(std::lround(reportPixels * scale))); };
    const int shadow = px(2);
    const QRect frame(0, 0, image.width() - shadow, image.height() - shadow);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QColor grey(128, 128, 128);
        // the drop shadow, offset to the right and down
        p.fillRect(QRect(shadow, frame.bottom() + 1, frame.width(), shadow), grey);
        p.fillRect(QRect(frame.right() + 1, shadow, shadow, frame.height()), grey);
        const QColor corner = onBackground ? grey : QColor(Qt::white);
        p.fillRect(QRect(0, frame.bottom() + 1, shadow, shadow), corner);
        p.fillRect(QRect(frame.right() + 1, 0, shadow, shadow), corner);
        // silver line, outer band shaded blue, raised inner band lit white
        const int line = px(1);
        const int band = px(5);
        bevel(p, frame, line, QColor(192, 192, 192), QColor(192, 192, 192));
        bevel(p, frame.adjusted(line, line, -line, -line), band, QColor(192, 192, 192), QColor(0, 0, 160));
        bevel(p, frame.adjusted(line + band, line + band, -line - band, -line - band), band,
              Qt::white, QColor(160, 160, 160));
    }
    picture = imaging::Picture::fromImage(image, 24);
}

} // namespace print
