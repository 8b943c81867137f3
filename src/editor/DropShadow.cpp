/*
 * Builds a copy of a picture on a canvas 4 pixels wider and taller, filled with colour C, with a
 * shadow strip to the right and below in C darkened by 0.9.
 */
#include "editor/DropShadow.h"

#include <cstring>

namespace editor {
namespace {

// Writes one colour into pixels [from, to) of a 24-bit row, three bytes per pixel.
void fillSpan(uchar* row, int from, int to, const uchar bgr[3])
{
    for (int x = from; x < to; ++x) {
        row[3 * x] = bgr[0];
        row[3 * x + 1] = bgr[1];
        row[3 * x + 2] = bgr[2];
    }
}

} // namespace

int shadowChannel(int c)
{
    // c * 0.9 in integer tenths, with ties rounded to even: 255 gives 2295, so q 229 and r 5; q is
    // odd, so the result is 230. 5 gives 45, so q 4 and r 5; q is even, so the result stays 4.
    const int tenths = c * 9;
    int q = tenths / 10;
    const int r = tenths % 10;
    if (r > 5 || (r == 5 && (q & 1)))
        ++q;
    return q;
}

QRgb shadowColourFor(QRgb colour)
{
    return qRgb(shadowChannel(qRed(colour)), shadowChannel(qGreen(colour)), shadowChannel(qBlue(colour)));
}

imaging::Picture addDropShadow(const imaging::Picture& picture, QRgb colour)
{
    if (picture.isNull())
        throw imaging::ImagingError("There is no picture to give a shadow.");
    imaging::Picture source = picture;
    // Rows are copied with memcpy at three bytes per pixel, so the source must have the result's
    // depth.
    if (source.bitsPerPixel() != 24)
        source.convertTo(24);
    const int w = source.width();
    const int h = source.height();
    const int d = kDropShadowOffset;
    imaging::Picture result(w + d, h + d, 24, colour);

    const QRgb shadow = shadowColourFor(colour);
    // Bytes are ordered blue, green, red, as fillSpan writes them into the rows.
    const uchar shadowBgr[3] = {uchar(qBlue(shadow)), uchar(qGreen(shadow)), uchar(qRed(shadow))};
    // The canvas starts in C, which already covers both corners.
    for (int y = 0; y < h + d; ++y) {
        uchar* out = result.scanLine(y);
        if (y < h)
            std::memcpy(out, source.scanLine(y), size_t(w) * 3);
        if (y >= d)
            fillSpan(out, y < h ? w : d, w + d, shadowBgr);
    }
    return result;
}

} // namespace editor
