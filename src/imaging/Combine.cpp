#include "imaging/Geometry.h"
#include "imaging/RequirePicture.h"

#include <cstring>

namespace imaging {

void combinePicture(Picture& destination, const QRect& destRect, const Picture& source,
                    const QPoint& sourceTopLeft)
{
    requirePicture(destination, "combine");
    requirePicture(source, "combine");
    // A local copy shares the pixels, so writing the destination detaches it even when source and
    // destination are the same picture.
    Picture src = source;
    if (src.bitsPerPixel() != destination.bitsPerPixel())
        src.convertTo(destination.bitsPerPixel());

    // Clip in destination coordinates against both pictures.
    const QPoint shift = sourceTopLeft - destRect.topLeft();
    QRect area = destRect.normalized().intersected(destination.rect());
    area = area.intersected(src.rect().translated(-shift));
    if (area.isEmpty())
        return;
    const int bpp = destination.bytesPerPixel();
    const size_t bytes = static_cast<size_t>(area.width()) * bpp;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(destination.scanLine(y) + area.left() * bpp,
                    src.scanLine(y + shift.y()) + (area.left() + shift.x()) * bpp, bytes);
}

} // namespace imaging
