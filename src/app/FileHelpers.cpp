/*
 * Small file-system helpers built on Qt's file classes, with std::filesystem used for recursive
 * deletion. deleteByMask calls makeWritable on each matching file before removing it. deleteFolder
 * refuses the root and the home folder before removing anything.
 */
#include "app/FileHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace app {

QString fileDateText(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    const QDate date = info.lastModified().toLocalTime().date();
    // Day and month are zero-padded to two digits, so the text is always ten characters.
    return QString::asprintf("%02d.%02d.%04d", date.day(), date.month(), date.year());
}

bool ensureFolder(const QString& folder)
{
    // mkpath also returns true for a folder that already exists; the empty check keeps "" from
    // counting as success.
    return !folder.isEmpty() && QDir().mkpath(folder);
}

qint64 fileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

bool deleteByMask(const QString& folder, const QString& pattern)
{
    // Rejecting separators, "." and ".." confines the pattern to names inside this one folder.
    if (folder.isEmpty() || pattern.isEmpty() || pattern.contains(u'/') || pattern.contains(u'\\')
        || pattern == QLatin1String(".") || pattern == QLatin1String(".."))
        return false;
    QDir dir(folder);
    if (!dir.exists())
        return false;
    const QStringList names =
        dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        makeWritable(path);
        // Removal failures are not reported; the result only tells whether any name matched.
        QFile::remove(path);
    }
    return !names.isEmpty();
}

void deleteFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Compared after cleanPath, so trailing slashes or "." parts cannot get the root or home
    // folder past this check.
    if (absolute == QLatin1String("/") || absolute == QDir::cleanPath(QDir::homePath()))
        return;
    // remove_all takes a link as a link, at the top as well as inside, where QDir's
    // removeRecursively would empty the folder a link at the top points to.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(absolute).toStdString()), ignored);
}

bool makeWritable(const QString& path)
{
    QFileInfo info(path);
    // A link is left alone so that its target's permissions are never changed.
    if (!info.exists() || info.isSymLink())
        return false;
    const QFile::Permissions permissions = QFile::permissions(path);
    // A file that is already writable counts as no change and returns false.
    if (permissions & QFile::WriteOwner)
        return false;
    return QFile::setPermissions(path, permissions | QFile::WriteOwner);
}

} // namespace app
