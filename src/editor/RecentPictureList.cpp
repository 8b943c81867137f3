/*
 * Filters the history down to entries whose path still names an existing regular file, keeping the
 * history's order.
 */
#include "editor/RecentPictureList.h"

#include <QFileInfo>

namespace editor {

std::vector<RecentEntry> presentRecentPictures(const QString& historyFile)
{
    std::vector<RecentEntry> present;
    for (RecentEntry& entry : readRecent(historyFile))
        if (QFileInfo(entry.path).isFile())
            present.push_back(std::move(entry));
    return present;
}

} // namespace editor
