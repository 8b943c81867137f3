/*
 * Builds stroke masks and merges them into pictures. StrokeMask keeps a byte plane in picture
 * coordinates that grows as stamps land outside it. applyBrushStroke and applyCloneStroke both go
 * through merge, which feathers the mask over its bounds and mixes a per-pixel colour in by alpha
 * times opacity. The HSL helpers serve the saturation blend: the picture colour goes to HSL, takes
 * the brush's saturation and comes back.
 */
#include "fx/BrushStroke.h"

#include "fx/AlphaFeather.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace fx {
namespace {

struct Hsl {
    double h, s, l;
};

// RGB to HSL with all three values in 0..1. The hue comes from whichever channel is largest and
// wraps by adding 6 when red leads and green is below blue. A grey has hue and saturation 0.
Hsl toHsl(QRgb c)
{
    const double r = qRed(c) / 255.0, g = qGreen(c) / 255.0, b = qBlue(c) / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double l = (hi + lo) / 2;
    if (hi == lo)
        return {0, 0, l};
    const double d = hi - lo;
    const double s = l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
    double h;
    if (hi == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (hi == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    return {h / 6, s, l};
}

// t is the hue shifted by a third for red or blue, so it is first wrapped back into 0..1.
double hueToChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

int toByte(double v)
{
    return std::clamp(int(std::nearbyint(v * 255)), 0, 255);
}

QRgb fromHsl(const Hsl& c)
{
    if (c.s == 0) {
        const int v = toByte(c.l);
        return qRgb(v, v, v);
    }
    const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const double p = 2 * c.l - q;
    return qRgb(toByte(hueToChannel(p, q, c.h + 1.0 / 3)), toByte(hueToChannel(p, q, c.h)),
                toByte(hueToChannel(p, q, c.h - 1.0 / 3)));
}

// Weights run up to 255 * 255 because merge passes alpha times opacity, and adding half of kFull
// rounds to nearest. Example: alpha 255 and opacity 128 give weight 32640, and result 200 over
// picture 100 gives (6528000 + 3238500 + 32512) / 65025 = 150.
constexpr int kFull = 255 * 255;

inline uchar mix(int result, int picture, int weight)
{
    return uchar((result * weight + picture * (kFull - weight) + kFull / 2) / kFull);
}

// Runs `colourAt(x, y, pictureColour)` for every pixel the feathered mask touches and mixes
// its result in by alpha * opacity / 255.
template <typename ColourAt>
void merge(imaging::Picture& picture, const StrokeMask& mask, const BrushTip& tip, ColourAt colourAt)
{
    if (picture.isNull() || mask.isEmpty() || tip.opacity <= 0)
        return;
    const int bpp = picture.bytesPerPixel();
    if (bpp != 3 && bpp != 4)
        throw imaging::ImagingError("brush strokes need a 24- or 32-bit picture");
    const QRect box = mask.bounds();
    // The feathered plane covers the mask's whole bounds, which may reach past the picture; only
    // their intersection with the picture is walked.
    const std::vector<uchar> alpha = mask.feathered(featherWidth(tip.size, tip.softEdge));
    const QRect area = box.intersected(picture.rect());
    const int opacity = std::min(tip.opacity, BrushTip::kMaxOpacity);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // The pointer is shifted back by box.left() so it can be indexed by picture x directly.
        const uchar* a = alpha.data() + size_t(y - box.top()) * size_t(box.width()) - box.left();
        uchar* row = picture.scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!a[x])
                continue;
            uchar* p = row + x * bpp;
            // Pixels are stored blue, green, red; the fourth byte of a 32-bit pixel is never
            // written.
            const QRgb result = colourAt(x, y, qRgb(p[2], p[1], p[0]));
            const int weight = a[x] * opacity;
            p[0] = mix(qBlue(result), p[0], weight);
            p[1] = mix(qGreen(result), p[1], weight);
            p[2] = mix(qRed(result), p[2], weight);
        }
    }
}

} // namespace

int featherWidth(int size, int softEdgePercent)
{
    // std::nearbyint rounds half to even in the default rounding mode: size 25 at 10 percent gives
    // 2.5, which becomes 2.
    return int(std::nearbyint(double(size) * softEdgePercent / 100.0));
}

int softLight(int s, int d)
{
    // m approximates s * d / 255 by a shift of 8 bits, c is the screen of s and d less m, and the
    // result moves from m toward c by d / 256. Example: s 255, d 128 gives m 127, c 128, result
    // 127 + 64 = 191.
    const int m = (s * d) >> 8;
    const int c = 255 - (((255 - d) * (255 - s)) >> 8) - m;
    return m + ((d * c) >> 8);
}

QRgb hslSaturation(QRgb brush, QRgb picture)
{
    Hsl c = toHsl(picture);
    c.s = toHsl(brush).s;
    return fromHsl(c);
}

QRgb blendBrush(BrushBlend blend, QRgb brush, QRgb picture)
{
    switch (blend) {
    case BrushBlend::Normal:
        return brush;
    case BrushBlend::SoftLight:
        return qRgb(softLight(qRed(brush), qRed(picture)), softLight(qGreen(brush), qGreen(picture)),
                    softLight(qBlue(brush), qBlue(picture)));
    case BrushBlend::HslSaturation:
        return hslSaturation(brush, picture);
    }
    return brush;
}

StrokeMask::StrokeMask(BrushShape shape, int size)
    : size_(std::clamp(size, BrushTip::kMinSize, BrushTip::kMaxSize))
{
    // size_ is already clamped to 1..400 here, so the tip table has that many rows.
    tipRows_.reserve(size_t(size_));
    const long long n = size_;
    for (int j = 0; j < size_; ++j) {
        if (shape == BrushShape::Square) {
            tipRows_.emplace_back(0, size_ - 1);
            continue;
        }
        // Pixel centres inside the circle inscribed in the size x size square.
        const long long dy = 2LL * j + 1 - n;
        int first = -1, last = -1;
        for (int i = 0; i < size_; ++i) {
            const long long dx = 2LL * i + 1 - n;
            if (dx * dx + dy * dy <= n * n) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        tipRows_.emplace_back(first, last);
    }
}

void StrokeMask::reserve(const QRect& rect)
{
    // When the plane already covers the rect, nothing moves. Otherwise the plane is reallocated to
    // the union plus a margin of at least 256 on every side, and the old rows are copied to their
    // same picture positions.
    if (area_.contains(rect))
        return;
    // Room for some more stamps around, so a stroke does not copy its mask at every step.
    const int margin = std::max(size_ * 2, 256);
    const QRect grown = (area_.isEmpty() ? rect : area_.united(rect)).adjusted(-margin, -margin, margin, margin);
    std::vector<uchar> pixels(size_t(grown.width()) * size_t(grown.height()), 0);
    // The emptiness check in the condition skips the copy when there was no plane yet.
    for (int y = area_.top(); y <= area_.bottom() && !area_.isEmpty(); ++y)
        std::memcpy(pixels.data() + size_t(y - grown.top()) * size_t(grown.width()) + (area_.left() - grown.left()),
                    pixels_.data() + size_t(y - area_.top()) * size_t(area_.width()), size_t(area_.width()));
    pixels_ = std::move(pixels);
    area_ = grown;
}

void StrokeMask::stamp(QPoint centre)
{
    if (size_ <= 0)
        return;
    // The corner sits at centre minus size / 2, so with size 4 and centre 10 the tip spans 8..11,
    // one pixel more before the centre than after.
    const QRect tip(centre.x() - size_ / 2, centre.y() - size_ / 2, size_, size_);
    reserve(tip);
    for (int j = 0; j < size_; ++j) {
        const auto [first, last] = tipRows_[size_t(j)];
        if (first < 0)
            continue;
        uchar* row = pixels_.data() + size_t(tip.top() + j - area_.top()) * size_t(area_.width())
                     + (tip.left() - area_.left());
        std::memset(row + first, 255, size_t(last - first + 1));
    }
    // The bounds grow by the whole tip square, so a circle's unset corners can lie inside them.
    bounds_ = bounds_.isEmpty() ? tip : bounds_.united(tip);
}

void StrokeMask::line(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    // Positions are rounded along the shorter axis, and `from` itself is not stamped; equal points
    // stamp nothing. Example: (0,0) to (3,1) stamps (1,0), (2,1) and (3,1).
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 1; i <= steps; ++i)
        stamp(QPoint(from.x() + int(std::lround(double(dx) * i / steps)),
                     from.y() + int(std::lround(double(dy) * i / steps))));
}

int StrokeMask::at(int x, int y) const
{
    // Outside the bounds the plane may not exist, so 0 is returned without indexing it.
    if (!bounds_.contains(x, y))
        return 0;
    return pixels_[size_t(y - area_.top()) * size_t(area_.width()) + size_t(x - area_.left())];
}

std::vector<uchar> StrokeMask::feathered(int width) const
{
    // The bounds are copied out of the wider plane into a tight buffer whose stride is its width,
    // then softened there.
    std::vector<uchar> out(size_t(bounds_.width()) * size_t(bounds_.height()));
    for (int y = bounds_.top(); y <= bounds_.bottom(); ++y)
        std::memcpy(out.data() + size_t(y - bounds_.top()) * size_t(bounds_.width()),
                    pixels_.data() + size_t(y - area_.top()) * size_t(area_.width()) + (bounds_.left() - area_.left()),
                    size_t(bounds_.width()));
    featherAlpha(out.data(), bounds_.width(), bounds_.height(), bounds_.width(), width);
    return out;
}

void applyBrushStroke(imaging::Picture& picture, const StrokeMask& mask, const BrushParameters& brush)
{
    // The colour does not depend on position: every pixel blends the same brush colour with the
    // pixel beneath it.
    merge(picture, mask, brush.tip,
          [&](int, int, QRgb under) { return blendBrush(brush.blend, brush.colour, under); });
}

void applyCloneStroke(imaging::Picture& picture, StrokeMask mask, QPoint offset, const BrushTip& tip)
{
    if (picture.isNull())
        return;
    const QRect inside = picture.rect();
    // Mask pixels whose source would lie outside the picture are cleared first. The mask is taken
    // by value, so the caller's stroke stays whole.
    mask.restrict([&](int x, int y) { return inside.contains(x + offset.x(), y + offset.y()); });
    // Sampling from this copy rather than from picture keeps the clone reading pre-stroke pixels,
    // even where the source and the painted area overlap.
    const imaging::Picture source = picture; // shares pixels until the merge writes
    const int bpp = picture.bytesPerPixel();
    merge(picture, mask, tip, [&](int x, int y, QRgb) {
        const uchar* p = source.scanLine(y + offset.y()) + (x + offset.x()) * bpp;
        return qRgb(p[2], p[1], p[0]);
    });
}

int opacityPercent(int opacity)
{
    // Example: opacity 128 is 50.2, shown as 50 percent.
    return int(std::nearbyint(opacity / 255.0 * 100));
}

} // namespace fx
