// Turning by any angle: quarter turns move pixels exactly; other angles go to turnFree.

#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"
#include "imaging/TurnFree.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
