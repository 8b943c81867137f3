/*
 * Fills the five 256-level histograms by passing each counted pixel through countPixel. It counts
 * either the whole picture, filtered by a selection mask, or a rectangle clipped to the picture,
 * and it can format one channel as text lines.
 */
#include "fx/Histogram.h"

#include <algorithm>

namespace fx {

// Adding 500 rounds the weighted sum to the nearest level: 255, 255, 255 gives 255500 / 1000 =
// 255.
int greyLevel(int red, int green, int blue) { return (299 * red + 587 * green + 114 * blue + 500) / 1000; }

namespace {

int hueLevel(int r, int g, int b)
{
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double d = mx - mn;
    double h;
    // Called only for coloured pixels, so mx differs from mn and d is never 0.
    if (mx == r)
        h = 60.0 * ((g - b) / d);
    else if (mx == g)
        h = 60.0 * ((b - r) / d + 2);
    else
        h = 60.0 * ((r - g) / d + 4);
    if (h < 0)
        h += 360;
    // Degrees scale to levels as 359 * 256 / 360 = 255; the clamp keeps any value within the
    // table.
    return std::clamp(static_cast<int>(h * 256 / 360), 0, 255);
}

void countPixel(Histogram& histogram, const uchar* p, int bytes)
{
    const int b = p[0];
    // With fewer than 3 bytes per pixel the single byte serves as all three channels, so the pixel
    // counts as grey.
    const int g = bytes >= 3 ? p[1] : b;
    const int r = bytes >= 3 ? p[2] : b;
    ++histogram.red[r];
    ++histogram.green[g];
    ++histogram.blue[b];
    ++histogram.grey[greyLevel(r, g, b)];
    // Grey pixels count in grey and in the channel histograms but not in hue, so hue totals can
    // fall short of the pixel count.
    if (r != g || g != b)
        ++histogram.hue[hueLevel(r, g, b)];
}

} // namespace

Histogram histogramOf(const imaging::Picture& picture, const SelectionMask* mask)
{
    Histogram histogram;
    if (picture.isNull())
        return histogram;
    // A mask of another size, or one with nothing selected, is ignored and every pixel counts.
    const bool masked = mask && mask->size() == picture.size() && mask->hasSelection();
    const int bytes = picture.bytesPerPixel();
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.scanLine(y);
        const uchar* weights = masked ? mask->values().scanLine(y) : nullptr;
        for (int x = 0; x < picture.width(); ++x) {
            if (!weights || weights[x])
                countPixel(histogram, row + x * bytes, bytes);
        }
    }
    return histogram;
}

Histogram histogramOf(const imaging::Picture& picture, const QRect& rect)
{
    Histogram histogram;
    if (picture.isNull())
        return histogram;
    // normalized accepts a rectangle given with negative size; a rectangle outside the picture
    // gives an empty area and no counts.
    const QRect area = rect.normalized().intersected(picture.rect());
    const int bytes = picture.bytesPerPixel();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = picture.scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            countPixel(histogram, row + x * bytes, bytes);
    }
    return histogram;
}

QStringList histogramLines(const HistogramChannel& channel)
{
    QStringList lines;
    lines.reserve(256);
    for (int n = 0; n < 256; ++n)
        lines << QStringLiteral("%1 -> %2").arg(n).arg(channel[n]);
    return lines;
}

} // namespace fx
