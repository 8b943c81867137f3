/*
 * Supports a picture-in-picture object. It sizes a square canvas large enough to hold the picture
 * at any turn and caps the size of loaded photos. It also builds that canvas with the picture
 * centred and its alpha taken from an optional mask, turns an image about its centre, and resizes
 * a frame as a square about its centre. JPEG objects are loaded at the capped size and then pass
 * once through JPEG encoding and decoding.
 */
#include "fx/PicInPicObject.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace fx {

// The side is the picture's diagonal, so the picture turned about the canvas centre stays inside
// it. For example, 300x400 gives 500.
int objectCanvasSide(QSize picture)
{
    const double w = picture.width();
    const double h = picture.height();
    return int(std::nearbyint(std::sqrt(w * w + h * h)));
}

// Keeps the aspect ratio and orientation. The longer side becomes the limit, and the shorter side
// is scaled by limit/longer, rounded, and at least 1.
QSize objectPhotoSize(QSize picture)
{
    const int longer = std::max(picture.width(), picture.height());
    const int shorter = std::min(picture.width(), picture.height());
    if (longer <= kObjectPhotoLimit)
        return picture;
    const int other = std::max(1, int(std::nearbyint(double(kObjectPhotoLimit) * shorter / longer)));
    return picture.width() >= picture.height() ? QSize(kObjectPhotoLimit, other) : QSize(other, kObjectPhotoLimit);
}

// Pixels outside the centred picture stay transparent. A null colour picture still gets an empty
// canvas. Without a mask, alpha is 255. Otherwise the mask is scaled smoothly to the colour size
// and its maskIntensity gives each pixel's alpha.
QImage objectCanvas(const imaging::Picture& colour, const imaging::Picture* mask)
{
    const int side = objectCanvasSide(colour.size());
    QImage canvas(side, side, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    if (colour.isNull())
        return canvas;
    const int left = (side - colour.width()) / 2;
    const int top = (side - colour.height()) / 2;
    const QImage pixels = colour.image().convertToFormat(QImage::Format_RGB32);
    QImage alpha;
    if (mask && !mask->isNull())
        alpha = mask->image()
                    .convertToFormat(QImage::Format_RGB32)
                    .scaled(colour.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < colour.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const QRgb* grey = alpha.isNull() ? nullptr : reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(canvas.scanLine(y + top)) + left;
        for (int x = 0; x < colour.width(); ++x)
            to[x] = qRgba(qRed(from[x]), qGreen(from[x]), qBlue(from[x]), grey ? maskIntensity(grey[x]) : 255);
    }
    return canvas;
}

// Spans from (10, 10) to half the base's shorter side. For example, a 400x300 base gives a 140x140
// rectangle.
QRectF newObjectPlace(QSize base)
{
    const int half = std::min(base.width(), base.height()) / 2;
    return QRectF(QPointF(10, 10), QPointF(half, half));
}

// Any multiple of 360 returns the reference as it is. The turned image keeps the reference's size,
// so corners that move outside are cut off.
QImage turnedObject(const QImage& reference, double degrees)
{
    const double rest = std::fmod(degrees, 360.0);
    if (rest == 0)
        return reference;
    QImage turned(reference.size(), QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre(reference.width() / 2.0, reference.height() / 2.0);
    painter.translate(centre);
    painter.rotate(rest);
    painter.translate(-centre);
    painter.drawImage(0, 0, reference);
    painter.end();
    return turned.convertToFormat(QImage::Format_ARGB32);
}

// Only the dragged axis of the handle counts, and the half side is at least 2, so the square is at
// least 4 wide.
QRectF squareAboutCentre(const QRectF& frame, ObjectHandle handle, QPointF dragged)
{
    const QPointF centre = frame.center();
    const bool horizontal = handle == ObjectHandle::Left || handle == ObjectHandle::Right;
    const double distance = horizontal ? std::abs(dragged.x() - centre.x()) : std::abs(dragged.y() - centre.y());
    const double half = std::max(2.0, distance);
    return QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
}

} // namespace fx

#include "imaging/Codecs.h"
#include "imaging/Upright.h"

namespace fx {

// The JPEG check looks for the extension text anywhere in the lower-cased path. Other files load
// at 24 bits and are set upright. A JPEG loads directly or already resized to objectPhotoSize, is
// set upright, and is then re-encoded and decoded.
imaging::Picture loadObjectPicture(const QString& path)
{
    const QString lower = path.toLower();
    const int orientation = imaging::pendingOrientation(path);
    if (!lower.contains(QLatin1String(".jpg")) && !lower.contains(QLatin1String(".jpeg")))
        return imaging::uprightPicture(imaging::loadPicture(path, 24), orientation);
    const imaging::PictureInfo info = imaging::readPictureInfo(path);
    const QSize size = objectPhotoSize(QSize(info.width, info.height));
    const imaging::Picture photo = imaging::uprightPicture(
        size == QSize(info.width, info.height) ? imaging::loadPicture(path, 24)
                                               : imaging::loadPictureResized(path, size.width(), size.height()),
        orientation);
    return imaging::loadPictureFromData(imaging::encodeJpeg(photo, imaging::jpegQualityForFactor(4)), 24);
}

} // namespace fx
