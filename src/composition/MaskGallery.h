#pragma once
// The effect masks offered by the mask windows: every "*-thumb.jpg" of the program's "masks/"
// folder, the mask itself the file of the same stem with ".jpg"; the tiles that show them,
// three to a row.

#include <QRect>
#include <QString>
#include <vector>

namespace composition {

struct MaskEntry {
    QString thumbnail;
    QString mask;
};

// Sorted by file name; empty when the folder is missing or holds no thumbnails.
std::vector<MaskEntry> listMasks(const QString& folder);

// Tile n (from 0): the raised 88 x 88 frame at left 9, 99 or 189 and top 14 + 90 (n div 3), the
// thumbnail stretched to 78 x 78 at left 14, 104 or 194 and top 19 + 90 (n div 3).
QRect maskTileFrame(int n);
QRect maskTilePicture(int n);

} // namespace composition
