#pragma once
// The two passes of filtered scaling, one row at a time. The first pass keeps kMidFractionBits
// fraction bits in int16 so that the result rounds only once.

#include "imaging/Picture.h"
#include "imaging/ScratchBuffer.h"

#include <cstdint>
#include <vector>

#include <QtGlobal>

namespace imaging::scaling {

inline constexpr int kWeightBits = 14;
inline constexpr int kWeightOne = 1 << kWeightBits;
inline constexpr int kMidFractionBits = 6;
inline constexpr int kFirstPassShift = kWeightBits - kMidFractionBits;
inline constexpr int kSecondPassShift = kWeightBits + kMidFractionBits;

// For every destination position, the contiguous source taps and their weights.
struct WeightTable {
    std::vector<int> first;  // first source index
    std::vector<int> count;  // number of taps
    std::vector<int> offset; // into weights
    std::vector<int32_t> weights;
    // The weights again when every one fits into int16 (always, for the program's kernels), else
    // empty; the vector forms need them.
    std::vector<int16_t> narrowWeights;
    int maxTaps = 0;
};

// One source row of `bytesPerPixel` (1, 3 or 4) and `sourceWidth` pixels into `width` pixels.
void scaleRowAcross(const uchar* in, int sourceWidth, int bytesPerPixel, int16_t* out, int width,
                    const WeightTable& across);

// Destination row `y` of `values` bytes from the first pass's rows, which start at source row
// `firstRow` and lie `stride` values apart.
void scaleRowDown(const int16_t* rows, qsizetype stride, int firstRow, uchar* out, int values, const WeightTable& down,
                  int y);

// Filtered scaling of a picture whose rows arrive from the top: the picture sizePicture gives
// with SizeBicubic or SizeResample. Each pass runs as soon as the rows it reads are there.
class RowScaler {
public:
    // `ownThreads`: each batch of rows is split over worker threads; otherwise the calling thread
    // does all (for callers that keep the other cores busy themselves).
    RowScaler(int sourceWidth, int sourceHeight, int bits, int width, int height, bool bicubic, bool ownThreads = true);

    // The next `rows` rows of the source, `bytesPerLine` apart.
    void addRows(const uchar* firstRow, int rows, qsizetype bytesPerLine);
    // The scaled picture, once every row of the source has been added.
    Picture result() { return std::move(target_); }

private:
    int sourceWidth_;
    int bytesPerPixel_;
    WeightTable across_, down_;
    int midStride_;
    int firstRow_, lastRow_; // the source rows some target row reads
    ScratchBuffer<int16_t> mid_;
    Picture target_;
    bool ownThreads_;
    int added_ = 0; // source rows
    int made_ = 0;  // target rows
};

} // namespace imaging::scaling
