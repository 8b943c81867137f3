#include "editor/SessionFolders.h"

#include "app/FileHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTime>
#include <stdexcept>

namespace editor {
namespace {

constexpr qint64 kUnlockedFolderGraceMs = 60 * 1000;

QString thumbRootOf(const QString& userDataFolder)
{
    return userDataFolder + QStringLiteral("thumb/");
}

QString convertRootOf(const QString& userDataFolder)
{
    return userDataFolder + QStringLiteral("convert/");
}

// A root of ours replaced by a link leads into the user's own folders: nothing there is emptied.
bool isLink(const QString& path)
{
    return QFileInfo(QDir::cleanPath(path)).isSymLink();
}

// Removes the sub-folders of `root` whose session folder in `base` is gone.
void removeOrphans(const QString& base, const QString& root)
{
    QDir dir(root);
    if (!dir.exists() || isLink(root))
        return;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!QFileInfo::exists(base + name))
            app::deleteFolder(dir.filePath(name));
}

void deleteFilesExcept(const QString& folder, const QString& keep)
{
    QDir dir(folder);
    const auto names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name == keep)
            continue;
        const QString path = dir.filePath(name);
        app::makeWritable(path);
        QFile::remove(path);
    }
}

// A session folder is free to remove when its lock can be taken (no live process holds it), or
// when it has no lock file and is old enough not to be a session being set up right now.
bool sessionIsAbandoned(const QString& folder)
{
    const QString lockPath = folder + '/' + QLatin1String(kSessionLockName);
    if (!QFileInfo::exists(lockPath)) {
        const QDateTime changed = QFileInfo(folder).lastModified();
        return changed.msecsTo(QDateTime::currentDateTime()) > kUnlockedFolderGraceMs;
    }
    QLockFile probe(lockPath);
    probe.setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
    if (!probe.tryLock(0))
        return false;
    probe.unlock();
    return true;
}

} // namespace

SessionFolders::SessionFolders(const QString& userDataFolder)
    : userDataFolder_(userDataFolder.endsWith('/') ? userDataFolder : userDataFolder + '/')
{
    if (!app::ensureFolder(userDataFolder_))
        throw std::runtime_error("Cannot create the folder " + userDataFolder_.toStdString());
    const QTime now = QTime::currentTime();
    const QString t = now.isValid() ? QString::number(now.msecsSinceStartOfDay()) : QString();
    QDir base(userDataFolder_);
    for (int attempt = 1; attempt < 1000 && sessionName_.isEmpty(); ++attempt) {
        const QString name = QStringLiteral("temp") + t + (attempt > 1 ? '-' + QString::number(attempt) : QString());
        // mkdir fails when the folder exists, so two copies starting at once get different ones.
        if (base.mkdir(name))
            sessionName_ = name;
    }
    if (sessionName_.isEmpty())
        throw std::runtime_error("Cannot create a session folder in " + userDataFolder_.toStdString());
    workTempFolder_ = userDataFolder_ + sessionName_ + '/';
    lock_ = std::make_unique<QLockFile>(workTempFolder_ + QLatin1String(kSessionLockName));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        app::deleteFolder(workTempFolder_);
        throw std::runtime_error("Cannot lock the session folder " + workTempFolder_.toStdString());
    }
    thumbFolder_ = thumbRootOf(userDataFolder_) + sessionName_ + '/';
    convertFolder_ = userDataFolder_ + QStringLiteral("convert/") + sessionName_ + '/';
    // Left by an earlier session of the same name.
    app::deleteFolder(thumbFolder_);
    app::deleteFolder(convertFolder_);
    if (!app::ensureFolder(thumbFolder_) || !app::ensureFolder(convertFolder_)) {
        lock_->unlock();
        app::deleteFolder(workTempFolder_);
        throw std::runtime_error("Cannot create the thumbnail folder " + thumbFolder_.toStdString());
    }
}

SessionFolders::~SessionFolders()
{
    app::deleteFolder(thumbFolder_);
    app::deleteFolder(convertFolder_);
    clearWorkFolder();
    lock_->unlock();
    app::deleteFolder(workTempFolder_);
}

void SessionFolders::clearWorkFolder() const
{
    deleteFilesExcept(workTempFolder_, QLatin1String(kSessionLockName));
}

void SessionFolders::clearThumbFolder() const
{
    deleteFilesExcept(thumbFolder_, QString());
}

int SessionFolders::removeStaleSessions(const QString& userDataFolder)
{
    const QString base = userDataFolder.endsWith('/') ? userDataFolder : userDataFolder + '/';
    int removed = 0;
    // Only names a session gives its folder: "temp", "temp" + t, "temp" + t + "-" + n. Other
    // folders that merely begin with "temp" are not ours to remove.
    static const QRegularExpression sessionName(QStringLiteral("^temp(\\d+(-\\d+)?)?$"));
    const auto names = QDir(base).entryList({QStringLiteral("temp*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!sessionName.match(name).hasMatch() || !sessionIsAbandoned(base + name))
            continue;
        app::deleteFolder(base + name);
        app::deleteFolder(thumbRootOf(base) + name);
        app::deleteFolder(convertRootOf(base) + name);
        ++removed;
    }
    removeOrphans(base, thumbRootOf(base));
    removeOrphans(base, convertRootOf(base));
    // Loose thumbnails belong to no session.
    if (QFileInfo::exists(thumbRootOf(base)) && !isLink(thumbRootOf(base)))
        deleteFilesExcept(thumbRootOf(base), QString());
    return removed;
}

} // namespace editor
