/*
 * Returns the full path of the first installed photo manager. It tries each candidate name in list
 * order with QStandardPaths::findExecutable over the given search paths.
 */
#include "editor/PhotoManager.h"

#include <QStandardPaths>

namespace editor {

QStringList photoManagerCandidates()
{
    return {QStringLiteral("digikam"), QStringLiteral("shotwell"), QStringLiteral("gthumb")};
}

QString findPhotoManager(const QStringList& searchPaths)
{
    for (const QString& name : photoManagerCandidates()) {
        const QString found = QStandardPaths::findExecutable(name, searchPaths);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace editor
