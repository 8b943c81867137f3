#pragma once
// Bilinear sampling with wrap-around, shared by the swirl and fisheye warps. Positions and
// weights are 32-bit floats; positions outside the picture wrap round to the other side.

#include "fx/Bitmap24.h"

#include <cmath>
#include <cstdint>

namespace fx {

namespace detail {

// The tap index for a whole-number position t: t < 0 gives n - ((-t) mod n) - 1, t > n - 1
// gives t mod n. fmod is exact, so positions beyond the int range wrap like small ones.
inline int wrapIndex(float t, int n)
{
    if (t >= 0) {
        if (t <= static_cast<float>(n - 1))
            return static_cast<int>(t);
        return static_cast<int>(std::fmod(static_cast<double>(t), static_cast<double>(n)));
    }
    return n - static_cast<int>(std::fmod(-static_cast<double>(t), static_cast<double>(n))) - 1;
}

} // namespace detail

// Writes blue, green and red of the sample at (sx, sy) to out[0..2]. A position that is not a
// finite number samples at 0 on that axis.
inline void SampleWrapped(const ConstBitmap24& picture, float sx, float sy, std::uint8_t* out)
{
    if (!std::isfinite(sx))
        sx = 0;
    if (!std::isfinite(sy))
        sy = 0;
    const float tx = std::trunc(sx);
    const float ty = std::trunc(sy);
    const float fx = sx - tx;
    const float fy = sy - ty;
    float wx0, wx1, wy0, wy1;
    if (sx >= 0) {
        wx0 = 1 - fx;
        wx1 = fx;
    } else {
        wx0 = -fx;
        wx1 = 1 + fx;
    }
    if (sy >= 0) {
        wy0 = 1 - fy;
        wy1 = fy;
    } else {
        wy0 = -fy;
        wy1 = 1 + fy;
    }
    const int width = picture.width();
    const int height = picture.height();
    const int ix0 = detail::wrapIndex(tx, width);
    const int iy0 = detail::wrapIndex(ty, height);
    const int ix1 = ix0 + 1 < width ? ix0 + 1 : width - ix0 - 1;
    const int iy1 = iy0 + 1 < height ? iy0 + 1 : height - iy0 - 1;
    const std::uint8_t* row0 = picture.row(iy0);
    const std::uint8_t* row1 = picture.row(iy1);
    const float w00 = wx0 * wy0, w10 = wx1 * wy0, w01 = wx0 * wy1, w11 = wx1 * wy1;
    for (int c = 0; c < 3; ++c) {
        const float v = w00 * row0[3 * ix0 + c] + w10 * row0[3 * ix1 + c] + w01 * row1[3 * ix0 + c]
                        + w11 * row1[3 * ix1 + c];
        out[c] = ClampByte(static_cast<int>(std::nearbyint(v)));
    }
}

} // namespace fx
