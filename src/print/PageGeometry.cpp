/*
 * Gives page sizes and placement numbers for the print reports, in report pixels. listPlacement
 * sizes a picture for a list band from its aspect ratio and the chosen long side. cardPlacement
 * fits a picture into a card width, and the thumbnail helpers give fixed columns and sizes. The
 * long sides 982, 975, 890 and 870 get tops of their own.
 */
#include "print/PageGeometry.h"

#include <algorithm>
#include <cmath>

namespace print {
namespace {

int rounded(double value)
{
    // nearbyint uses the current rounding mode, which by default rounds halves to even: 2.5 gives
    // 2.
    return int(std::nearbyint(value));
}

} // namespace

QSize pageSize(PageKind kind)
{
    switch (kind) {
    case PageKind::Letter: return {816, 1056};
    case PageKind::A5: return {559, 794};
    // A4, and any value outside the enum, falls through to the A4 size.
    case PageKind::A4: break;
    }
    return {794, 1123};
}

int bandWidth(PageKind kind)
{
    return pageSize(kind).width() - 2 * kPageMargin;
}

int fullPageLongSideWithText(PageKind page, int longSide)
{
    // With text, these two full-page long sides are reduced; any other long side is returned
    // unchanged.
    if (page == PageKind::A4 && longSide == 982)
        return 975;
    if (page == PageKind::Letter && longSide == 890)
        return 870;
    return longSide;
}

int albumBandHeight(PageKind page)
{
    // Two album bands per page; on A4 this gives 1123 / 2 - 80 = 481.
    return pageSize(page).height() / 2 - 80;
}

ListPlacement listPlacement(const ListInput& in)
{
    const bool letter = in.page == PageKind::Letter;
    // A5 is always placed as a full page.
    const bool fullPage = in.fullPage || in.page == PageKind::A5;
    // The height is taken as at least 1 to avoid dividing by zero; a width of 0 gives a ratio of
    // 0, which is treated as portrait.
    const double x = double(in.picture.width()) / double(std::max(1, in.picture.height()));
    const bool landscape = x >= 1.0;
    const int a = in.longSide;
    ListPlacement p;

    if (in.album) {
        // Album pictures are 550 wide in landscape and 435 high in portrait; a 3:2 picture becomes
        // 550x367, and on A4 its top is (481 - 367) / 2 = 57.
        const QSize size = landscape ? QSize(550, std::max(1, rounded(550 / x)))
                                     : QSize(std::max(1, rounded(x * 435)), 435);
        p.printSize = size;
        p.bandHeight = albumBandHeight(in.page);
        p.pictureTop = (p.bandHeight - size.height()) / 2;
        p.textTop = p.pictureTop + size.height();
        // The name label sits kLabelHeight above the picture.
        p.nameTop = p.pictureTop - kLabelHeight;
        return p;
    }

    // The picture's extent down the page decides the band.
    int down = a;
    if (fullPage) {
        if (landscape) {
            // A landscape full-page picture runs its long side a down the page; with x = 1.5 and a
            // = 982, printSize is 655x982 and the picture is marked as turned.
            p.printSize = QSize(std::max(1, rounded(a / x)), a); // a x round(a/x), turned
            p.turned = true;
        } else {
            p.printSize = QSize(std::max(1, rounded(x * a)), a);
        }
        if (in.page == PageKind::A4)
            p.pictureTop = a == 982 ? 22 : a == 975 ? 20 : 18;
        else if (letter)
            p.pictureTop = (a == 890 || a == 870) ? 30 : 18;
        else
            p.pictureTop = 18;
        p.textTop = letter ? a + 40 : a + 20;
    } else {
        if (landscape) {
            // Outside full page, a landscape picture is a wide and shorter down the page; with a =
            // 600 and x = 1.5 it is 400 high, so the band follows 400.
            down = std::max(1, rounded(a / x));
            p.printSize = QSize(a, down);
        } else {
            p.printSize = QSize(std::max(1, rounded(x * a)), a);
        }
        p.pictureTop = 18;
        p.textTop = down + 20;
    }
    // The band is the extent down the page plus 20, or with text plus 45 on Letter and plus 50 on
    // other pages.
    p.bandHeight = !in.withText ? down + 20 : letter ? down + 45 : down + 50;
    p.nameTop = 0;
    return p;
}

std::array<int, 4> thumbnailLefts(PageKind page)
{
    if (page == PageKind::Letter)
        return {24, 200, 376, 552};
    return {8, 184, 360, 536};
}

int thumbnailNameWidth(int index)
{
    // Column index 3, the last of the four, gets the narrower name.
    return index == 3 ? 161 : 169;
}

QSize thumbnailSize(QSize picture)
{
    const int w = std::max(1, picture.width());
    const int h = std::max(1, picture.height());
    if (w >= h)
        return {kThumbSide, std::max(1, rounded(double(kThumbSide) * h / w))};
    return {std::max(1, rounded(double(kThumbSide) * w / h)), kThumbSide};
}

CardPlacement cardPlacement(QSize picture, int cardWidth, int longSide)
{
    const double x = double(picture.width()) / double(std::max(1, picture.height()));
    int a = longSide;
    CardPlacement p;
    int b = 0;
    if (x >= 1.0) {
        // b is the short side. When it exceeds the card width it is limited and a is recomputed;
        // with x = 1.2, a = 600 and cardWidth 400, b is 500, then limited to 400, so a becomes
        // 480.
        b = rounded(a / x);
        if (b > cardWidth) {
            b = cardWidth;
            a = rounded(x * cardWidth);
        }
        p.turned = true; // sized a x b, then turned to b x a
    } else {
        b = rounded(x * a);
        if (b > cardWidth) {
            a = rounded(cardWidth / x);
            b = cardWidth;
        }
    }
    p.printSize = QSize(std::max(1, b), std::max(1, a));
    // Centred across the card width and within longSide; the example above gives topLeft (0, 60).
    p.topLeft = QPoint((cardWidth - b) / 2, (longSide - a) / 2);
    return p;
}

} // namespace print
