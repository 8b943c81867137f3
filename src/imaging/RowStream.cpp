/*
 * Runs a per-row operation on each newly decoded band of rows once.
 */
#include "imaging/RowStream.h"

#include <memory>

namespace imaging {

RowStreamOperation rowByRow(RowStripOperation operation)
{
    if (!operation)
        return {};
    // Rows already handled, shared by the stage's copies: available 10 then 25 gives rows 10 to
    // 24.
    auto done = std::make_shared<int>(0);
    return {[operation = std::move(operation), done](const DecodedRows& rows) {
                if (rows.available > *done)
                    operation(rows.top + *done * rows.bytesPerLine, rows.width, rows.available - *done,
                              rows.bytesPerLine);
                *done = rows.available;
                return *done;
            },
            {}};
}

} // namespace imaging
