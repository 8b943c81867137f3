#pragma once
// The separate photo-manager program behind "Fotoverwaltung": the first desktop photo manager
// found on the PATH. It is started with an argument list, never through a shell.

#include <QString>
#include <QStringList>

namespace editor {

// Program names looked for, in order.
QStringList photoManagerCandidates();
// Full path of the first candidate found in `searchPaths` (the PATH when empty); empty when
// none is installed.
QString findPhotoManager(const QStringList& searchPaths = {});

} // namespace editor
