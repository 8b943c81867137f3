#pragma once
// The cut-out's chroma key: pixels close to a key colour become transparent.
//
// Per pixel of a 32-bit picture: its chroma (Cb, Cr of the JPEG colour transform, scaled to
// 0..1) and its saturation on a 0..99 scale are compared with the key colour's chroma. The pixel
// is removed (black, alpha 0) when d = sqrt(((Cb - Cb_key)^2 + (Cr - Cr_key)^2) / 2) is at most
// tolerance / 3000 and its saturation reaches the limit; a pure white key uses a limit of 0.
// Other pixels keep colour and alpha. With noise removal the removed / kept decision is cleaned
// of specks first (despeckleKeyMask). Afterwards a feather width above 0 softens the alpha edge
// (featherAlpha).

#include "imaging/Picture.h"

#include <QRect>
#include <QRgb>

#include <vector>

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
    bool removeNoise = false;
};

// Noise removal of the chroma key: `removed` holds 1 for a pixel the key removes, 0 for one it
// keeps, row by row. A pixel whose state is shared by fewer than a quarter of the pixels of the
// 6 x 6 window around it (from 3 before to 2 after it in each direction, clipped to the picture)
// takes the other state, so isolated pixels and small specks go while edges and lines of two
// pixels or more stay. All decisions read the mask as it was.
inline constexpr int kDespeckleWindow = 6;
void despeckleKeyMask(std::vector<uchar>& removed, int width, int height);

// d between the chroma of two colours.
double chromaDistance(QRgb a, QRgb b);
// (max - min) * 99 / max of the channels scaled to 0..99; 0 for black.
int keySaturation(QRgb colour);

// Works on a 32-bit picture; throws imaging::ImagingError for other depths.
void applyChromaKey(imaging::Picture& picture, const ChromaKeyParameters& parameters);

// The key colour a background area suggests.
//
// Samples are an even grid over the area, min(15, side) per direction (first and last at the
// area's edges). Without an area the picture is cut into 3 x 3 cells; of each cell its middle
// 66 % (by width and height) is sampled, and the cell whose samples have the smallest hue spread
// (largest minus smallest hue in degrees, grey counting 0) wins; the first such cell on a tie.
// The key is the rounded average of the winning samples, the tolerance 3 x the largest chroma
// distance between the key and any pixel of the winning area (the slider takes
// Trunc(tolerance * 1000)).
struct KeyEstimate {
    QRgb key = qRgb(0, 0, 0);
    double tolerance = 0;
    QRect area; // where it was taken
};
// `area` empty: the 3 x 3 search. 24- or 32-bit pictures; a null picture or an area outside it
// gives a default estimate with an empty area.
KeyEstimate estimateKeyColour(const imaging::Picture& picture, const QRect& area = {});

} // namespace fx
