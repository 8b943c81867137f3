#pragma once
// The stream callbacks through which the RAW library reads and writes every file, C stdio
// style, over TFastFile.

#include "rawdecode/RawDecodeApi.h"

namespace raw {

// The table with every callback; `hostStream` is the RAW file the host opened for the library.
RawFileAccessTable rawFileAccessTable(RawStream* hostStream = nullptr);

// The callbacks themselves, for the host's own use and for tests.
RawStream* rawOpen(const char* name, const char* mode);
int rawClose(RawStream* stream);
int rawFileNumber(RawStream* stream);
char* rawReadLine(char* buffer, int count, RawStream* stream);
int64_t rawTell(RawStream* stream);
int64_t rawRead(void* buffer, size_t size, size_t count, RawStream* stream);
int rawGetByte(RawStream* stream);
int64_t rawWrite(const void* buffer, size_t size, size_t count, RawStream* stream);
int rawPutByte(int byte, RawStream* stream);
int rawPutString(const char* text, RawStream* stream);
int rawEndOfFile(RawStream* stream);
int rawSeek(RawStream* stream, int64_t offset, int whence);

} // namespace raw
