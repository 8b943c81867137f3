/*
 * Maps each target pixel back to a source pixel, channel by channel, and copies that byte into a
 * new picture. channelSources computes the source positions for one row under one channel's
 * coefficients; radialStretched repeats it for every byte of the pixel inside row blocks handed
 * out by parallelRows. radialTestGrid builds a separate 24-bit picture that makes the bending
 * visible.
 */
#include "fx/RadialStretch.h"

#include "imaging/ParallelRows.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fx {

int automaticD(int a, int b, int c)
{
    // Since f(1) = a + b + c + d, in thousandths d = 1000 − a − b − c makes f(1) = 1. Example: a =
    // 100, b = 200, c = 0 gives 700; a = b = c = 1000 gives −2000, clamped to −1000.
    return std::clamp(1000 - a - b - c, kRadialSliderMinimum, kRadialSliderMaximum);
}

namespace {

// The source offset of every target pixel for one channel, as an index into the picture or -1.
void channelSources(const RadialCoefficients& k, int width, int height, int y, std::vector<int>& sourceX,
                    std::vector<int>& sourceY)
{
    const int cx = width / 2;
    const int cy = height / 2;
    // r = 1 at the middle of the shorter edge; for 600 by 450 the reference is 225. The check
    // against zero keeps an empty picture from dividing by zero.
    const double reference = std::min(width, height) / 2.0;
    const int dy = y - cy;
    for (int x = 0; x < width; ++x) {
        const int dx = x - cx;
        const double r = reference > 0 ? std::sqrt(double(dx) * dx + double(dy) * dy) / reference : 0.0;
        const double f = ((k.a * r + k.b) * r + k.c) * r + k.d;
        // Default coefficients give f = 1, so every pixel maps to itself. With d = 0.5 only, dx =
        // 100 reads from cx + 50, enlarging the middle.
        const double sx = std::nearbyint(dx * f) + cx;
        const double sy = std::nearbyint(dy * f) + cy;
        if (sx >= 0 && sx < width && sy >= 0 && sy < height) {
            sourceX[x] = static_cast<int>(sx);
            sourceY[x] = static_cast<int>(sy);
        } else {
            sourceX[x] = -1;
            sourceY[x] = -1;
        }
    }
}

} // namespace

imaging::Picture radialStretched(const imaging::Picture& picture, const RadialStretchParameters& parameters)
{
    if (picture.isNull())
        throw imaging::ImagingError("radial stretch needs a picture");
    const int width = picture.width();
    const int height = picture.height();
    const int bytes = picture.bytesPerPixel();
    imaging::Picture result(width, height, picture.bitsPerPixel(), qRgba(0, 0, 0, 0));
    result.detach();

    // Byte order blue, green, red, alpha; an 8-bit picture has only the grey byte, which
    // takes the blue mapping like alpha does.
    const RadialCoefficients* byByte[4] = {&parameters.blue, &parameters.green, &parameters.red, &parameters.blue};
    imaging::parallelRows(height, 12LL * width * bytes, [&](int begin, int end) {
        // Each block gets its own source buffers, reused for every row and channel of that block.
        std::vector<int> sx(width), sy(width);
        for (int y = begin; y < end; ++y) {
            uchar* out = result.scanLine(y);
            for (int channel = 0; channel < bytes; ++channel) {
                // Recomputed per channel because each channel may have its own coefficients; a
                // 1-byte picture uses only the blue ones.
                channelSources(*byByte[channel], width, height, y, sx, sy);
                for (int x = 0; x < width; ++x)
                    out[x * bytes + channel] = sx[x] < 0 ? 0 : picture.scanLine(sy[x])[sx[x] * bytes + channel];
            }
        }
    });
    return result;
}

imaging::Picture radialTestGrid(int width, int height)
{
    // Grid lines, then circle, then cross are painted in that order, so later ones cover earlier
    // ones.
    imaging::Picture grid(width, height, 24, qRgb(255, 255, 255));
    const double cx = width / 2.0, cy = height / 2.0;
    const double radius = std::min(width, height) * 0.4;
    for (int y = 0; y < height; ++y) {
        uchar* row = grid.scanLine(y);
        for (int x = 0; x < width; ++x) {
            uchar* p = row + 3 * x;
            // Dark grey lines every 20 pixels, plus the last row and column to frame the picture.
            if (x % 20 == 0 || y % 20 == 0 || x == width - 1 || y == height - 1)
                p[0] = p[1] = p[2] = 40;
            // A ring about three pixels wide at 0.4 of the shorter side from the centre.
            const double ring = std::hypot(x - cx, y - cy) - radius;
            if (std::abs(ring) < 1.5) {
                p[0] = 255; p[1] = 0; p[2] = 0; // blue circle
            }
            // Perpendicular distance of the pixel from the line through the centre along the
            // picture's main diagonal; anti is the same for the other diagonal.
            const double diagonal = std::abs((y - cy) * width - (x - cx) * height) / std::hypot(width, height);
            const double anti = std::abs((y - cy) * width + (x - cx) * height) / std::hypot(width, height);
            if (diagonal < 1.2 || anti < 1.2) {
                p[0] = 0; p[1] = 0; p[2] = 220; // red cross
            }
        }
    }
    return grid;
}

} // namespace fx
