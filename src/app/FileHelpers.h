#pragma once
// File and folder helpers shared by the whole program.

#include <QString>

namespace app {

// Last-write time in local time as "dd.mm.yyyy"; empty when the file is missing.
QString fileDateText(const QString& path);
// Creates the folder with all missing parents; true when it exists afterwards.
bool ensureFolder(const QString& folder);
// Size in bytes; 0 when the file is missing or not a file.
qint64 fileSize(const QString& path);

// Deletes every file in `folder` whose name matches the wildcard `pattern` ("*.bmp",
// "Assign.*"), making each writable first. The pattern names files of that one folder only:
// a pattern with "/" or "\" matches nothing. True when anything matched.
bool deleteByMask(const QString& folder, const QString& pattern);
// Removes the folder with everything in it. Symbolic links are removed as links, never
// followed: when `folder` itself is a link, only the link goes.
// Errors are ignored; an empty path or the root is refused.
void deleteFolder(const QString& folder);
// Gives the owner write permission when the file lacks it; true when it changed anything.
bool makeWritable(const QString& path);

} // namespace app
