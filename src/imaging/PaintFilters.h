#pragma once
// The filters behind "Gemälde erzeugen": posterize, oil painting, median (airbrush), emboss
// (copper engraving), all-direction edges and the paper-texture underlay.
//
// All work in place on the whole picture, at 24 bits (another depth is converted first), and
// throw ImagingError on an empty picture. Neighbourhoods are squares of `size` pixels per side,
// the pixel at index size / 2 of it (so an even size reaches one pixel further up and left);
// outside the picture the outermost pixel repeats. Median and oilify keep column histograms
// and slide a window histogram along each row, so their cost does not grow with the size.
// Rows are split across threads inside, each band computed as one thread would.

#include "imaging/Picture.h"

namespace imaging {

inline constexpr int kPosterizeLevelsMinimum = 2;
inline constexpr int kPosterizeLevelsMaximum = 256;
inline constexpr int kNeighbourhoodMinimum = 1;
inline constexpr int kNeighbourhoodMaximum = 255;
inline constexpr int kEmbossDepthMinimum = 0;
inline constexpr int kEmbossDepthMaximum = 1000;
inline constexpr int kEdgeThresholdMinimum = 0;
inline constexpr int kEdgeThresholdMaximum = 255;

// `levels` grey levels per channel, spread evenly over 0..255: q = round(v (n - 1) / 255),
// v := round(q 255 / (n - 1)).
void posterizePicture(Picture& picture, int levels);

// Each channel := the median of its size x size neighbourhood (the lower middle for an even
// count).
void medianPicture(Picture& picture, int size);

// Oil painting: the neighbourhood's pixels are sorted into 32 brightness classes by
// (R + G + B) / 3; the pixel becomes the mean colour of the most populated class (the darker one
// on a tie).
void oilifyPicture(Picture& picture, int size);

// Emboss towards direction 0 (light from above): grey := clamp(128 + (L - L_above) * depth / 200)
// with L = (299 R + 587 G + 114 B + 500) / 1000. Grey result in 24 bits.
void embossPicture(Picture& picture, int depth);

// All-direction edges: per channel the Sobel magnitude m = min(255, (|gx| + |gy|) / 2); channels
// below `threshold` become 0, so edges are light on black.
void detectEdges(Picture& picture, int threshold);

// The picture printed on a paper pattern: every channel := round(v * paper / 255), the pattern
// repeated from the top left at its own size (tiled) or resampled to the picture's size
// (stretched). The pattern is only read.
void underlayPicture(Picture& picture, const Picture& pattern, bool stretch);

} // namespace imaging
