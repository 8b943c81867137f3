#pragma once
// The clip-art of the program's "cliparts/" folder: every "*-thumb.jpg" in it or one of its
// subfolders (the motif groups), with the colour picture "stem.jpg" and the mask "stem-mask.jpg"
// beside it.

#include <QString>
#include <vector>

namespace composition {

struct ClipartEntry {
    QString group;     // the subfolder below "cliparts/", empty for the folder itself
    QString stem;      // file name without "-thumb.jpg"
    QString thumbnail;
    QString picture;
    QString mask;
};

// Sorted by group, then by name; empty when the folder is missing or holds no thumbnails.
std::vector<ClipartEntry> listCliparts(const QString& folder);

} // namespace composition
