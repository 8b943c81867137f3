/*
 * Turns a 24- or 32-bit picture into an 8-bit grey picture of the same size, weighting red, green
 * and blue 299:587:114 per thousand; an 8-bit picture is left unchanged. Rows are converted in
 * parallel into a new picture that then replaces the original, keeping its region.
 */
#include "imaging/Filters.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"

#include <array>

namespace imaging {

void grayScale(Picture& picture)
{
    requirePicture(picture, "grey scale");
    if (picture.bitsPerPixel() == 8)
        return;
    // Tables hold 299 R, 587 G, 114 B so each pixel costs three look-ups and one division.
    std::array<int, 256> red, green, blue;
    for (int v = 0; v < 256; ++v) {
        red[v] = 299 * v;
        green[v] = 587 * v;
        // The +500 makes the division by 1000 round to nearest. White gives (255 × 1000 + 500) /
        // 1000 = 255.
        blue[v] = 114 * v + 500;
    }
    const int w = picture.width(), bpp = picture.bytesPerPixel();
    Picture grey(w, picture.height(), 8);
    parallelRows(picture.height(), static_cast<long long>(w) * bpp, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const uchar* p = picture.scanLine(y);
            uchar* out = grey.scanLine(y);
            for (int x = 0; x < w; ++x, p += bpp)
                out[x] = static_cast<uchar>((red[p[2]] + green[p[1]] + blue[p[0]]) / 1000);
        }
    });
    // The region is saved because assigning the grey picture replaces it.
    const QRect region = picture.region();
    picture = std::move(grey);
    if (!region.isNull())
        picture.setRegionRect(region);
}

} // namespace imaging
