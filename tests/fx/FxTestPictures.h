#pragma once
// Small pictures the effect tests make for themselves.

#include "TestPictures.h"
#include "imaging/Picture.h"

#include <algorithm>
#include <array>

namespace fxtest {

using testsupport::patternPicture;

// A small picture whose channels vary differently across and down.
inline imaging::Picture testPicture(int width = 23, int height = 17)
{
    imaging::Picture p(width, height, 24);
    for (int y = 0; y < height; ++y) {
        uchar* row = p.scanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = uchar(x * 11 + y * 3);
            row[3 * x + 1] = uchar(y * 15 + 40);
            row[3 * x + 2] = uchar((x * y * 7) % 256);
        }
    }
    return p;
}

// Blue, green, red of the pixel at (x, y) of a 24-bit picture.
inline std::array<int, 3> bgr(const imaging::Picture& picture, int x, int y)
{
    const uchar* p = picture.scanLine(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

} // namespace fxtest
