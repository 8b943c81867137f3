/*
 * Builds the sine curve table and applies it count times by folding the passes into one 256-entry
 * byte table, which is then applied to every channel.
 */
#include "fx/LightCurve.h"

#include "fx/PaintFxRows.h"

#include <cmath>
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
        // The cost is 256 * count lookups whatever the picture size; entries 0 and 255 stay fixed
        // through every pass.
        for (int pass = 0; pass < count; ++pass)
            v = curve[v];
        table[c] = ClampByte(v);
    }
    detail::applyByteTable(picture, table);
}

} // namespace fx
