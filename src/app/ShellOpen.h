#pragma once
// Opening a web page, an e-mail address or a file with the desktop's default program.

#include <QString>
#include <QUrl>

namespace app {

// What to hand to the desktop: texts with a scheme ("https:", "mailto:", "file:") stay as they
// are, "www." gets "https://", an existing local path becomes a file URL. Invalid when empty.
QUrl urlForShellOpen(const QString& text);
// Asks the desktop to open the text; false when it could not.
bool openWithShell(const QString& text);

} // namespace app
