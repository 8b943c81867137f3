#pragma once
// A buffered file for the RAW library's streams: over a named file or, with an empty name, over
// memory. Reads go through a 4096-byte buffer (a seek inside it only moves the read index),
// writes through a 1024-byte buffer flushed when full and before any read or seek elsewhere.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

namespace raw {

class TFastFile {
public:
    static constexpr int kCreate = 0x4000;    // create or truncate; otherwise open an existing file
    static constexpr int kReadOnly = 0x0000;
    static constexpr int kWriteOnly = 0x0001;
    static constexpr int kReadWrite = 0x0002;
    static constexpr int kShareDenyNone = 0x0040;
    static constexpr int kReadBufferSize = 4096;
    static constexpr int kWriteBufferSize = 1024;

    TFastFile(const QString& name, int flags);
    ~TFastFile();
    TFastFile(const TFastFile&) = delete;
    TFastFile& operator=(const TFastFile&) = delete;

    bool isOpen() const { return fd_ >= 0 || memory_; }
    const QString& name() const { return name_; }
    uint32_t serial() const { return serial_; }
    int64_t sizeAtOpening() const { return sizeAtOpening_; }
    int64_t size() const { return size_; }
    int64_t position() const { return position_; }
    int lastResult() const { return lastResult_; }

    // Moves to an absolute position within 0..size(); returns the position reached.
    int64_t seek(int64_t position);
    // Returns the bytes read (0 at the end, -1 on an error).
    int64_t read(void* buffer, int64_t bytes);
    // -1 at the end or on an error.
    int readByte()
    {
        if (writeFill_ == 0 && position_ >= readStart_ && position_ < readStart_ + readFill_)
            return readBuffer_[position_++ - readStart_];
        unsigned char byte = 0;
        return read(&byte, 1) == 1 ? byte : -1;
    }
    // Returns the bytes written.
    int64_t write(const void* buffer, int64_t bytes);
    bool flush();

    // Serial numbers count from 10 and start again at 10 after the largest 32-bit value.
    static void setNextSerialForTesting(uint32_t next);

private:
    int64_t readAt(int64_t offset, void* buffer, int64_t bytes);

    QString name_;
    int flags_ = 0;
    int fd_ = -1;
    bool memory_ = false;
    QByteArray data_; // the in-memory file
    unsigned char readBuffer_[kReadBufferSize];
    int64_t readStart_ = 0;
    int64_t readFill_ = 0;
    unsigned char writeBuffer_[kWriteBufferSize];
    int64_t writeStart_ = 0;
    int64_t writeFill_ = 0;
    int64_t sizeAtOpening_ = 0;
    int64_t size_ = 0;
    int64_t position_ = 0;
    int lastResult_ = 0;
    uint32_t serial_ = 0;
};

} // namespace raw
