#pragma once
// Small pictures the effect tests make for themselves.

#include "imaging/Picture.h"

#include <algorithm>
#include <array>

namespace fxtest {

// Blue ramps across, green down, red by seed, with a checker of 3 x 3 dots on green and red.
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

// Blue, green, red of the pixel at (x, y) of a 24-bit picture.
inline std::array<int, 3> bgr(const imaging::Picture& picture, int x, int y)
{
    const uchar* p = picture.scanLine(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

} // namespace fxtest
