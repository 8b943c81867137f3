/*
 * Paints the program icon in code at any square size: a gradient rounded square, six wedge blades
 * and a white hub. programIcon gathers every size in kProgramIconSizes into one QIcon.
 */
#include "app/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace app {

// Six coloured blades round a white centre on a rounded blue square.
QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the antialiased edge inside the image.
    const QRectF square(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient background(square.topLeft(), square.bottomRight());
    background.setColorAt(0.0, QColor(28, 70, 140));
    background.setColorAt(1.0, QColor(70, 170, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(square, size * 0.18, size * 0.18);

    const QColor blades[] = {QColor(241, 196, 15), QColor(230, 126, 34), QColor(231, 76, 60),
                             QColor(155, 89, 182), QColor(52, 152, 219), QColor(46, 204, 113)};
    const double radius = size * 0.36;
    // The origin moves to the centre so that each blade is a wedge starting at (0,0).
    p.translate(size / 2.0, size / 2.0);
    for (int i = 0; i < 6; ++i) {
        QPainterPath blade;
        blade.moveTo(0, 0);
        // Each blade starts at i*60 degrees and spans 62, so neighbours overlap by 2 degrees and
        // no seam shows. At size 64 the radius is about 23 pixels.
        blade.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), i * 60.0, 62.0);
        blade.closeSubpath();
        p.setBrush(blades[i]);
        p.drawPath(blade);
    }
    p.setBrush(Qt::white);
    // The hub, 38% of the blade radius, covers the point where the blades meet.
    p.drawEllipse(QPointF(0, 0), radius * 0.38, radius * 0.38);
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : kProgramIconSizes)
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}

} // namespace app
