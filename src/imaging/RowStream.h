#pragma once
// Work on a 24-bit picture's rows (layout as in Picture.h) while it is decoded from the top, so
// that decoding, the work and encoding overlap on two threads (see transcodeJpegFile).

#include <QtGlobal>

#include <functional>

namespace imaging {

// Works on `rows` rows from `firstRow`, `bytesPerLine` apart, each `width` pixels, each row by
// itself.
using RowStripOperation = std::function<void(uchar* firstRow, int width, int rows, qsizetype bytesPerLine)>;

// The picture's rows that are ready for a stage: [0, available) of `height`, from `top`.
struct DecodedRows {
    uchar* top = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;
    int available = 0;
};

// One stage of an operation on the rows: called each time more rows are ready for it, it returns
// how many rows from the top it has passed on. Never fewer than the last call returned, and all
// of them once every row is ready.
using RowStage = std::function<int(const DecodedRows&)>;

// An operation in two stages. The first runs on the thread that decodes, with the rows decoded so
// far; the second on the thread that encodes, with the rows the first has passed on (always after
// the first's call that passed them on has returned), and the rows it passes on are encoded and
// must not change again. An empty stage passes on the rows it is given.
struct RowStreamOperation {
    RowStage whileDecoding;
    RowStage beforeEncoding;
};

// An operation on each row by itself, run while decoding; an empty one changes nothing.
RowStreamOperation rowByRow(RowStripOperation operation);

} // namespace imaging
