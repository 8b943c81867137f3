/*
 * Positions a watermark and stamps it into a picture converted to 24 bits. A transparent stamp is
 * converted to 32 bits and blended at its own size. Any other stamp is converted to 24 bits,
 * resized by scaledWatermarkSize and copied opaquely. Both paths place the stamp with
 * watermarkCorner, and the copy helpers clip it to the picture.
 */
#include "fx/Watermark.h"

#include "imaging/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fx {

QPoint watermarkCorner(QSize picture, QSize mark, int margin, WatermarkPlace place)
{
    // Either coordinate goes negative when the mark is larger than the picture, which the clipping
    // in the helpers absorbs. The centred places ignore the margin on their centred axis.
    const int right = picture.width() - mark.width() - margin;
    const int bottom = picture.height() - mark.height() - margin;
    const int centreX = picture.width() / 2 - mark.width() / 2;
    const int centreY = picture.height() / 2 - mark.height() / 2;
    switch (place) {
    case WatermarkPlace::TopLeft: return {margin, margin};
    case WatermarkPlace::TopRight: return {right, margin};
    case WatermarkPlace::BottomLeft: return {margin, bottom};
    case WatermarkPlace::BottomRight: return {right, bottom};
    case WatermarkPlace::Centre: return {centreX, centreY};
    case WatermarkPlace::TopCentre: return {centreX, margin};
    case WatermarkPlace::BottomCentre: return {centreX, bottom};
    }
    // Only reached for a value outside the seven enumerators, which falls back to the top-left
    // corner.
    return {margin, margin};
}

QSize scaledWatermarkSize(QSize mark, int size)
{
    if (mark.isEmpty())
        return {};
    const bool wide = mark.width() >= mark.height();
    const int longer = wide ? mark.width() : mark.height();
    const int shorter = wide ? mark.height() : mark.width();
    // A 400 x 300 mark at size 100 gives 100 x 75, and a 1000 x 1 mark at size 100 gives 100 x 1
    // rather than 100 x 0.
    const int other = std::max(1, int(std::lround(double(size) * shorter / longer)));
    return wide ? QSize(size, other) : QSize(other, size);
}

namespace {

// Opaque copy, cut off at the picture's edges.
void copyOpaque(imaging::Picture& picture, const imaging::Picture& mark, QPoint at)
{
    const QRect place = QRect(at, mark.size()).intersected(picture.rect());
    for (int y = place.top(); y <= place.bottom(); ++y) {
        // The offset place.left() - at.x() skips the mark's columns left of the picture. An empty
        // intersection has bottom below top, so the loop does not run.
        const uchar* from = mark.scanLine(y - at.y()) + 3 * (place.left() - at.x());
        std::memcpy(picture.scanLine(y) + 3 * place.left(), from, size_t(3 * place.width()));
    }
}

// Drawn with its alpha: out = (mark * a + picture * (255 - a) + 127) / 255.
void blendWithAlpha(imaging::Picture& picture, const imaging::Picture& mark, QPoint at)
{
    const QRect place = QRect(at, mark.size()).intersected(picture.rect());
    for (int y = place.top(); y <= place.bottom(); ++y) {
        const uchar* from = mark.scanLine(y - at.y()) + 4 * (place.left() - at.x());
        uchar* to = picture.scanLine(y) + 3 * place.left();
        for (int x = 0; x < place.width(); ++x, from += 4, to += 3) {
            const int alpha = from[3];
            for (int c = 0; c < 3; ++c)
                to[c] = uchar((from[c] * alpha + to[c] * (255 - alpha) + 127) / 255);
        }
    }
}

} // namespace

void stampWatermark(imaging::Picture& picture, const imaging::Picture& mark, const WatermarkParameters& parameters)
{
    if (picture.isNull() || mark.isNull())
        return;
    if (picture.bitsPerPixel() != 24)
        picture.convertTo(24);
    imaging::Picture stamp = mark;
    if (parameters.keepsTransparency) {
        if (stamp.bitsPerPixel() != 32)
            stamp.convertTo(32);
        // The size parameter plays no part on this path.
        blendWithAlpha(picture, stamp, watermarkCorner(picture.size(), stamp.size(), parameters.margin, parameters.place));
        return;
    }
    if (stamp.bitsPerPixel() != 24)
        stamp.convertTo(24);
    const QSize size = scaledWatermarkSize(stamp.size(), parameters.size);
    if (size != stamp.size())
        imaging::sizePicture(stamp, size.width(), size.height(), imaging::SizeResample);
    copyOpaque(picture, stamp, watermarkCorner(picture.size(), stamp.size(), parameters.margin, parameters.place));
}

} // namespace fx
