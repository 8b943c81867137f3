// Colour balance through lookup tables: one table per factor, built once per call.

#include "imaging/Filters.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace imaging {

namespace {

constexpr int kFractionBits = 16;

using Table = std::array<int32_t, 256>;

inline uint8_t clampByte(int64_t v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// Rounds a fixed-point value half to even and clamps it to a byte.
inline uint8_t roundFixed(int64_t v)
{
    const int64_t whole = v >> kFractionBits;
    const int64_t rest = v & ((1 << kFractionBits) - 1);
    const int64_t half = 1 << (kFractionBits - 1);
    return clampByte(whole + (rest > half || (rest == half && (whole & 1))));
}

} // namespace

void balanceColors(Picture& picture, const BalanceFactors& factors)
{
    requirePicture(picture, "balance");
    if (picture.bitsPerPixel() == 8)
        picture.convertTo(24);
    const QRect area = picture.workArea();
    if (area.isEmpty())
        return;

    // Output channels in memory order: blue, green, red; inputs likewise.
    const double* rows[3] = {factors.blue, factors.green, factors.red};
    bool diagonal = true;
    for (int out = 0; out < 3; ++out)
        for (int in = 0; in < 3; ++in)
            if (in != 2 - out && rows[out][in] != 0)
                diagonal = false;

    const int bpp = picture.bytesPerPixel();
    if (diagonal) {
        // Each channel scaled on its own: exact rounding straight from the factor.
        std::array<std::array<uint8_t, 256>, 3> scale;
        for (int out = 0; out < 3; ++out)
            for (int v = 0; v < 256; ++v)
                scale[out][v] = clampByte(static_cast<int64_t>(std::nearbyint(rows[out][2 - out] * v)));
        parallelRows(area.height(), static_cast<long long>(area.width()) * bpp, [&](int begin, int end) {
            for (int y = begin; y < end; ++y) {
                uchar* p = picture.scanLine(area.top() + y) + area.left() * bpp;
                for (int x = 0; x < area.width(); ++x, p += bpp) {
                    p[0] = scale[0][p[0]];
                    p[1] = scale[1][p[1]];
                    p[2] = scale[2][p[2]];
                }
            }
        });
        return;
    }

    // table[out][in][v] = factor * v in fixed point; `in` in memory order (blue, green, red).
    std::array<std::array<Table, 3>, 3> table;
    for (int out = 0; out < 3; ++out)
        for (int in = 0; in < 3; ++in)
            for (int v = 0; v < 256; ++v)
                table[out][in][v] = static_cast<int32_t>(std::llround(rows[out][2 - in] * v * (1 << kFractionBits)));
    parallelRows(area.height(), static_cast<long long>(area.width()) * bpp * 3, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* p = picture.scanLine(area.top() + y) + area.left() * bpp;
            for (int x = 0; x < area.width(); ++x, p += bpp) {
                const uint8_t b = p[0], g = p[1], r = p[2];
                for (int out = 0; out < 3; ++out)
                    p[out] = roundFixed(int64_t(table[out][0][b]) + table[out][1][g] + table[out][2][r]);
            }
        }
    });
}

} // namespace imaging
