#pragma once
// The cut-out's chroma key: pixels close to a key colour become transparent.
//
// Per pixel of a 32-bit picture: its chroma (Cb, Cr of the JPEG colour transform, scaled to
// 0..1) and its saturation on a 0..99 scale are compared with the key colour's chroma. The pixel
// is removed (black, alpha 0) when d = sqrt(((Cb - Cb_key)^2 + (Cr - Cr_key)^2) / 2) is at most
// tolerance / 3000 and its saturation reaches the limit; a pure white key uses a limit of 0.
// Other pixels keep colour and alpha. Afterwards a feather width above 0 softens the alpha edge
// (featherAlpha).

#include "imaging/Picture.h"

#include <QRgb>

namespace fx {

struct ChromaKeyParameters {
    static constexpr int kMinTolerance = 1; // the slider, in thousandths
    static constexpr int kMaxTolerance = 1000;
    static constexpr int kMinSaturation = 0;
    static constexpr int kMaxSaturation = 99;
    static constexpr int kMinFeather = 0;
    static constexpr int kMaxFeather = 8;

    QRgb key = qRgb(0, 255, 0);
    int tolerance = 750;
    int saturation = 30;
    int feather = 2;
};

// d between the chroma of two colours.
double chromaDistance(QRgb a, QRgb b);
// (max - min) * 99 / max of the channels scaled to 0..99; 0 for black.
int keySaturation(QRgb colour);

// Works on a 32-bit picture; throws imaging::ImagingError for other depths.
void applyChromaKey(imaging::Picture& picture, const ChromaKeyParameters& parameters);

} // namespace fx
