#pragma once
// Colour and sharpness filters. Each acts on the picture's region when one is set, otherwise on
// the whole picture. Kernels are bit-exact for any thread count.

#include "imaging/Picture.h"

namespace imaging {

// Three output channels, each a weighted sum of the input red, green and blue. The program
// passes (r,0,0), (0,g,0), (0,0,b): every channel multiplied by its own factor.
struct BalanceFactors {
    double red[3] = {1, 0, 0};
    double green[3] = {0, 1, 0};
    double blue[3] = {0, 0, 1};
};
void balanceColors(Picture& picture, const BalanceFactors& factors);

// Converts to an 8-bit grey picture (luma 0.299 R + 0.587 G + 0.114 B, rounded).
void grayScale(Picture& picture);

// Amount on the -1000..1000 scale: positive sharpens (unsharp masking), negative softens,
// 0 changes nothing.
void sharpenPicture(Picture& picture, int amount);

// Gaussian blur of the given radius (0..200; 0 changes nothing). Cost does not grow with the
// radius.
void gaussianBlur(Picture& picture, int radius);

} // namespace imaging
