#pragma once
// Reduces a picture to a palette of at most 256 colours for palette formats (GIF).
//
// A picture with no more distinct colours than allowed keeps them exactly. Otherwise the
// palette comes from Wu's variance-minimising cut of a 5-bit-per-channel colour histogram, and
// pixels are mapped to their nearest palette colour (through a 6-bit-per-channel cache),
// optionally with Floyd-Steinberg error diffusion. Deterministic; no shared state.

#include "imaging/Picture.h"

#include <cstdint>
#include <vector>

namespace imaging {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;    // opaque colours, at most 256
    std::vector<uint8_t> indices; // width * height palette indices, rows top to bottom
};

IndexedPicture quantizeColours(const Picture& picture, int maxColours = 256, bool dither = true);

} // namespace imaging
