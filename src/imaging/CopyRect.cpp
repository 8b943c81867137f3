/*
 * Copies the pixels of a rectangle, normalised and clipped to the picture, into a new picture of
 * the same depth with one memcpy per row; a rectangle wholly outside throws ImagingError.
 */
#include "imaging/Geometry.h"
#include "imaging/RequirePicture.h"

#include <cstring>

namespace imaging {

Picture copyRect(const Picture& picture, const QRect& rect)
{
    requirePicture(picture, "copy");
    const QRect area = rect.normalized().intersected(picture.rect());
    if (area.isEmpty())
        throw ImagingError("copy: the rectangle lies outside the picture");
    Picture part(area.width(), area.height(), picture.bitsPerPixel());
    const int bpp = picture.bytesPerPixel();
    const size_t bytes = static_cast<size_t>(area.width()) * bpp;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(part.scanLine(y), picture.scanLine(area.top() + y) + area.left() * bpp, bytes);
    return part;
}

} // namespace imaging
