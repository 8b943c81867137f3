/*
 * Lets LibRaw read the RAW file only through the host's callback table and the single RawStream
 * handed over; each method forwards to one callback, and the file size is measured once, by
 * seeking to the end and back, then cached.
 */
#include "rawdecode/library/CallbackDataStream.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace rawdecode {

CallbackDataStream::CallbackDataStream(const RawFileAccessTable& table, RawStream* stream)
    : table_(table), stream_(stream)
{
}

// Only these four callbacks are required here; gets returns null when readLine is missing.
int CallbackDataStream::valid()
{
    return stream_ != nullptr && table_.read != nullptr && table_.seek != nullptr
        && table_.tell != nullptr && table_.getByte != nullptr;
}

// The callback counts bytes and whole items are returned, so 10 bytes read with size 4 give 2; an
// error or nothing read gives 0.
int CallbackDataStream::read(void* buffer, size_t size, size_t count)
{
    if (size == 0 || count == 0)
        return 0;
    const int64_t bytes = table_.read(buffer, size, count, stream_);
    if (bytes <= 0)
        return 0;
    return int(bytes / int64_t(size));
}

int CallbackDataStream::seek(INT64 offset, int whence)
{
    return table_.seek(stream_, offset, whence) == 0 ? 0 : -1;
}

INT64 CallbackDataStream::tell()
{
    return table_.tell(stream_);
}

INT64 CallbackDataStream::size()
{
    // A size of -1 means not yet measured; a failed seek leaves 0, which is cached like any other
    // size.
    if (size_ < 0) {
        const INT64 here = tell();
        if (table_.seek(stream_, 0, SEEK_END) == 0)
            size_ = tell();
        table_.seek(stream_, here, SEEK_SET);
        if (size_ < 0)
            size_ = 0;
    }
    return size_;
}

int CallbackDataStream::get_char()
{
    return table_.getByte(stream_);
}

char* CallbackDataStream::gets(char* buffer, int count)
{
    if (table_.readLine == nullptr)
        return nullptr;
    return table_.readLine(buffer, count, stream_);
}

// Skips whitespace, takes at most 63 bytes, and also consumes the byte after the token; no token
// at all returns EOF.
int CallbackDataStream::scanf_one(const char* format, void* value)
{
    // LibRaw reads single numbers this way (the text headers of a few formats).
    char token[64];
    int length = 0;
    int byte = get_char();
    while (byte != -1 && std::isspace(byte))
        byte = get_char();
    while (byte != -1 && !std::isspace(byte) && length < int(sizeof token) - 1) {
        token[length++] = char(byte);
        byte = get_char();
    }
    token[length] = 0;
    if (length == 0)
        return EOF;
    return std::sscanf(token, format, value);
}

int CallbackDataStream::eof()
{
    return table_.endOfFile(stream_) != 0;
}

} // namespace rawdecode
