#pragma once
// Row helpers shared by the pixel effect files.

#include "imaging/ParallelRows.h"
#include "manual/Bitmap24.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace manual::detail {

using ByteTable = std::array<std::uint8_t, 256>;

// Replaces every byte of the picture by its table entry; pixels are independent, so large
// pictures are split across threads.
inline void applyByteTable(Bitmap24 picture, const ByteTable& table)
{
    const int rowBytes = picture.width() * 3;
    imaging::parallelRows(picture.height(), rowBytes, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint8_t* row = picture.row(y);
            for (int i = 0; i < rowBytes; ++i)
                row[i] = table[row[i]];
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

} // namespace manual::detail
