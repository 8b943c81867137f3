/*
 * Converts a picture to a screen image once when it is set, then draws it scaled to fit and
 * centred on every paint; a null picture clears it and nothing is painted.
 */
#include "manual/ui/PicturePreview.h"

#include "widgets/EditedPictureProfile.h"

#include <QPainter>

namespace manual {

void PicturePreview::setPicture(const imaging::Picture& picture)
{
    image_ = picture.isNull() ? QImage() : widgets::toScreenImage(picture);
    update();
}

void PicturePreview::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // For example, a 400x200 image in a 300x300 widget is shown at 300x150 with its top at 75.
    const QSize shown = image_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.drawImage(target, image_);
}

} // namespace manual
