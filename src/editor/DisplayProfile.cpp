/*
 * Finds the colour profile a listed picture is shown with. Each file's embedded profile is read
 * once and cached by path for the rest of the program. A mutex guards the cache, so concurrent
 * callers share one copy.
 */
#include "editor/DisplayProfile.h"

#include "editor/EditorSession.h"
#include "imaging/ColourProfile.h"

#include <QDateTime>
#include <QFileInfo>
#include <map>
#include <mutex>

namespace editor {
namespace {

struct KnownProfile {
    QDateTime modified;
    qint64 size = -1;
    QByteArray profile;
};

QByteArray profileOfFile(const QString& path)
{
    static std::mutex mutex;
    static std::map<QString, KnownProfile> known;
    const QFileInfo info(path);
    const std::lock_guard lock(mutex);
    const auto found = known.find(path);
    // The cached profile is reused while the file's size and modification time match, and also
    // once the file is gone. A changed file is read again.
    if (found != known.end()
        && (!info.exists() || (found->second.modified == info.lastModified() && found->second.size == info.size())))
        return found->second.profile;
    // A file that was never cached and does not exist gives an empty profile, and nothing is
    // stored for it.
    if (!info.exists())
        return {};
    KnownProfile read{info.lastModified(), info.size(), imaging::readIccProfile(path)};
    known[path] = read;
    return read.profile;
}

} // namespace

QByteArray displayProfileOf(const FileListEntry& entry)
{
    // The source path wins; the working file is used only for entries without a source.
    const QString& file = entry.sourcePath.isEmpty() ? entry.workingFile : entry.sourcePath;
    return file.isEmpty() ? QByteArray() : profileOfFile(file);
}

QByteArray displayProfileOfCurrentEntry(const EditorSession& session)
{
    const int index = session.currentIndex();
    // An index outside the list, such as -1, gives an empty profile.
    if (index < 0 || index >= int(session.entries().size()))
        return {};
    return displayProfileOf(session.entries()[std::size_t(index)]);
}

} // namespace editor
