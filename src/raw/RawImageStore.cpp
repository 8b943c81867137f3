/*
 * Keeps one parked picture for the library, either in a malloc'd copy or in a temporary swap file.
 * The choice is made on the first park: memory when the memory probe passes, else disk. A swap
 * failure falls back to memory for that park and every later one. The memory probe and the
 * free-space query can be replaced by test functions.
 */
#include "raw/RawImageStore.h"

#include "raw/RawStreamCallbacks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStorageInfo>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace raw {

namespace {

constexpr size_t kSpareMemory = 52428800;   // 50 MiB
constexpr int64_t kSpareDisk = 104857600;   // 100 MiB
constexpr qint64 kProbeLimitMs = 2000;

// An empty function means the real memory probe is used.
std::function<bool(size_t)>& memoryTestOverride()
{
    static std::function<bool(size_t)> test;
    return test;
}

std::function<int64_t()>& freeSpaceOverride()
{
    static std::function<int64_t()> freeSpace;
    return freeSpace;
}

bool probeMemory(size_t bytes)
{
    QElapsedTimer clock;
    clock.start();
    void* picture = std::malloc(bytes);
    void* spare = picture != nullptr ? std::malloc(kSpareMemory) : nullptr;
    const bool allocated = picture != nullptr && spare != nullptr;
    if (allocated) {
        // The fill touches every page, so the system must really supply the memory and the elapsed
        // time reflects its cost.
        std::memset(picture, 172, bytes);
        std::memset(spare, 172, kSpareMemory);
        // Keeps the compiler from leaving out the fill (and with it the allocations).
        asm volatile("" : : "r"(picture), "r"(spare) : "memory");
    }
    std::free(spare);
    std::free(picture);
    // Memory that could be had but took over 2 s still counts as not ample.
    return allocated && clock.elapsed() <= kProbeLimitMs;
}

int64_t freeTemporarySpace()
{
    if (freeSpaceOverride())
        return freeSpaceOverride()();
    return QStorageInfo(QDir::tempPath()).bytesAvailable();
}

bool parkInMemory(RawImageStore* store, const void* image, size_t bytes)
{
    // The block is allocated only once and then reused, so a later park must not be larger than
    // the first.
    if (store->memoryCopy == nullptr)
        store->memoryCopy = std::malloc(bytes);
    if (store->memoryCopy == nullptr)
        return false;
    std::memcpy(store->memoryCopy, image, bytes);
    return true;
}

void dropSwapFile(RawImageStore* store)
{
    if (store->swapFile != nullptr) {
        rawClose(store->swapFile);
        store->swapFile = nullptr;
        // A first byte of 0 or 1 means no name was created, so there is nothing to delete.
        if (store->swapName[0] != 0 && store->swapName[0] != 1)
            ::unlink(store->swapName);
    }
    // All-1 bytes are this store's "no swap name" state, the same state set by
    // initialiseRawImageStore.
    std::memset(store->swapName, 1, sizeof store->swapName);
}

bool openSwapFile(RawImageStore* store, size_t bytes)
{
    // Needs more than the picture plus 100 MiB free; a 300 MiB picture needs over 400 MiB.
    if (freeTemporarySpace() <= int64_t(bytes) + kSpareDisk)
        return false;
    const QByteArray pattern = QFile::encodeName(QDir::tempPath() + "/RAWdecodeXXXXXX");
    if (size_t(pattern.size()) >= sizeof store->swapName)
        return false;
    std::memcpy(store->swapName, pattern.constData(), size_t(pattern.size()) + 1);
    // mkstemp creates the file and rewrites the X's in `swapName` in place; the descriptor is
    // closed, and the same path is reopened through the stream callbacks.
    const int fd = ::mkstemp(store->swapName);
    if (fd < 0) {
        std::memset(store->swapName, 1, sizeof store->swapName);
        return false;
    }
    ::close(fd);
    store->swapFile = rawOpen(store->swapName, "w+b");
    if (store->swapFile == nullptr) {
        ::unlink(store->swapName);
        std::memset(store->swapName, 1, sizeof store->swapName);
        return false;
    }
    return true;
}

} // namespace

bool memoryIsAmple(size_t bytes)
{
    if (memoryTestOverride())
        return memoryTestOverride()(bytes);
    static std::mutex lock;
    static size_t probed = 0;
    static bool ample = false;
    std::lock_guard guard(lock);
    // Re-probes only when the last probe passed and a larger size is asked. After 200 MB passes,
    // 300 MB probes again and 100 MB is answered from the cache. Once a probe fails, every later
    // call answers false.
    if (probed == 0 || (ample && bytes > probed)) {
        ample = probeMemory(bytes);
        probed = std::max(probed, bytes);
    }
    return ample;
}

void setMemoryTestForTesting(std::function<bool(size_t)> test)
{
    memoryTestOverride() = std::move(test);
}

void setFreeSpaceForTesting(std::function<int64_t()> freeSpace)
{
    freeSpaceOverride() = std::move(freeSpace);
}

void initialiseRawImageStore(RawImageStore* store)
{
    if (store == nullptr)
        return;
    // Zeroes every field before `swapName`; fields after it are left as they are.
    std::memset(store, 0, offsetof(RawImageStore, swapName));
    std::memset(store->swapName, 1, sizeof store->swapName);
}

int parkRawImage(RawImageStore* store, const void* image, size_t bytes)
{
    if (store == nullptr || image == nullptr || bytes == 0)
        return -1;
    // Mode 0 means undecided; 2 is memory and 1 is the swap file.
    if (store->mode == 0)
        store->mode = memoryIsAmple(bytes) ? 2 : 1;
    bool parked = false;
    if (store->mode == 1) {
        // Failing to open or write the swap file switches to memory, and a half-written file is
        // dropped first.
        if (store->swapFile == nullptr && !openSwapFile(store, bytes))
            store->mode = 2;
        else if (rawSeek(store->swapFile, 0, SEEK_SET) != 0
                 || rawWrite(image, 1, bytes, store->swapFile) != int64_t(bytes)) {
            dropSwapFile(store);
            store->mode = 2;
        } else
            parked = true;
    }
    if (store->mode == 2)
        parked = parkInMemory(store, image, bytes);
    // 2 means a memory copy exists, 1 a swap file, and 0 neither, whatever the outcome of this
    // call.
    store->parkedIn = store->memoryCopy != nullptr ? 2 : store->swapFile != nullptr ? 1 : 0;
    return parked ? 0 : -1;
}

int restoreRawImage(RawImageStore* store, void* image, size_t bytes)
{
    if (store == nullptr || image == nullptr)
        return -1;
    // The memory copy takes precedence over the swap file; `bytes` is not checked against the size
    // that was parked.
    if (store->memoryCopy != nullptr) {
        std::memcpy(image, store->memoryCopy, bytes);
        return 0;
    }
    if (store->swapFile != nullptr && rawSeek(store->swapFile, 0, SEEK_SET) == 0
        && rawRead(image, 1, bytes, store->swapFile) == int64_t(bytes))
        return 0;
    return -1;
}

void releaseRawImage(RawImageStore* store)
{
    if (store == nullptr)
        return;
    // `mode` stays as it is, so a later park keeps the earlier memory-or-disk choice.
    std::free(store->memoryCopy);
    store->memoryCopy = nullptr;
    dropSwapFile(store);
    store->parkedIn = 0;
}

} // namespace raw
