#pragma once
// Colour and sharpness filters. Each acts on the picture's region when one is set, otherwise on
// the whole picture. Kernels are bit-exact for any thread count.

#include "imaging/Picture.h"
#include "imaging/RowStream.h"

namespace imaging {

// Three output channels, each a weighted sum of the input red, green and blue. The program
// passes (r,0,0), (0,g,0), (0,0,b): every channel multiplied by its own factor.
struct BalanceFactors {
    double red[3] = {1, 0, 0};
    double green[3] = {0, 1, 0};
    double blue[3] = {0, 0, 1};
};
// Each output channel is clamp(round(f0 * R + f1 * G + f2 * B)); with one factor per channel the
// result equals round(factor * value) (half to even) exactly. At 32 bits alpha is kept; 8-bit
// pictures become 24-bit first.
void balanceColors(Picture& picture, const BalanceFactors& factors);

// Converts to an 8-bit grey picture: (299 R + 587 G + 114 B + 500) / 1000. Acts on the whole
// picture (the depth changes), region or not; 32-bit alpha is dropped.
void grayScale(Picture& picture);

inline constexpr int kSharpenAmountMinimum = -1000;
inline constexpr int kSharpenAmountMaximum = 1000;
inline constexpr int kBlurRadiusMaximum = 200;

// Amount on the -1000..1000 scale (values beyond are clamped); 0 changes nothing.
// Positive: unsharp masking against a Gaussian of sigma 1, out = in + (amount / 500) * (in - blur),
// so 500 doubles the fine detail's contrast and 1000 triples it.
// Negative: out = in + (-amount / 1000) * (blur - in) against a Gaussian of sigma 2, so -1000 gives
// the blurred picture itself.
void sharpenPicture(Picture& picture, int amount);

// The Gaussian's standard deviation used for a blur radius.
constexpr double blurSigmaForRadius(int radius) { return radius / 2.0; }

// Gaussian blur with sigma = radius / 2 (radius 0..200, values beyond are clamped; 0 changes
// nothing). Edges repeat the outermost pixel of the region. Cost does not grow with the radius.
// At 32 bits alpha is kept.
void gaussianBlur(Picture& picture, int radius);

// The blur and the sharpening of a whole 24-bit picture as it is decoded: the same bytes.
RowStreamOperation blurStream(int radius);
RowStreamOperation sharpenStream(int amount);

} // namespace imaging
