#include "fx/DrawImageOperations.h"

#include "fx/PaintFxRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace fx {

CurveTable::CurveTable()
{
    for (int i = 0; i < 256; ++i)
        entries_[i] = static_cast<int>(std::nearbyint(255 * std::sin(i * std::numbers::pi / 510)));
}

void LightCurve(Bitmap24 picture, int count, const CurveTable& curve)
{
    if (count <= 0 || picture.isEmpty())
        return;
    // The curve applied count times, folded into one table.
    detail::ByteTable table{};
    for (int c = 0; c < 256; ++c) {
        int v = c;
        for (int pass = 0; pass < count; ++pass)
            v = curve[v];
        table[c] = ClampByte(v);
    }
    detail::applyByteTable(picture, table);
}

void SkewRows(imaging::Picture& picture, int percent)
{
    if (picture.isNull())
        return;
    const int p = std::clamp(percent, 0, 100);
    Bitmap24 source(picture);
    if (p == 0)
        return;
    const int width = source.width();
    const int height = source.height();
    imaging::Picture skewed(width, height, 24);
    Bitmap24 target(skewed);
    const double lean = p / 100.0;
    const double scale = width / (lean * height + width);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = source.row(y);
        std::uint8_t* to = target.row(y);
        const double shift = std::nearbyint(lean * y);
        for (int x = 0; x < width; ++x) {
            // A picture less than half as wide as high rounds its last pixels onto column
            // `width`; they land in the last column.
            const int nx = std::min(width - 1, static_cast<int>(std::nearbyint(scale * (shift + x))));
            std::memcpy(to + 3 * nx, from + 3 * x, 3);
        }
    }
    picture = skewed;
}

} // namespace fx
