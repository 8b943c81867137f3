#pragma once
// Moving a row of a picture grid one place up or down; past either end it wraps round.

#include <utility>
#include <vector>

namespace print {

// Returns the row's new index; an index outside the rows changes nothing and is returned.
template <class Row>
int moveRowWrapping(std::vector<Row>& rows, int row, bool up)
{
    const int count = int(rows.size());
    if (row < 0 || row >= count)
        return row;
    const int target = up ? (row == 0 ? count - 1 : row - 1) : (row == count - 1 ? 0 : row + 1);
    Row moving = std::move(rows[std::size_t(row)]);
    rows.erase(rows.begin() + row);
    rows.insert(rows.begin() + target, std::move(moving));
    return target;
}

} // namespace print
