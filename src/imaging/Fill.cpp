/*
 * Paints every pixel of the picture's work area with one colour, laid out the way the picture
 * stores a pixel, by filling the area's first row and copying that row into the rest.
 */
#include "imaging/Geometry.h"
#include "imaging/RequirePicture.h"

#include <cstring>

namespace imaging {

void fillPicture(Picture& picture, QRgb colour)
{
    requirePicture(picture, "fill");
    const QRect area = picture.workArea();
    if (area.isEmpty())
        return;
    const int bpp = picture.bytesPerPixel();
    // The bytes are in blue, green, red, alpha order; a 24-bit picture copies only the first
    // three.
    uchar pixel[4] = {static_cast<uchar>(qBlue(colour)), static_cast<uchar>(qGreen(colour)),
                      static_cast<uchar>(qRed(colour)), static_cast<uchar>(qAlpha(colour))};
    // An 8-bit picture takes a single grey byte.
    if (bpp == 1)
        pixel[0] = static_cast<uchar>(qGray(colour));
    // One filled row, then copied into the others.
    uchar* first = picture.scanLine(area.top()) + area.left() * bpp;
    for (int x = 0; x < area.width(); ++x)
        std::memcpy(first + x * bpp, pixel, bpp);
    // The bytes to copy per row: for example, an area 10 pixels wide at 3 bytes a pixel gives 30.
    const size_t bytes = static_cast<size_t>(area.width()) * bpp;
    for (int y = area.top() + 1; y <= area.bottom(); ++y)
        std::memcpy(picture.scanLine(y) + area.left() * bpp, first, bytes);
}

} // namespace imaging
