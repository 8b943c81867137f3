#pragma once
// Small pictures the effect tests make for themselves.

#include "TestPictures.h"
#include "imaging/Picture.h"

#include <algorithm>
#include <array>

namespace fxtest {

using testsupport::patternPicture;

// Blue, green, red of the pixel at (x, y) of a 24-bit picture.
inline std::array<int, 3> bgr(const imaging::Picture& picture, int x, int y)
{
    const uchar* p = picture.scanLine(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

} // namespace fxtest
