// Turning by any angle: quarter turns move pixels exactly; other angles map every destination
// pixel back into the source and blend its four neighbours, where neighbours outside the source
// count as the fill colour (which also smooths the turned picture's edges against the fill).

#include "imaging/Geometry.h"
#include "imaging/FillPixel.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace imaging {

namespace {

// quarters: 1 = 90 clockwise, 2 = 180, 3 = 270 clockwise. The canvas is swapped for odd turns.
Picture turnQuarters(const Picture& src, int quarters)
{
    const int w = src.width(), h = src.height(), bpp = src.bytesPerPixel();
    const bool odd = quarters % 2 == 1;
    Picture dst(odd ? h : w, odd ? w : h, src.bitsPerPixel());
    const int dw = dst.width();
    // Source pixel for destination (x, y) is start + x * stepX + y * stepY, in bytes.
    const qsizetype line = src.bytesPerLine();
    qsizetype start = 0, stepX = 0, stepY = 0;
    switch (quarters) {
    case 1: // new(x, y) = old(y, h - 1 - x)
        start = (h - 1) * line; stepX = -line; stepY = bpp; break;
    case 2: // new(x, y) = old(w - 1 - x, h - 1 - y)
        start = (h - 1) * line + (w - 1) * bpp; stepX = -bpp; stepY = -line; break;
    default: // new(x, y) = old(w - 1 - y, x)
        start = (w - 1) * bpp; stepX = line; stepY = -bpp; break;
    }
    const uchar* base = src.scanLine(0);
    // Tiles of 32 x 32 keep the column-wise reads of odd turns inside the cache.
    constexpr int tile = 32;
    parallelRows(dst.height(), static_cast<long long>(dw) * bpp, [&](int begin, int end) {
        for (int ty = begin; ty < end; ty += tile)
            for (int tx = 0; tx < dw; tx += tile)
                for (int y = ty; y < std::min(end, ty + tile); ++y) {
                    const int xEnd = std::min(dw, tx + tile);
                    const uchar* p = base + start + y * stepY + tx * stepX;
                    uchar* out = dst.scanLine(y) + tx * bpp;
                    for (int x = tx; x < xEnd; ++x, p += stepX, out += bpp)
                        std::memcpy(out, p, bpp);
                }
    });
    return dst;
}

// Places `inner` centred on a canvas of the given size filled with `fill`, cutting what overhangs.
Picture centreOnCanvas(const Picture& inner, int width, int height, QRgb fill)
{
    Picture canvas(width, height, inner.bitsPerPixel(), inner.bitsPerPixel() == 24 ? (fill | 0xff000000u) : fill);
    const int offsetX = (width - inner.width()) / 2, offsetY = (height - inner.height()) / 2;
    combinePicture(canvas, QRect(QPoint(std::max(0, offsetX), std::max(0, offsetY)), inner.size()), inner,
                   QPoint(std::max(0, -offsetX), std::max(0, -offsetY)));
    return canvas;
}

Picture turnFree(const Picture& src, double degrees, bool resize, QRgb fill)
{
    const int w = src.width(), h = src.height(), bpp = src.bytesPerPixel();
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    int dw = w, dh = h;
    if (resize) {
        dw = std::max(1, static_cast<int>(std::nearbyint(std::fabs(w * c) + std::fabs(h * s))));
        dh = std::max(1, static_cast<int>(std::nearbyint(std::fabs(w * s) + std::fabs(h * c))));
        if (dw > kMaxPictureSide || dh > kMaxPictureSide)
            throw ImagingError("rotate: the turned picture would be too large (at most " + std::to_string(kMaxPictureSide) + " pixels a side)");
    }
    uint8_t fillPixel[4] = {};
    fillPixelBytes(fill, src.bitsPerPixel(), fillPixel);
    Picture dst(dw, dh, src.bitsPerPixel());

    // Source position of destination pixel centre (x, y), in source pixel units with pixel centres
    // on integers: u = ux * x + uy * y + u0; v likewise. Positions are 32.32 fixed point so that
    // each pixel's position depends only on (x, y), not on the order of work.
    constexpr double one = 4294967296.0;
    const double ax = dw / 2.0 - 0.5, ay = dh / 2.0 - 0.5;
    const double u0 = w / 2.0 - 0.5 - ax * c - ay * s;
    const double v0 = h / 2.0 - 0.5 + ax * s - ay * c;
    const int64_t uStepX = std::llround(c * one), uStepY = std::llround(s * one);
    const int64_t vStepX = std::llround(-s * one), vStepY = std::llround(c * one);
    const int64_t uOrigin = std::llround(u0 * one), vOrigin = std::llround(v0 * one);
    const qsizetype line = src.bytesPerLine();
    const uchar* base = src.scanLine(0);

    parallelRows(dh, static_cast<long long>(dw) * bpp * 4, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* out = dst.scanLine(y);
            int64_t u = uOrigin + uStepY * y, v = vOrigin + vStepY * y;
            for (int x = 0; x < dw; ++x, u += uStepX, v += vStepX, out += bpp) {
                const int64_t ix = u >> 32, iy = v >> 32;
                if (ix < -1 || iy < -1 || ix >= w || iy >= h) {
                    std::memcpy(out, fillPixel, bpp);
                    continue;
                }
                const uint32_t fx = static_cast<uint32_t>(u >> 24) & 0xff;
                const uint32_t fy = static_cast<uint32_t>(v >> 24) & 0xff;
                const uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
                const uint32_t w01 = (256 - fx) * fy, w11 = fx * fy;
                const int x0 = static_cast<int>(ix), y0 = static_cast<int>(iy);
                if (x0 >= 0 && y0 >= 0 && x0 + 1 < w && y0 + 1 < h) {
                    const uchar* p = base + y0 * line + x0 * bpp;
                    const uchar* q = p + line;
                    for (int k = 0; k < bpp; ++k)
                        out[k] = static_cast<uchar>((p[k] * w00 + p[k + bpp] * w10 + q[k] * w01 + q[k + bpp] * w11 + 32768) >> 16);
                } else {
                    auto pick = [&](int px, int py) -> const uchar* {
                        return px >= 0 && py >= 0 && px < w && py < h ? base + py * line + px * bpp : fillPixel;
                    };
                    const uchar *p00 = pick(x0, y0), *p10 = pick(x0 + 1, y0);
                    const uchar *p01 = pick(x0, y0 + 1), *p11 = pick(x0 + 1, y0 + 1);
                    for (int k = 0; k < bpp; ++k)
                        out[k] = static_cast<uchar>((p00[k] * w00 + p10[k] * w10 + p01[k] * w01 + p11[k] * w11 + 32768) >> 16);
                }
            }
        }
    });
    return dst;
}

} // namespace

void rotatePicture(Picture& picture, int hundredths, bool resize, QRgb fill)
{
    requirePicture(picture, "rotate");
    const int turn = ((hundredths % 36000) + 36000) % 36000;
    if (turn == 0)
        return;
    if (turn % 9000 == 0) {
        const int quarters = turn / 9000;
        Picture turned = turnQuarters(picture, quarters);
        if (!resize && quarters != 2 && picture.width() != picture.height())
            turned = centreOnCanvas(turned, picture.width(), picture.height(), fill);
        picture = std::move(turned);
        return;
    }
    picture = turnFree(picture, turn / 100.0, resize, fill);
}

} // namespace imaging
