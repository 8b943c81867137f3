#pragma once
// Row helpers shared by the pixel effect files.

#include "fx/Bitmap24.h"
#include "imaging/ParallelRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace fx::detail {

using ByteTable = std::array<std::uint8_t, 256>;

// Replaces every byte of the picture by its table entry; pixels are independent, so large
// pictures are split across threads. Bytes go in pairs through a table of 65536 pairs, which
// halves the lookups.
inline void applyByteTable(Bitmap24 picture, const ByteTable& table)
{
    const int rowBytes = picture.width() * 3;
    std::vector<std::uint16_t> pairs(65536);
    for (int hi = 0; hi < 256; ++hi)
        for (int lo = 0; lo < 256; ++lo)
            pairs[hi << 8 | lo] = static_cast<std::uint16_t>(table[hi] << 8 | table[lo]);
    imaging::parallelRows(picture.height(), rowBytes, [&picture, &table, &pairs, rowBytes](int begin, int end) {
        // Locals marked unaliased: a byte store may otherwise alias the tables and the view.
        const std::uint8_t* __restrict lut = table.data();
        const std::uint16_t* __restrict lut2 = pairs.data();
        for (int y = begin; y < end; ++y) {
            std::uint8_t* __restrict row = picture.row(y);
            int i = 0;
            for (; i + 8 <= rowBytes; i += 8) {
                std::uint64_t v;
                std::memcpy(&v, row + i, 8);
                const std::uint64_t out = std::uint64_t(lut2[v & 0xffff]) | std::uint64_t(lut2[(v >> 16) & 0xffff]) << 16
                                          | std::uint64_t(lut2[(v >> 32) & 0xffff]) << 32 | std::uint64_t(lut2[v >> 48]) << 48;
                std::memcpy(row + i, &out, 8);
            }
            for (; i < rowBytes; ++i)
                row[i] = lut[row[i]];
        }
    });
}

// Runs body(begin, end) over all rows, split across threads. With a message pump the rows go in
// groups and the pump runs on the calling thread after each group.
template <class Body>
void rowBandsWithPump(int rows, long long costPerRow, const std::function<void()>& pump, Body&& body)
{
    if (!pump) {
        imaging::parallelRows(rows, costPerRow, body);
        return;
    }
    constexpr int groupRows = 16;
    for (int first = 0; first < rows; first += groupRows) {
        const int count = std::min(groupRows, rows - first);
        imaging::parallelRows(count, costPerRow, [&](int begin, int end) { body(first + begin, first + end); });
        pump();
    }
}

} // namespace fx::detail
