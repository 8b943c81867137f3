#pragma once
// Where the RAW library parks its full-size picture while it waits for the user: in memory when
// memory is ample, else in a temporary swap file written through the stream callbacks.

#include "rawdecode/RawDecodeApi.h"

#include <functional>

namespace raw {

void initialiseRawImageStore(RawImageStore* store);
// 0 when the picture is parked (in memory or in the swap file), -1 when it could not be.
int parkRawImage(RawImageStore* store, const void* image, size_t bytes);
// 0 when the parked picture was copied back.
int restoreRawImage(RawImageStore* store, void* image, size_t bytes);
// Frees the memory copy and deletes the swap file.
void releaseRawImage(RawImageStore* store);

// The memory test: true when a block of the picture's size and 50 MiB more can be had within
// 2 seconds. It runs once per program run for the largest size asked so far, as it is slow on a
// machine short of memory.
bool memoryIsAmple(size_t bytes);
// Tests replace the memory test and the free space of the temporary folder (empty: the real ones).
void setMemoryTestForTesting(std::function<bool(size_t)> test);
void setFreeSpaceForTesting(std::function<int64_t()> freeSpace);

} // namespace raw
