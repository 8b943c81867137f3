#pragma once
// Cutting the poster into tiles, one per page, and the report that prints them.
//
// Tiles go into the poster folder ("starschnitt/" in the user's data folder), named
// row + "_" + column + ".jpg" with three digits each (000_000.jpg, 000_001.jpg, ...), row by
// row from the top. Each holds one cell of the picture on white (edge cells are white where the
// picture ends), scaled to the page's tile size; JPEG, quality factor 4.

#include "imaging/Picture.h"
#include "print/PosterGeometry.h"
#include "print/ReportModel.h"

#include <QStringList>
#include <functional>

namespace print {

inline constexpr auto kPosterFolderName = "starschnitt";

QString tileFileName(int row, int column);

// Writes the tiles into `folder` (made when missing) and returns their paths in printing order.
// With `clearFolder` the folder is first removed with its contents (a failure is ignored): the
// program's own poster folder; a folder the user names keeps its other files. `progress` gets
// the percentage after each tile. Throws imaging::ImagingError when a tile cannot be written.
QStringList writePosterTiles(const imaging::Picture& picture, const PosterPlan& plan, bool inch,
                             const QString& folder, bool clearFolder,
                             const std::function<void(int percent)>& progress = {});

// One tile per page on A4 (Letter in inch mode), page number centred in the footer. The tile
// stands above the footer so the page number never covers it.
ReportDocument posterReport(const QStringList& tiles, bool inch);

} // namespace print
