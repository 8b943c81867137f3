#include "imaging/FileRead.h"

#include "imaging/AtomicFile.h"
#include "imaging/Codecs.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace imaging {
namespace {

[[noreturn]] void fail(const std::string& reason)
{
    throw ImagingError(reason);
}

// Opened without blocking, so that a pipe cannot stall us before we see what it is.
class RegularFile {
public:
    explicit RegularFile(const QString& path)
    {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) {
            if (errno == ENOENT)
                fail("the file does not exist");
            fail("the file cannot be opened (" + reasonForErrno(errno).toStdString() + ")");
        }
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            fail("the file cannot be read (" + reasonForErrno(errno).toStdString() + ")");
        if (S_ISDIR(info.st_mode))
            fail("it is a folder, not a file");
        if (!S_ISREG(info.st_mode))
            fail("it is not a regular file");
        size_ = info.st_size;
    }
    ~RegularFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    qint64 size() const { return size_; }

    // Up to `count` bytes from the start; a file that shrinks meanwhile gives what is there.
    // Read, not mapped: a file cut short by another program while we decode it would otherwise
    // end the process with a bus error.
    QByteArray read(qint64 count) const
    {
        QByteArray bytes(count, Qt::Uninitialized);
        qint64 done = 0;
        while (done < count) {
            const ssize_t n = ::pread(fd_, bytes.data() + done, size_t(count - done), off_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                fail("the file cannot be read (" + reasonForErrno(errno).toStdString() + ")");
            if (n == 0)
                break;
            done += n;
        }
        bytes.truncate(done);
        return bytes;
    }

private:
    int fd_ = -1;
    qint64 size_ = 0;
};

} // namespace

QByteArray readFileStart(const QString& path, qint64 limit)
{
    const RegularFile file(path);
    return file.read(std::min(file.size(), limit));
}

QByteArray readWholeFile(const QString& path, qint64 limit)
{
    const RegularFile file(path);
    if (file.size() > limit)
        fail("the file is larger than any picture the program reads (" + std::to_string(file.size())
             + " bytes; at most " + std::to_string(limit) + ")");
    const QByteArray bytes = file.read(file.size());
    if (bytes.isEmpty())
        fail("the file is empty");
    return bytes;
}

} // namespace imaging
