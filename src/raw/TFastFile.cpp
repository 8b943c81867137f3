/*
 * Implements TFastFile as either a file on a POSIX descriptor or, for an empty name, a QByteArray
 * that grows as needed, each with one read buffer and one write buffer. position_ and size_ are
 * kept by the object itself, and reads and writes use pread and pwrite at explicit offsets, so the
 * descriptor's own offset is never used. Pending writes are flushed before any read, seek or
 * destruction. A write that overlaps buffered read bytes discards the read buffer. Each object
 * takes a serial number from a shared atomic counter.
 */
#include "raw/TFastFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace raw {

namespace {

constexpr uint32_t kFirstSerial = 10;
std::atomic<uint32_t> nextSerial{kFirstSerial};

// The compare-exchange loop retries until the counter moves from the value read, so concurrent
// constructors get distinct serials; after the largest 32-bit value the counter wraps back to 10.
uint32_t takeSerial()
{
    uint32_t serial = nextSerial.load();
    uint32_t following = 0;
    do {
        following = serial == std::numeric_limits<uint32_t>::max() ? kFirstSerial : serial + 1;
    } while (!nextSerial.compare_exchange_weak(serial, following));
    return serial;
}

} // namespace

void TFastFile::setNextSerialForTesting(uint32_t next)
{
    nextSerial = next;
}

TFastFile::TFastFile(const QString& name, int flags) : name_(name), flags_(flags), serial_(takeSerial())
{
    if (name.isEmpty()) {
        memory_ = true;
        return;
    }
    // The low two bits of flags select the access mode; the share flag does not affect the open.
    const int access = flags & 0x3;
    int mode = access == kWriteOnly ? O_WRONLY : access == kReadWrite ? O_RDWR : O_RDONLY;
    // kCreate combined with read-only access still opens the file read-write, and it truncates an
    // existing file.
    if (flags & kCreate)
        mode = (access == kReadOnly ? O_RDWR : mode) | O_CREAT | O_TRUNC;
    // O_CLOEXEC closes the descriptor across exec. New files get mode 0644, which the process
    // umask then reduces.
    fd_ = ::open(QFile::encodeName(name).constData(), mode | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // The errno is kept in lastResult_. fd_ stays -1, so isOpen reports false.
        lastResult_ = errno;
        return;
    }
    struct stat info {};
    // Size is taken only for regular files; anything else starts with size 0, so reads stop at
    // once.
    if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode))
        size_ = info.st_size;
    sizeAtOpening_ = size_;
}

TFastFile::~TFastFile()
{
    flush();
    if (fd_ >= 0)
        ::close(fd_);
}

int64_t TFastFile::readAt(int64_t offset, void* buffer, int64_t bytes)
{
    if (memory_) {
        // Reading at or past the end of the in-memory data copies 0 bytes.
        const int64_t n = std::clamp<int64_t>(data_.size() - offset, 0, bytes);
        std::memcpy(buffer, data_.constData() + offset, size_t(n));
        return n;
    }
    int64_t done = 0;
    while (done < bytes) {
        // pread is retried on EINTR and repeated until all bytes are read or it returns 0 at the
        // end. An error after a partial read returns the partial count.
        const ssize_t n = ::pread(fd_, static_cast<char*>(buffer) + done, size_t(bytes - done), offset + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            lastResult_ = errno;
            return done > 0 ? done : -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

bool TFastFile::flush()
{
    if (writeFill_ == 0)
        return true;
    bool ok = true;
    if (memory_) {
        // The in-memory file grows to cover the flushed range before the copy.
        if (data_.size() < writeStart_ + writeFill_)
            data_.resize(writeStart_ + writeFill_);
        std::memcpy(data_.data() + writeStart_, writeBuffer_, size_t(writeFill_));
    } else {
        int64_t done = 0;
        while (done < writeFill_) {
            const ssize_t n = ::pwrite(fd_, writeBuffer_ + done, size_t(writeFill_ - done), writeStart_ + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                lastResult_ = errno;
                ok = false;
                break;
            }
            done += n;
        }
    }
    // writeFill_ is cleared even after a failure, so bytes that failed to reach the file are
    // dropped from the buffer.
    writeFill_ = 0;
    return ok;
}

int64_t TFastFile::seek(int64_t position)
{
    flush();
    // Positions are clamped to 0..size_, so a seek past the end lands exactly at the end.
    position_ = std::clamp<int64_t>(position, 0, size_);
    return position_;
}

int64_t TFastFile::read(void* buffer, int64_t bytes)
{
    if (!isOpen() || bytes < 0)
        return -1;
    // Flushing first lets a read see bytes that are still waiting in the write buffer.
    if (!flush())
        return -1;
    auto* target = static_cast<unsigned char*>(buffer);
    int64_t done = 0;
    while (done < bytes && position_ < size_) {
        // When the position lies inside the read buffer, bytes are copied straight from it.
        if (position_ >= readStart_ && position_ < readStart_ + readFill_) {
            const int64_t n = std::min(bytes - done, readStart_ + readFill_ - position_);
            std::memcpy(target + done, readBuffer_ + (position_ - readStart_), size_t(n));
            done += n;
            position_ += n;
            continue;
        }
        const int64_t wanted = bytes - done;
        // When 4096 or more bytes are still wanted, they are read straight into the caller's
        // buffer and the read buffer is skipped.
        if (wanted >= kReadBufferSize) {
            const int64_t n = readAt(position_, target + done, wanted);
            if (n <= 0)
                return done > 0 ? done : n;
            done += n;
            position_ += n;
            continue;
        }
        const int64_t n = readAt(position_, readBuffer_, kReadBufferSize);
        if (n <= 0) {
            readFill_ = 0;
            return done > 0 ? done : n;
        }
        // Otherwise a fresh 4096-byte block is read at the position and the loop copies from it.
        readStart_ = position_;
        readFill_ = n;
    }
    return done;
}

int64_t TFastFile::write(const void* buffer, int64_t bytes)
{
    // A file opened read-only without kCreate accepts no bytes; an in-memory file always accepts
    // them.
    if (!isOpen() || bytes < 0 || (!memory_ && (flags_ & 0x3) == kReadOnly && !(flags_ & kCreate)))
        return 0;
    // What is buffered for reading may be overwritten.
    if (position_ < readStart_ + readFill_ && position_ + bytes > readStart_)
        readFill_ = 0;
    // The write buffer holds only one contiguous run, so writing anywhere other than right after
    // it flushes it first.
    if (writeFill_ > 0 && position_ != writeStart_ + writeFill_ && !flush())
        return 0;
    const auto* source = static_cast<const unsigned char*>(buffer);
    int64_t done = 0;
    while (done < bytes) {
        if (writeFill_ == 0)
            writeStart_ = position_;
        const int64_t n = std::min(bytes - done, kWriteBufferSize - writeFill_);
        std::memcpy(writeBuffer_ + writeFill_, source + done, size_t(n));
        writeFill_ += n;
        done += n;
        position_ += n;
        // size_ grows as soon as bytes enter the buffer, before they reach the file.
        size_ = std::max(size_, position_);
        if (writeFill_ == kWriteBufferSize && !flush()) {
            // On a failed flush, size_ falls back to the larger of writeStart_ and the size at
            // opening, and only the bytes from earlier chunks are reported as written.
            size_ = std::max(writeStart_, sizeAtOpening_);
            return done - n;
        }
    }
    return done;
}

} // namespace raw
