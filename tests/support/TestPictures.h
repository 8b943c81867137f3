#pragma once
// Small pictures tests make for themselves.

#include "imaging/Picture.h"

#include <algorithm>

namespace testsupport {

// A picture with a diagonal gradient, a dot pattern and a colour of its own, so that JPEG files
// of it are not trivially small and two pictures of different `seed` differ everywhere.
inline imaging::Picture patternPicture(int width, int height, int seed = 0)
{
    imaging::Picture picture(width, height, 24);
    for (int y = 0; y < height; ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int dot = ((x / 3 + y / 3) % 2) * 40;
            row[3 * x] = uchar((x * 255 / std::max(1, width - 1) + seed * 70) % 256);
            row[3 * x + 1] = uchar((y * 255 / std::max(1, height - 1) + dot) % 256);
            row[3 * x + 2] = uchar((seed * 90 + dot) % 256);
        }
    }
    return picture;
}

} // namespace testsupport
