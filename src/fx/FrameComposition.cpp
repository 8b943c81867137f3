/*
 * Works out the zoom range for a frame over a photo, scales the photo to a chosen width, and draws
 * the frame's non-hole pixels onto it before cutting out the framed part. frameZoomRange and
 * framePositionRange give the bounds that FrameParameters should stay within. framePhoto returns
 * no result, without an error, when the frame lands outside the scaled photo.
 */
#include "fx/FrameComposition.h"

#include "imaging/Geometry.h"

#include <cmath>
#include <cstring>

namespace fx {

FrameZoomRange frameZoomRange(QSize photo, QSize frame)
{
    FrameZoomRange range;
    // An empty photo or frame leaves minimum and start at 0.
    if (photo.isEmpty() || frame.isEmpty())
        return range;
    const double photoShape = double(photo.width()) / photo.height();
    const double frameShape = double(frame.width()) / frame.height();
    // A photo wider than the frame must be scaled wider than the frame so that its height
    // still covers the frame's.
    range.minimum = photoShape <= frameShape ? frame.width()
                                             : int(std::lround(photoShape / frameShape * frame.width())) + 1;
    // With a minimum of 1000 the start is 1000 + (3000 - 1000) / 2 = 2000.
    range.start = range.minimum + (range.maximum - range.minimum) / 2;
    return range;
}

QSize scaledPhotoSize(QSize photo, int zoom)
{
    if (photo.isEmpty() || zoom <= 0)
        return {};
    // The height uses 64-bit arithmetic and truncates: a 1200 x 800 photo at zoom 600 gives 600 x
    // 400, and a very wide photo can give height 0.
    return {zoom, int(qint64(zoom) * photo.height() / photo.width())};
}

imaging::Picture scalePhoto(const imaging::Picture& photo, int zoom)
{
    imaging::Picture scaled = photo;
    if (scaled.bitsPerPixel() != 24)
        scaled.convertTo(24);
    const QSize size = scaledPhotoSize(photo.size(), zoom);
    // A zoom of 0 or less, or a height that truncates to 0, gives a null picture.
    if (size.isEmpty())
        return {};
    if (size != scaled.size())
        imaging::sizePicture(scaled, size.width(), std::max(1, size.height()), imaging::SizeResample);
    return scaled;
}

FramePositionRange framePositionRange(QSize scaledPhoto, QSize frame)
{
    return {scaledPhoto.width() - frame.width(), scaledPhoto.height() - frame.height()};
}

FramedPhoto framePhoto(const imaging::Picture& photo, const imaging::Picture& frame, const FrameParameters& at)
{
    FramedPhoto framed;
    framed.scaled = scalePhoto(photo, at.zoom);
    if (framed.scaled.isNull() || frame.isNull())
        return framed;
    imaging::Picture mask = frame;
    if (mask.bitsPerPixel() != 24)
        mask.convertTo(24);
    const QRect place(QPoint(at.x, at.y), mask.size());
    // If the frame does not lie wholly inside, `scaled` comes back unframed and `result` stays
    // null.
    if (!framed.scaled.rect().contains(place))
        return framed;
    const int width = mask.width();
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* from = mask.scanLine(y);
        // Both pictures are 24-bit here, so each pixel is 3 bytes; the target starts at column
        // at.x of row at.y + y.
        uchar* to = framed.scaled.scanLine(at.y + y) + 3 * at.x;
        for (int x = 0; x < width; ++x, from += 3, to += 3) {
            if (!isFrameHole(from))
                std::memcpy(to, from, 3);
        }
    }
    framed.result = imaging::copyRect(framed.scaled, place);
    return framed;
}

imaging::Picture turnedFrame(const imaging::Picture& frame)
{
    imaging::Picture turned = frame;
    if (turned.bitsPerPixel() != 24)
        turned.convertTo(24);
    // 9000 is a quarter turn, the same unit applyTextureVariant uses as turns * 9000.
    imaging::rotatePicture(turned, 9000, true, qRgb(255, 255, 255));
    return turned;
}

} // namespace fx
