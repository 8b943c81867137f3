#include "editor/RecentFiles.h"

#include "app/MarkerFiles.h"

#include <QFileInfo>

namespace editor {
namespace {

// A path may hold "|" itself, and so does its display text then: the separator is the bar
// after which the rest is a path whose display text is what stands before it. Lines written
// by others fall back to the first bar.
qsizetype separatorOf(const QString& line)
{
    for (qsizetype bar = line.indexOf('|'); bar >= 0; bar = line.indexOf('|', bar + 1)) {
        if (recentDisplayText(line.mid(bar + 1)) == QStringView(line).left(bar))
            return bar;
    }
    return line.indexOf('|');
}

} // namespace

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
    return recentEntriesOf(app::readLines(historyFile));
}

std::vector<RecentEntry> recentEntriesOf(const QStringList& lines)
{
    std::vector<RecentEntry> entries;
    for (const QString& line : lines) {
        const qsizetype bar = separatorOf(line);
        if (bar < 0)
            continue;
        entries.push_back({line.left(bar), line.mid(bar + 1)});
        if (int(entries.size()) >= kRecentMaxEntries)
            break;
    }
    return entries;
}

} // namespace editor
