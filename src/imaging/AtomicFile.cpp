/*
 * Replaces a file through a temporary file in the same directory. replaceFileAtomically resolves a
 * link to its target and checks that the target is a regular file. It then writes the bytes,
 * copies the old permission bits, syncs, closes and renames. Each failure after the temporary
 * exists unlinks it and turns errno into a phrase through reasonForErrno. All writes go through
 * writeSome, which setWriteCallForTests can redirect.
 */
#include "imaging/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace imaging {
namespace {

// Atomic, so storing and loading the hook from different threads is well defined.
std::atomic<WriteCall> writeCall{nullptr};

ssize_t writeSome(int fd, const char* data, size_t size)
{
    const WriteCall call = writeCall.load();
    return call ? call(fd, data, size) : ::write(fd, data, size);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = writeSome(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes would loop forever, so it fails with EIO and the caller still
            // finds an errno.
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= size_t(written);
    }
    return true;
}

// The file a link at `path` points to, so the link itself survives the rename.
QString finalPathOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

// Opens a new file with a name no other file has, beside `target`.
int createTemporaryBeside(const QString& target, mode_t mode, QByteArray* name)
{
    const QFileInfo info(target);
    // A hidden name in the target's own directory keeps the final rename within one file system.
    // For /d/a.bmp the name is /d/.a.bmp.<random base 36>.part.
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = QFile::encodeName(stem + QString::number(QRandomGenerator::global()->generate(), 36)
                                  + QStringLiteral(".part"));
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // O_EXCL makes an existing name fail with EEXIST, which only leads to another attempt. Any
        // other error returns -1 with errno set; after 100 collisions errno is EEXIST.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

QString reasonForErrno(int error)
{
    switch (error) {
    case ENOSPC: return QStringLiteral("the disk is full");
    case EDQUOT: return QStringLiteral("the disk quota is used up");
    case EROFS: return QStringLiteral("the disk is read-only");
    case EACCES:
    case EPERM: return QStringLiteral("permission denied");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

bool replaceFileAtomically(const QString& path, const QByteArray& bytes, QString* reason)
{
    auto fail = [&](int error) {
        if (reason)
            *reason = reasonForErrno(error);
        return false;
    };
    if (path.isEmpty())
        return fail(ENOENT);
    const QString target = finalPathOf(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool replacing = ::stat(targetName.constData(), &existing) == 0;
    // A directory gives EISDIR and any other non-regular file gives EINVAL, before anything is
    // created.
    if (replacing && !S_ISREG(existing.st_mode))
        return fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);

    QByteArray temporary;
    // A file being replaced is kept private until it has the old file's permissions.
    const int fd = createTemporaryBeside(target, replacing ? 0600 : 0666, &temporary);
    if (fd < 0)
        return fail(errno);
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return fail(error);
    };
    if (!writeAll(fd, bytes))
        return abandon(errno);
    // fchmod ignores the umask, so the old permission bits, set-id bits included, come back
    // exactly.
    if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return abandon(errno);
    // A full disk may show only here, when the data reaches it.
    if (::fdatasync(fd) != 0)
        return abandon(errno);
    // A failing close may be the first report of a lost write, so it still counts as a failure.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return fail(error);
    }
    // rename replaces the target in one step; if it fails, the target stays as it was.
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return fail(error);
    }
    return true;
}

void setWriteCallForTests(WriteCall call)
{
    writeCall.store(call);
}

} // namespace imaging
