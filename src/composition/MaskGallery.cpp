/*
 * Lists a folder's mask thumbnails by name, each with the mask path of the same stem, and places
 * the tiles in a grid of three columns 90 pixels apart.
 */
#include "composition/MaskGallery.h"

#include <QDir>

namespace composition {

std::vector<MaskEntry> listMasks(const QString& folder)
{
    static const QString kThumb = QStringLiteral("-thumb.jpg");
    std::vector<MaskEntry> masks;
    const QDir dir(folder);
    const QStringList thumbs = dir.entryList({QStringLiteral("*") + kThumb}, QDir::Files, QDir::Name);
    for (const QString& name : thumbs)
        masks.push_back({dir.filePath(name), dir.filePath(name.left(name.size() - kThumb.size()) + QStringLiteral(".jpg"))});
    return masks;
}

QRect maskTileFrame(int n)
{
    return QRect(9 + 90 * (n % 3), 14 + 90 * (n / 3), 88, 88);
}

QRect maskTilePicture(int n)
{
    // The picture sits 5 pixels inside the frame on each side: tile 4 has its frame at (99, 104)
    // and its picture at (104, 109).
    return QRect(14 + 90 * (n % 3), 19 + 90 * (n / 3), 78, 78);
}

} // namespace composition
