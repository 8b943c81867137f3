#pragma once
// Soft edges for an 8-bit alpha plane: the brush strokes and the cut-out's chroma key share it.
//
// With a width f > 0, step = 256 / f (integer). Every row is scanned left to right and then
// right to left, every column top to bottom and then bottom to top, each scan with a running
// value v starting at 0: at a pixel with alpha a, if v < a then v := min(v + step, 255) and the
// alpha becomes v, else v := a. Then every pixel with alpha > 0 gets (left + right + up + down)
// / 4 of the alphas before this averaging; a missing left or right neighbour counts 0, a
// missing row above or below is taken from the plane's edge row. A width of 0 or less leaves
// the plane alone.

#include <QtGlobal>

namespace fx {

inline constexpr int kMaxAlphaFeather = 256;

// `alpha` points at the first byte of the top row; rows are `stride` bytes apart, one byte per
// pixel.
void featherAlpha(uchar* alpha, int width, int height, qsizetype stride, int featherWidth);

} // namespace fx
