#pragma once
// A watermark stamped into a picture: a small picture at one of seven places, a margin away from
// the edges. A JPEG watermark is scaled so that its longer side has the chosen size and copied
// opaquely; a PNG watermark keeps its own size and is drawn with its transparency. A watermark
// reaching past the picture is cut off there.

#include "imaging/Picture.h"

#include <QPoint>
#include <QSize>

namespace fx {

inline constexpr int kWatermarkSizeMinimum = 1;
inline constexpr int kWatermarkSizeMaximum = 3600;
inline constexpr int kWatermarkSizeStart = 100;
inline constexpr int kWatermarkMarginMinimum = 0;
inline constexpr int kWatermarkMarginMaximum = 500;
inline constexpr int kWatermarkMarginStart = 10;

// In the order the window lists them and the command line numbers them (0..6).
enum class WatermarkPlace { TopLeft, TopRight, BottomLeft, BottomRight, Centre, TopCentre, BottomCentre };
inline constexpr int kWatermarkPlaces = 7;

// The watermark's top-left corner on the picture.
QPoint watermarkCorner(QSize picture, QSize mark, int margin, WatermarkPlace place);

// The JPEG watermark scaled so that its longer side is `size`; the other side
// round(size * shorter / longer), at least 1.
QSize scaledWatermarkSize(QSize mark, int size);

struct WatermarkParameters {
    bool keepsTransparency = false; // a PNG watermark: own size, drawn with its alpha
    int size = kWatermarkSizeStart; // longer side of a JPEG watermark
    int margin = kWatermarkMarginStart;
    WatermarkPlace place = WatermarkPlace::TopLeft;
};

// Stamps `mark` (32 bits with alpha for a PNG watermark, any depth otherwise) into the 24-bit
// `picture`.
void stampWatermark(imaging::Picture& picture, const imaging::Picture& mark, const WatermarkParameters& parameters);

} // namespace fx
