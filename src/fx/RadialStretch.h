#pragma once
// Radial stretch: each colour channel is bent about the picture's centre by a cubic polynomial
// of the distance. For a target pixel at distance r (in units of half the shorter side) the
// source lies at f(r) = ((a r + b) r + c) r + d times the same offset from the centre; the value
// is taken from the nearest source pixel, black where that lies outside the picture. An alpha
// channel follows the blue channel's mapping.
//
// Makes a new picture of the same size; the input is not changed. Rows are split across
// threads with the result of one thread.

#include "imaging/Picture.h"

namespace fx {

// The sliders hold thousandths: -1000..1000 is -1.000..1.000.
inline constexpr int kRadialSliderMinimum = -1000;
inline constexpr int kRadialSliderMaximum = 1000;

struct RadialCoefficients {
    double a = 0, b = 0, c = 0, d = 1;
    bool operator==(const RadialCoefficients&) const = default;
};

struct RadialStretchParameters {
    RadialCoefficients red, green, blue;
    bool operator==(const RadialStretchParameters&) const = default;
    static RadialStretchParameters allChannels(const RadialCoefficients& c) { return {c, c, c}; }
};

// d that keeps the scale at the reference radius, in slider units: 1000 - a - b - c, held
// inside the slider range.
int automaticD(int a, int b, int c);

// Throws imaging::ImagingError on an empty picture. 8-bit pictures are treated as grey
// (the blue coefficients).
imaging::Picture radialStretched(const imaging::Picture& picture, const RadialStretchParameters& parameters);

// The demonstration grid of the radial stretch window: dark lines every 20 pixels on white,
// a coloured diagonal cross and circle so that fringes and bending show.
imaging::Picture radialTestGrid(int width = 600, int height = 450);

} // namespace fx
