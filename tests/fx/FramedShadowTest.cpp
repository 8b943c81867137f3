// The batch run's framed shadow: the darkened colour, and every pixel of small pictures against
// a per-pixel reference (frame rings, their sides, the shadow and the two corners).

#include "fx/FramedShadow.h"

#include <gtest/gtest.h>

namespace {

// Scan lines hold three bytes per pixel as blue, green, red, so the bytes are swapped into qRgb's
// order.
QRgb pixel(const imaging::Picture& p, int x, int y)
{
    const uchar* bgr = p.scanLine(y) + 3 * x;
    return qRgb(bgr[2], bgr[1], bgr[0]);
}

imaging::Picture pattern(int w, int h)
{
    imaging::Picture p(w, h, 24, qRgb(0, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uchar* bgr = p.scanLine(y) + 3 * x;
            // Each channel mixes x and y differently so a misplaced pixel shows; values wrap
            // modulo 256, so x = 39 gives blue 273 - 256 = 17.
            bgr[0] = uchar(x * 7);
            bgr[1] = uchar(y * 11);
            bgr[2] = uchar(x + y);
        }
    return p;
}

// What the description says of one pixel, worked out independently of the kernel's loops.
QRgb expectedAt(const imaging::Picture& original, int x, int y, const fx::FramedShadowParameters& p)
{
    const int w = original.width();
    const int h = original.height();
    const int d = p.shadowOffset;
    // The content is the picture less the shadow offset; the last d columns and the last d rows
    // form the shadow band.
    const int cw = w - d;
    const int ch = h - d;
    if (x < cw && y < ch) {
        const int toTopLeft = std::min(x, y);
        const int toBottomRight = std::min(cw - 1 - x, ch - 1 - y);
        // ring is the distance to the nearest content edge and a tie counts as top-left: with cw =
        // 10, ch = 8 the pixel (7, 2) is 2 from both sides and takes the highlight.
        const int ring = std::min(toTopLeft, toBottomRight);
        const bool bottomRight = toBottomRight < toTopLeft;
        if (ring < p.borderWidth)
            return p.borderColour;
        if (ring < p.borderWidth + p.outerWidth)
            return bottomRight ? p.outerShadow : p.outerHighlight;
        if (ring < p.borderWidth + p.outerWidth + p.innerWidth)
            return bottomRight ? p.innerShadow : p.innerHighlight;
        return pixel(original, x, y);
    }
    // In the band, the first d rows of the right strip and the first d columns of the bottom strip
    // keep the background; the rest gets the shadow colour.
    if ((x >= cw && y < d) || (y >= ch && x < d))
        return p.background;
    return fx::shadowColourFor(p.background);
}

// Halves go to the even neighbour: 5 gives 4.5 -> 4, 15 gives 13.5 -> 14, 25 gives 22.5 -> 22,
// while 51 gives 45.9 -> 46.
TEST(FramedShadow, ShadowColourIsNinetyPercentRoundedHalfToEven)
{
    EXPECT_EQ(fx::shadowColourFor(qRgb(200, 100, 51)), qRgb(180, 90, 46));
    const std::pair<int, int> cases[] = {{0, 0}, {5, 4}, {15, 14}, {25, 22}, {51, 46}, {128, 115}, {255, 230}};
    for (const auto& [c, s] : cases)
        EXPECT_EQ(fx::shadowChannel(c), s) << c;
}

TEST(FramedShadow, EveryPixelAsDescribed)
{
    fx::FramedShadowParameters distinct; // every colour of its own, so a swapped side shows
    distinct.background = qRgb(200, 100, 51);
    distinct.borderColour = qRgb(192, 192, 192);
    distinct.outerHighlight = qRgb(250, 250, 240);
    distinct.outerShadow = qRgb(0, 0, 255);
    distinct.innerHighlight = qRgb(255, 255, 255);
    distinct.innerShadow = qRgb(245, 245, 245);
    const QSize sizes[] = {{40, 30}, {30, 41}, {27, 27}, {20, 9}, {5, 5}, {3, 2}};
    for (const QSize size : sizes) {
        for (const fx::FramedShadowParameters& p : {fx::FramedShadowParameters{}, distinct}) {
            SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
            const imaging::Picture original = pattern(size.width(), size.height());
            // The kernel works in place, so it gets a copy and the untouched original feeds the
            // reference.
            imaging::Picture framed = original;
            fx::applyFramedShadow(framed, p);
            ASSERT_EQ(framed.size(), size);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    ASSERT_EQ(pixel(framed, x, y), expectedAt(original, x, y, p)) << x << "," << y;
        }
    }
}

TEST(FramedShadow, GreyPicturesBecomeColourAndNullIsRefused)
{
    imaging::Picture grey(30, 30, 24, qRgb(90, 90, 90));
    grey.convertTo(8);
    fx::applyFramedShadow(grey, {});
    EXPECT_EQ(grey.bitsPerPixel(), 24);
    // 230 equals shadowChannel(255) from the cases above, so (20, 29) on the bottom row lies in
    // the default shadow band.
    EXPECT_EQ(pixel(grey, 13, 13), qRgb(90, 90, 90));
    EXPECT_EQ(pixel(grey, 20, 29), qRgb(230, 230, 230));
    imaging::Picture none;
    EXPECT_THROW(fx::applyFramedShadow(none, {}), imaging::ImagingError);
}

} // namespace
