#pragma once
// The recent pictures of the ribbon's application menu: the entries of "history1.ini" whose
// files still exist, most recent first.

#include "editor/RecentFiles.h"

#include <vector>

namespace editor {

std::vector<RecentEntry> presentRecentPictures(const QString& historyFile);

} // namespace editor
