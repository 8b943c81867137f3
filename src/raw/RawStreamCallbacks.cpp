/*
 * Gives the RAW library a set of C-stdio-like file callbacks that open, read, write, seek and
 * close files through TFastFile. rawOpen allocates a RawStream that holds the TFastFile and a
 * magic tag. Every other callback reaches the file through fileOf, which refuses streams without
 * that tag, and rawClose clears the tag before freeing both. Append streams keep their own write
 * position in the stream, so reads can move freely while each write lands at that position.
 * rawFileAccessTable bundles all the callbacks with the host's stream into the table handed to the
 * library.
 */
#include "raw/RawStreamCallbacks.h"

#include "raw/TFastFile.h"

#include <cstdio>
#include <cstring>

namespace raw {

namespace {

// A null stream, a stream without the magic tag or one without a file gives null, and each caller
// then returns its own failure value.
TFastFile* fileOf(RawStream* stream)
{
    if (stream == nullptr || stream->magic != RAWDECODE_STREAM_MAGIC || stream->file == nullptr)
        return nullptr;
    return static_cast<TFastFile*>(stream->file);
}

// Serves as both the error-state and the flush entry, so those two always report 0.
int alwaysZero(RawStream*)
{
    return 0;
}

// For "a+": the position of the end-of-text byte 26 within the last 127 bytes, else the end.
int64_t appendPositionForUpdate(TFastFile& file)
{
    // Scans back at most 127 bytes and never past the file's start, so a 50-byte file has only 50
    // bytes checked. A read failure gives position 0. The read position is left where the scan
    // stopped, and rawOpen seeks to 0 afterwards.
    const int64_t end = file.size();
    for (int64_t back = 1; back <= 127 && back <= end; ++back) {
        file.seek(end - back);
        const int byte = file.readByte();
        if (byte < 0)
            return 0;
        if (byte == 26)
            return end - back;
    }
    return end;
}

} // namespace

RawFileAccessTable rawFileAccessTable(RawStream* hostStream)
{
    // The table is value-initialised first, so any field not assigned below stays null or zero.
    RawFileAccessTable table{};
    table.size = sizeof(RawFileAccessTable);
    table.fileNumber = rawFileNumber;
    table.readLine = rawReadLine;
    table.open = rawOpen;
    table.close = rawClose;
    table.tell = rawTell;
    table.errorState = alwaysZero;
    table.read = rawRead;
    table.getByte = rawGetByte;
    table.write = rawWrite;
    table.putByte = rawPutByte;
    table.putString = rawPutString;
    table.endOfFile = rawEndOfFile;
    table.seek = rawSeek;
    table.hostStream = hostStream;
    table.reserved = nullptr;
    table.flush = alwaysZero;
    return table;
}

RawStream* rawOpen(const char* name, const char* mode)
{
    if (name == nullptr || mode == nullptr)
        return nullptr;
    // QFile::decodeName turns the library's 8-bit name into a QString using the local file-name
    // encoding.
    const QString path = QFile::decodeName(name);
    int flags = TFastFile::kShareDenyNone;
    int append = 0;
    // "r+" is tested before plain 'r' because both contain 'r'. 'w' creates or truncates the file,
    // and a mode containing none of r, w or a is refused with null.
    if (std::strstr(mode, "r+") != nullptr)
        flags |= TFastFile::kReadWrite;
    else if (std::strchr(mode, 'r') != nullptr)
        flags |= TFastFile::kReadOnly;
    else if (std::strchr(mode, 'w') != nullptr)
        flags |= TFastFile::kCreate | TFastFile::kReadWrite;
    else if (std::strchr(mode, 'a') != nullptr) {
        // appendMode is 1 for plain "a", which appends at the file's end, and 2 for "a+", which
        // appends at the byte-26 marker if appendPositionForUpdate finds one.
        append = std::strchr(mode, '+') != nullptr ? 2 : 1;
        // Appending creates a missing file, as stdio does.
        flags |= TFastFile::kReadWrite | (QFile::exists(path) ? 0 : TFastFile::kCreate);
    } else
        return nullptr;
    // An empty name would make TFastFile an in-memory file, so it is refused here, after the mode
    // has been checked.
    if (path.isEmpty())
        return nullptr;
    auto* file = new TFastFile(path, flags);
    // If the open fails, the TFastFile is deleted and no RawStream is allocated.
    if (!file->isOpen()) {
        delete file;
        return nullptr;
    }
    auto* stream = new RawStream{};
    stream->file = file;
    stream->magic = RAWDECODE_STREAM_MAGIC;
    stream->appendMode = append;
    if (append == 1)
        stream->appendPosition = file->size();
    else if (append == 2)
        stream->appendPosition = appendPositionForUpdate(*file);
    // Append streams start reading from offset 0; only writes go to appendPosition.
    if (append != 0)
        file->seek(0);
    return stream;
}

int rawClose(RawStream* stream)
{
    TFastFile* file = fileOf(stream);
    if (file == nullptr)
        return -1;
    // Deleting the TFastFile flushes its pending writes in the destructor. The magic is cleared
    // before the stream is freed.
    delete file;
    stream->magic = 0;
    delete stream;
    return 0;
}

int rawFileNumber(RawStream* stream)
{
    TFastFile* file = fileOf(stream);
    // The file number reported is the TFastFile's serial, which is counted from 10.
    return file == nullptr ? -1 : int(file->serial());
}

char* rawReadLine(char* buffer, int count, RawStream* stream)
{
    TFastFile* file = fileOf(stream);
    if (buffer == nullptr || count <= 0)
        return nullptr;
    // Without a valid file the buffer receives an empty string and is returned rather than null.
    if (file == nullptr) {
        buffer[0] = 0;
        return buffer;
    }
    // Already at the end, null is returned and the buffer is left untouched.
    if (file->position() >= file->size())
        return nullptr;
    // As fgets: up to count-1 bytes, the line feed kept, then the terminating zero.
    int stored = 0;
    while (stored < count - 1) {
        const int byte = file->readByte();
        if (byte < 0)
            break;
        buffer[stored++] = char(byte);
        if (byte == '\n')
            break;
    }
    buffer[stored] = 0;
    // Null when nothing was stored, for example when reading the first byte fails.
    return stored == 0 ? nullptr : buffer;
}

int64_t rawTell(RawStream* stream)
{
    TFastFile* file = fileOf(stream);
    return file == nullptr ? -1 : file->position();
}

int64_t rawRead(void* buffer, size_t size, size_t count, RawStream* stream)
{
    TFastFile* file = fileOf(stream);
    if (file == nullptr)
        return -1;
    // Reads size × count bytes and returns the byte count exactly as TFastFile::read gives it, or
    // -1 for an invalid stream.
    return file->read(buffer, int64_t(size * count));
}

int rawGetByte(RawStream* stream)
{
    TFastFile* file = fileOf(stream);
    return file == nullptr ? -1 : file->readByte();
}

int64_t rawWrite(const void* buffer, size_t size, size_t count, RawStream* stream)
{
    TFastFile* file = fileOf(stream);
    // A size of 0 returns 0 here, which also keeps the division below from dividing by zero.
    if (file == nullptr || size == 0)
        return 0;
    // Append streams jump to appendPosition before each write and then advance it by the bytes
    // written, so reads in between never change where the data is added.
    if (stream->appendMode != 0)
        file->seek(stream->appendPosition);
    const int64_t written = file->write(buffer, int64_t(size * count));
    if (stream->appendMode != 0)
        stream->appendPosition += written;
    // Counts whole items only: 10 bytes written with a size of 4 gives 2.
    return written / int64_t(size);
}

int rawPutByte(int byte, RawStream* stream)
{
    const unsigned char value = static_cast<unsigned char>(byte);
    // With no stream at all, the byte goes to standard output.
    if (stream == nullptr)
        return std::fputc(value, stdout) == EOF ? -1 : value;
    return rawWrite(&value, 1, 1, stream) == 1 ? value : -1;
}

int rawPutString(const char* text, RawStream* stream)
{
    if (text == nullptr)
        return -1;
    const size_t length = std::strlen(text);
    // An empty text counts as success and nothing is written.
    if (length == 0)
        return 1;
    // For an invalid stream rawWrite returns 0, so any non-empty text then gives -1.
    return rawWrite(text, 1, length, stream) == int64_t(length) ? 1 : -1;
}

int rawEndOfFile(RawStream* stream)
{
    TFastFile* file = fileOf(stream);
    if (file == nullptr)
        return -1;
    // Returns -1 at or past the end and 0 before it; an invalid stream also gives -1.
    return file->position() >= file->size() ? -1 : 0;
}

int rawSeek(RawStream* stream, int64_t offset, int whence)
{
    TFastFile* file = fileOf(stream);
    if (file == nullptr)
        return -1;
    switch (whence) {
    case SEEK_SET:
        // SEEK_SET succeeds only when TFastFile::seek reaches the offset exactly. Because seek
        // clamps to 0..size, asking for 5000 in a 4000-byte file gives -1. SEEK_CUR and SEEK_END
        // clamp in the same way but report 0.
        return file->seek(offset) == offset ? 0 : -1;
    case SEEK_CUR:
        file->seek(file->position() + offset);
        return 0;
    case SEEK_END:
        file->seek(file->size() + offset);
        return 0;
    default:
        return -1;
    }
}

} // namespace raw
