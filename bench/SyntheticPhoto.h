/*
 * Builds a deterministic test picture row by row: each pixel's blue, green and red come from
 * smooth functions of its position, a checker of 300-pixel blocks inverts red, and a fixed-seed
 * generator adds the same grain to all three channels before each is clamped to 0..255.
 */
#pragma once
// A 3600 x 2700 picture with smooth gradients, edges and fine noise, standing in for a photo.

#include "imaging/Picture.h"

#include <cmath>
#include <cstdint>

namespace benchsupport {

inline imaging::Picture syntheticPhoto(int width = 3600, int height = 2700, int bits = 24)
{
    imaging::Picture p(width, height, bits);
    const int bpp = p.bytesPerPixel();
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        uchar* row = p.scanLine(y);
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // noise >> 28 keeps the top four bits, 0..15, so grain runs from -8 to 7.
            const int grain = static_cast<int>(noise >> 28) - 8;
            const double fx = double(x) / width, fy = double(y) / height;
            int b = int(60 + 120 * fy + 40 * std::sin(fx * 17));
            int g = int(90 + 100 * fx * fy + 30 * std::cos(fy * 23));
            int r = int(40 + 180 * fx);
            // For example, x = 650, y = 100 gives 2 + 0 = 2, which is left alone, while x = 950, y
            // = 100 gives 3 + 0 = 3, which inverts red.
            if ((x / 300 + y / 300) % 3 == 0) // blocks with hard edges
                r = 255 - r;
            auto clamp = [&](int v) { v += grain; return static_cast<uchar>(v < 0 ? 0 : v > 255 ? 255 : v); };
            // Bytes go in blue, green, red order, starting at x * bpp within the row.
            uchar* px = row + x * bpp;
            px[0] = clamp(b);
            px[1] = clamp(g);
            px[2] = clamp(r);
            // Only a four-byte layout has a fourth byte, and it is set to 255.
            if (bpp == 4)
                px[3] = 255;
        }
    }
    return p;
}

} // namespace benchsupport
