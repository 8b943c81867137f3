/*
 * Mirrors a picture in place, top to bottom (flip) or left to right (reverse), by swapping pairs
 * of rows or pixels from the outside in.
 */
#include "imaging/Geometry.h"
#include "imaging/RequirePicture.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace imaging {

void flipPicture(Picture& picture)
{
    requirePicture(picture, "flip");
    // Whole lines are swapped, including any padding at the end of each line.
    const qsizetype line = picture.bytesPerLine();
    std::vector<uchar> spare(line);
    // The loop ends when the two rows meet, so the middle row of an odd height stays put, and a
    // one-row picture is unchanged.
    for (int top = 0, bottom = picture.height() - 1; top < bottom; ++top, --bottom) {
        uchar* a = picture.scanLine(top);
        uchar* b = picture.scanLine(bottom);
        std::memcpy(spare.data(), a, line);
        std::memcpy(a, b, line);
        std::memcpy(b, spare.data(), line);
    }
}

void reversePicture(Picture& picture)
{
    requirePicture(picture, "reverse");
    const int bpp = picture.bytesPerPixel();
    const int w = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        // Swaps one pixel's bytes at a time; at width 5 the pairs are (0,4) and (1,3), and pixel 2
        // stays.
        for (int left = 0, right = w - 1; left < right; ++left, --right)
            std::swap_ranges(row + left * bpp, row + (left + 1) * bpp, row + right * bpp);
    }
}

} // namespace imaging
