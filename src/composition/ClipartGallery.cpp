/*
 * Walks the clip-art folder and all its subfolders for "*-thumb.jpg" files and builds for each one
 * the paths of the colour picture and the mask beside it. The result is then sorted by group and
 * stem. The picture and mask paths are derived from the thumbnail's name, and their existence is
 * not checked.
 */
#include "composition/ClipartGallery.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace composition {

std::vector<ClipartEntry> listCliparts(const QString& folder)
{
    static const QString kThumb = QStringLiteral("-thumb.jpg");
    std::vector<ClipartEntry> cliparts;
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists())
        return cliparts;
    QDirIterator it(root.absolutePath(), {QStringLiteral("*") + kThumb}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString thumbnail = it.next();
        const QFileInfo info(thumbnail);
        // Cuts the suffix off the name: "rose-thumb.jpg" gives the stem "rose".
        const QString stem = info.fileName().left(info.fileName().size() - kThumb.size());
        const QDir dir = info.dir();
        // relativeFilePath gives "." for the root folder itself, and that is cleared so clip-art
        // at the top level has an empty group.
        QString group = root.relativeFilePath(dir.absolutePath());
        if (group == QStringLiteral("."))
            group.clear();
        cliparts.push_back({group, stem, thumbnail, dir.filePath(stem + QStringLiteral(".jpg")),
                            dir.filePath(stem + QStringLiteral("-mask.jpg"))});
    }
    std::sort(cliparts.begin(), cliparts.end(), [](const ClipartEntry& a, const ClipartEntry& b) {
        return a.group != b.group ? a.group < b.group : a.stem < b.stem;
    });
    return cliparts;
}

} // namespace composition
