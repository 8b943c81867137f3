#pragma once
// The recent-files lists "history1.ini" (pictures) and "history2.ini" (folders).
//
// One entry per line, most recent first, at most 10: display text + "|" + full path. The display
// text is the path when it has at most 55 characters, else
//   first component + "/" + second component + "/...../" + last component.
// Components are separated by "/". An absolute path's leading "/" gives an empty first
// component, so "/home/anna/Bilder/.../x.jpg" is shown as "/home/...../x.jpg" (empty + "/" +
// "home" + "/...../" + "x.jpg"). Paths containing "examples/" are never recorded.

#include <QString>
#include <QStringList>
#include <vector>

namespace editor {

inline constexpr auto kRecentPicturesFile = "history1.ini";
inline constexpr auto kRecentSeriesFile = "history2.ini";
inline constexpr int kRecentMaxEntries = 10;
inline constexpr int kRecentMaxDisplayLength = 55;

struct RecentEntry {
    QString displayText;
    QString path;
};

QString recentDisplayText(const QString& path);
QString recentLine(const QString& path); // display text + "|" + path

// Adds `path` to the list held in memory: an existing entry with the same text moves to the
// top; a new one goes to the top followed by at most 9 old entries. Returns the new lines.
QStringList addRecentLine(const QStringList& lines, const QString& path);
// Records `path` in the history file (creating it); false when nothing was recorded.
bool recordRecent(const QString& historyFile, const QString& path);
// The entries of a history file (at most 10; lines without "|" are skipped).
std::vector<RecentEntry> readRecent(const QString& historyFile);
// The same from the lines of such a file.
std::vector<RecentEntry> recentEntriesOf(const QStringList& lines);

} // namespace editor
