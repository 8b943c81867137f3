/*
 * Paints the card frame, the drop shadow and the background corners into a 24-bit picture in one
 * pass over its rows. CardFrame sorts a card pixel into border, outer band, inner band or interior
 * by its distance to the nearest card edge. applyFramedShadow writes only the frame pixels inside
 * the card and fills everything to the right of it or below it with shadow or background.
 */
#include "fx/FramedShadow.h"

#include <algorithm>

namespace fx {

namespace {

struct Bgr {
    uchar b, g, r;
};

Bgr bgrOf(QRgb c)
{
    return {uchar(qBlue(c)), uchar(qGreen(c)), uchar(qRed(c))};
}

// Writes pixel x of a 24-bit row in blue, green, red byte order.
void put(uchar* row, int x, Bgr c)
{
    row[3 * x] = c.b;
    row[3 * x + 1] = c.g;
    row[3 * x + 2] = c.r;
}

// The colour of a pixel of the card's frame at (x, y), or nullptr for the picture inside.
class CardFrame {
public:
    // Negative widths count as 0. outer_ and inner_ are cumulative depths from the edge, so widths
    // of 1, 5 and 5 give 1, 6 and 11.
    CardFrame(int width, int height, const FramedShadowParameters& p)
        : width_(width), height_(height), border_(std::max(0, p.borderWidth)),
          outer_(border_ + std::max(0, p.outerWidth)), inner_(outer_ + std::max(0, p.innerWidth)),
          borderColour_(bgrOf(p.borderColour)), outerHigh_(bgrOf(p.outerHighlight)), outerLow_(bgrOf(p.outerShadow)),
          innerHigh_(bgrOf(p.innerHighlight)), innerLow_(bgrOf(p.innerShadow))
    {
    }
    int depth() const { return inner_; }

    const Bgr* at(int x, int y) const
    {
        // ring is the distance to the nearest edge. low is true only when the bottom or right edge
        // is strictly nearer, so a tie goes to the highlight side: on a 20 x 20 card, (2, 17) has
        // nearHigh 2 and nearLow 2 and is drawn as highlight.
        const int nearHigh = std::min(x, y);
        const int nearLow = std::min(width_ - 1 - x, height_ - 1 - y);
        const int ring = std::min(nearHigh, nearLow);
        const bool low = nearLow < nearHigh;
        if (ring < border_)
            return &borderColour_;
        if (ring < outer_)
            return low ? &outerLow_ : &outerHigh_;
        if (ring < inner_)
            return low ? &innerLow_ : &innerHigh_;
        return nullptr;
    }

private:
    int width_, height_;
    int border_, outer_, inner_;
    Bgr borderColour_, outerHigh_, outerLow_, innerHigh_, innerLow_;
};

} // namespace

int shadowChannel(int c)
{
    // Rounds c * 9 / 10 half to even using integers only: 255 gives 2295, q 229 r 5, and since q
    // is odd it becomes 230; 51 gives 459, q 45 r 9, so 46.
    const int tenths = c * 9;
    int q = tenths / 10;
    const int r = tenths % 10;
    if (r > 5 || (r == 5 && (q & 1)))
        ++q;
    return q;
}

QRgb shadowColourFor(QRgb background)
{
    return qRgb(shadowChannel(qRed(background)), shadowChannel(qGreen(background)), shadowChannel(qBlue(background)));
}

void applyFramedShadow(imaging::Picture& picture, const FramedShadowParameters& p)
{
    if (picture.isNull())
        throw imaging::ImagingError("There is no picture to give a shadow.");
    if (picture.bitsPerPixel() != 24)
        picture.convertTo(24);
    const int w = picture.width();
    const int h = picture.height();
    // The card shrinks by d each way; an offset as large as the picture leaves a card of width or
    // height 0.
    const int d = std::max(0, p.shadowOffset);
    const int cardW = std::max(0, w - d);
    const int cardH = std::max(0, h - d);
    const Bgr background = bgrOf(p.background);
    const Bgr shadow = bgrOf(shadowColourFor(p.background));
    const CardFrame frame(cardW, cardH, p);

    // Outside the card: the shadow where the card moved by (d, d) lies, the background in the
    // two corners left over.
    for (int y = 0; y < h; ++y) {
        uchar* row = picture.scanLine(y);
        if (y < cardH) {
            // Only the frame's pixels change inside the card: its rows at the top and bottom
            // whole, the others at both ends.
            const bool wholeRow = y < frame.depth() || y >= cardH - frame.depth();
            // Middle rows visit only the depth columns at the left and at the right and skip the
            // interior. The max keeps columns from being painted twice when the card is narrower
            // than twice the depth.
            const int leftEnd = wholeRow ? cardW : std::min(frame.depth(), cardW);
            for (int x = 0; x < leftEnd; ++x)
                if (const Bgr* c = frame.at(x, y))
                    put(row, x, *c);
            for (int x = std::max(leftEnd, cardW - frame.depth()); x < cardW; ++x)
                if (const Bgr* c = frame.at(x, y))
                    put(row, x, *c);
            // To the right of the card, rows from d down get the shadow; rows above d form the
            // top-right corner and get the background.
            for (int x = cardW; x < w; ++x)
                put(row, x, x >= d && y >= d ? shadow : background);
        } else {
            // Below the card, x < d is the bottom-left corner in background colour and the rest is
            // shadow.
            for (int x = 0; x < w; ++x)
                put(row, x, x >= d && y >= d ? shadow : background);
        }
    }
}

} // namespace fx
