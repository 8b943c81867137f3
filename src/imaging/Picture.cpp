/*
 * Builds, converts and copies the pixels behind Picture. Construction allocates through
 * uninitialisedImage() and then fills. fromImage() converts any QImage to the working layouts, and
 * convertTo() runs through it, so a change of depth follows the same flattening rules. detach()
 * copies through copiedImage() and turns a failed allocation into ImagingError.
 */
#include "imaging/Picture.h"

#include "imaging/PixelMemory.h"

#include <QPainter>

namespace imaging {

Picture::Picture(int width, int height, int bits, QRgb fill)
{
    if (width <= 0 || height <= 0)
        throw ImagingError("picture size must be positive");
    image_ = uninitialisedImage(width, height, formatForBits(bits));
    // A null image from the allocation is taken as lack of memory.
    if (image_.isNull())
        throw ImagingError("not enough memory for a picture of this size");
    // fill(QColor) converts to the stored layout; fill(uint) would take raw bytes.
    if (bits == 8)
        image_.fill(uint(qGray(fill)));
    else
        image_.fill(QColor::fromRgba(bits == 32 ? fill : (fill | 0xff000000u)));
}

Picture Picture::fromImage(const QImage& image, int bits)
{
    if (image.isNull())
        return Picture();
    const QImage::Format target = formatForBits(bits);
    // An image already in the target format is taken as it is, sharing its pixels.
    if (image.format() == target)
        return Picture(image);
    if (bits == 24 && image.hasAlphaChannel()) {
        // Transparent areas become white, as a white sheet under the picture.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        // Drawing over white composites each pixel by its alpha, so a half-transparent black
        // becomes mid-grey.
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        return Picture(flat.convertToFormat(target));
    }
    return Picture(image.convertToFormat(target));
}

void Picture::detach()
{
    if (image_.isNull() || image_.isDetached())
        return;
    // A null copy is taken as lack of memory; image_ is changed only on success.
    QImage own = copiedImage(image_);
    if (own.isNull())
        throw ImagingError("not enough memory for a copy of the picture");
    image_ = std::move(own);
}

QImage Picture::toDisplayImage() const
{
    if (isNull())
        return {};
    return image_.convertToFormat(bitsPerPixel() == 32 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

void Picture::convertTo(int bits)
{
    if (isNull() || bits == bitsPerPixel())
        return;
    // Going through fromImage means 32 to 24 bits flattens alpha onto white.
    Picture converted = fromImage(image_, bits);
    image_ = std::move(converted.image_);
}

} // namespace imaging
