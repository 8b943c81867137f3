#pragma once
// A LibRaw input stream that reads only through the host's stream callbacks.

#include "rawdecode/RawDecodeApi.h"

#include <libraw/libraw.h>

namespace rawdecode {

class CallbackDataStream : public LibRaw_abstract_datastream {
public:
    CallbackDataStream(const RawFileAccessTable& table, RawStream* stream);

    int valid() override;
    int read(void* buffer, size_t size, size_t count) override; // whole items
    int seek(INT64 offset, int whence) override;
    INT64 tell() override;
    INT64 size() override;
    int get_char() override;
    char* gets(char* buffer, int count) override;
    int scanf_one(const char* format, void* value) override;
    int eof() override;
    void* make_jas_stream() override { return nullptr; }

private:
    const RawFileAccessTable& table_;
    RawStream* stream_;
    INT64 size_ = -1;
};

} // namespace rawdecode
