#include "editor/RecentFiles.h"

#include "app/MarkerFiles.h"

#include <QFileInfo>

namespace editor {

QString recentDisplayText(const QString& path)
{
    if (path.size() <= kRecentMaxDisplayLength)
        return path;
    const QStringList parts = path.split('/');
    if (parts.size() < 3)
        return path;
    return parts[0] + '/' + parts[1] + QStringLiteral("/...../") + parts.last();
}

QString recentLine(const QString& path)
{
    return recentDisplayText(path) + '|' + path;
}

QStringList addRecentLine(const QStringList& lines, const QString& path)
{
    const QString line = recentLine(path);
    QStringList result{line};
    for (const QString& old : lines) {
        if (old == line || old.isEmpty())
            continue;
        if (result.size() >= kRecentMaxEntries)
            break;
        result << old;
    }
    return result;
}

bool recordRecent(const QString& historyFile, const QString& path)
{
    if (path.isEmpty() || path.contains(QLatin1String("examples/")))
        return false;
    const QStringList old = QFileInfo::exists(historyFile) ? app::readLines(historyFile) : QStringList();
    return app::writeLines(historyFile, addRecentLine(old, path));
}

std::vector<RecentEntry> readRecent(const QString& historyFile)
{
    std::vector<RecentEntry> entries;
    for (const QString& line : app::readLines(historyFile)) {
        const qsizetype bar = line.indexOf('|');
        if (bar < 0)
            continue;
        entries.push_back({line.left(bar), line.mid(bar + 1)});
        if (int(entries.size()) >= kRecentMaxEntries)
            break;
    }
    return entries;
}

} // namespace editor
