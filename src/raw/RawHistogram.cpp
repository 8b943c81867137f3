/*
 * Fills the 4 × 8192-bin RAW histogram from a 16-bit picture and clears it first. Modes 1 and 2
 * count only the largest channel of each pixel in the middle third into the first block. Every
 * other mode counts each channel of every pixel into that channel's own block.
 */
#include "raw/RawHistogram.h"

#include <algorithm>
#include <cstring>

namespace raw {

void buildRawHistogram(uint32_t* histogram, const RawPixel* image, int rows, int columns,
                       int colours, int flip, int mode,
                       const std::function<void(int, int)>& rowProgress)
{
    constexpr int kBins = RAWDECODE_HISTOGRAM_BINS;
    // All four blocks are cleared even when the picture is missing or empty, so the caller always
    // gets a valid, all-zero histogram back.
    std::memset(histogram, 0, 4 * kBins * sizeof(uint32_t));
    if (image == nullptr || rows <= 0 || columns <= 0)
        return;
    if (flip == 5 || flip == 6)
        std::swap(rows, columns);
    const int channels = std::clamp(colours, 1, 4);
    const bool central = mode == 1 || mode == 2;
    // The middle third of a 9 × 9 picture is rows 3..5 and columns 3..5, because the upper bounds
    // are exclusive.
    const int top = rows / 3, bottom = 2 * rows / 3;
    const int left = columns / 3, right = 2 * columns / 3;
    for (int row = 0; row < rows; ++row) {
        if (rowProgress && row % 8 == 0)
            rowProgress(rows, row);
        const RawPixel* line = image + size_t(row) * columns;
        if (central) {
            if (row < top || row >= bottom)
                continue;
            for (int col = left; col < right; ++col) {
                const uint16_t* p = line[col];
                uint16_t v = p[0];
                for (int c = 1; c < channels; ++c)
                    v = std::max(v, p[c]);
                // A pixel (1200, 800, 4000) counts once, in bin 4000 >> 3 = 500 of the first
                // block.
                ++histogram[v >> 3];
            }
        } else {
            for (int col = 0; col < columns; ++col)
                for (int c = 0; c < channels; ++c)
                    ++histogram[c * kBins + (line[col][c] >> 3)];
        }
    }
}

} // namespace raw
