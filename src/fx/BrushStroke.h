#pragma once
// Hand-painted strokes: the airbrush, the effect brush and the clone brush.
//
// A stroke is one 8-bit mask (StrokeMask): the tip, a filled circle or square of the brush size
// centred on the pointer, is stamped at the press and at every pixel step of the straight line
// to each new pointer position. Overlapping stamps form one mask, so a stroke never builds up.
// The mask lives in picture coordinates and may reach past the picture; it grows as painted.
//
// On release the stroke is merged: the mask's edge is softened by the feather width
// (featherAlpha over the mask's bounding box), the blend operation combines the brush colour
// with each picture pixel, and the result is mixed with the picture pixel by
// mask alpha * opacity / 255 (rounded to the nearest value). 24- and 32-bit pictures; the
// alpha of a 32-bit picture is left as it was.

#include "imaging/Picture.h"

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <vector>

namespace fx {

enum class BrushShape { Circle, Square };

enum class BrushBlend {
    Normal,        // the brush colour
    SoftLight,     // white lightens, black darkens, a colour tints
    HslSaturation, // the picture's hue and lightness with the brush colour's saturation
};

struct BrushTip {
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 400;
    static constexpr int kMinSoftEdge = 0;  // percent of the size
    static constexpr int kMaxSoftEdge = 90;
    static constexpr int kMinOpacity = 0;
    static constexpr int kMaxOpacity = 255;

    BrushShape shape = BrushShape::Circle;
    int size = 100;
    int softEdge = 10;
    int opacity = 255;
};

// The opacity as the windows show it: round(opacity / 255 * 100) percent.
int opacityPercent(int opacity);

struct BrushParameters {
    BrushTip tip;
    QRgb colour = qRgb(255, 0, 0);
    BrushBlend blend = BrushBlend::Normal;
};

// Round(size * softEdge / 100), half to even.
int featherWidth(int size, int softEdgePercent);

// Soft light of brush value s over picture value d (0..255), integer shifts by 8 bits.
int softLight(int s, int d);
// The picture colour with the brush colour's HSL saturation.
QRgb hslSaturation(QRgb brush, QRgb picture);
// The blend operation for one pixel, before mixing by opacity.
QRgb blendBrush(BrushBlend blend, QRgb brush, QRgb picture);

class StrokeMask {
public:
    StrokeMask() = default;
    StrokeMask(BrushShape shape, int size);

    // Stamps the tip centred on `centre`.
    void stamp(QPoint centre);
    // Stamps at every pixel step after `from` up to and including `to` (one stamp per pixel
    // along the longer axis).
    void line(QPoint from, QPoint to);

    bool isEmpty() const { return bounds_.isEmpty(); }
    // The smallest rectangle holding every stamped pixel.
    QRect bounds() const { return bounds_; }
    // 0 or 255; 0 outside the painted area.
    int at(int x, int y) const;
    // Clears every pixel for which `keep(x, y)` is false.
    template <typename Keep>
    void restrict(Keep keep);

    // The mask over bounds(), row after row, softened by `width` pixels.
    std::vector<uchar> feathered(int width) const;

private:
    void reserve(const QRect& rect);

    // Per tip row, the first and last column of the tip (relative to its top-left corner).
    std::vector<std::pair<int, int>> tipRows_;
    int size_ = 0;
    QRect area_;   // what `pixels_` covers
    QRect bounds_; // what has been stamped
    std::vector<uchar> pixels_;
};

template <typename Keep>
void StrokeMask::restrict(Keep keep)
{
    for (int y = bounds_.top(); y <= bounds_.bottom(); ++y) {
        uchar* row = pixels_.data() + size_t(y - area_.top()) * size_t(area_.width()) - area_.left();
        for (int x = bounds_.left(); x <= bounds_.right(); ++x)
            if (row[x] && !keep(x, y))
                row[x] = 0;
    }
}

// Merges a brush stroke into the picture.
void applyBrushStroke(imaging::Picture& picture, const StrokeMask& mask, const BrushParameters& brush);

// Merges a clone stroke: under the mask, the pixels of the picture (as it was before the stroke)
// at position + offset, with normal blending; mask pixels whose source lies outside the picture
// copy nothing.
void applyCloneStroke(imaging::Picture& picture, StrokeMask mask, QPoint offset, const BrushTip& tip);

} // namespace fx
