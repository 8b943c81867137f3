#pragma once
// The fill colour laid out as a picture of the given depth stores one pixel (8: grey; 24: blue,
// green, red; 32: blue, green, red, alpha). Used by the kernels that paint uncovered areas.

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace imaging {

inline void fillPixelBytes(QRgb fill, int bits, uint8_t out[4])
{
    if (bits == 8) {
        out[0] = static_cast<uint8_t>(qGray(fill));
        return;
    }
    out[0] = static_cast<uint8_t>(qBlue(fill));
    out[1] = static_cast<uint8_t>(qGreen(fill));
    out[2] = static_cast<uint8_t>(qRed(fill));
    out[3] = static_cast<uint8_t>(qAlpha(fill));
}

} // namespace imaging
