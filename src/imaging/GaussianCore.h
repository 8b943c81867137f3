#pragma once
// Gaussian smoothing shared by the blur and sharpen filters: three extended box passes per
// direction (box widths with fractional end taps, so the variance matches sigma exactly), running
// sums in float, edges repeat the outermost pixel of the area. Cost does not depend on sigma.

#include "imaging/Picture.h"
#include "imaging/RowStream.h"

#include <functional>
#include <memory>

namespace imaging {

// A picture of area.size() holding the smoothed area (area must lie inside the picture). Only
// the area's own pixels are read. At 32 bits the alpha of the area is copied unchanged.
Picture gaussianSmoothed(const Picture& picture, const QRect& area, double sigma);

// The whole picture smoothed over its own pixels, which saves a picture-sized allocation.
void gaussianSmoothInPlace(Picture& picture, double sigma);

// The smoothing of a 24-bit picture whose rows arrive from the top, as a decoder gives them: the
// values gaussianSmoothed gives for the whole picture. It runs in two halves, which may run on
// two threads: the column passes, then the row passes on the rows the column passes have made.
// It keeps the column passes' output only for the rows the row passes have yet to take.
class GaussianRowStream {
public:
    // Where smoothed row y goes, and what to do once it is there.
    struct Sink {
        std::function<uchar*(int y)> rowFor;
        std::function<void(int y)> rowDone;
    };

    GaussianRowStream(double sigma, int width, int height);
    ~GaussianRowStream();

    // Rows [0, available) of the picture are at `top`, bytesPerLine apart: runs the column
    // passes as far as they allow and returns how many rows of their output are made (all once
    // available reaches the height). Input rows are read only here, and each before any row at
    // or below it is made, so the sink may put smoothed rows over the picture's own.
    int passColumns(const uchar* top, qsizetype bytesPerLine, int available);
    // The row passes on the first `made` rows of the column passes' output, as passColumns
    // returned it (after that call, on any thread, but never at the same time as another
    // passRows): smooths the rows they allow, in order from the top, and returns how many are
    // done.
    int passRows(int made, const Sink& sink);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The smoothing of a whole 24-bit picture as a two-stage row operation: the column passes while
// decoding, the row passes before encoding, each smoothed row going to the sink `sinkFor` makes
// for the rows at hand.
RowStreamOperation gaussianRowStages(double sigma, std::function<GaussianRowStream::Sink(const DecodedRows&)> sinkFor);

} // namespace imaging
