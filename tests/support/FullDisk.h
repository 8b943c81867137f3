#pragma once
// Makes every file write of the program fail as on a full disk while it lives.

#include "imaging/AtomicFile.h"

#include <cerrno>

namespace testsupport {

class FullDisk {
public:
    FullDisk() { imaging::setWriteCallForTests(&refuse); }
    ~FullDisk() { imaging::setWriteCallForTests(nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static ssize_t refuse(int, const void*, size_t)
    {
        errno = ENOSPC;
        return -1;
    }
};

} // namespace testsupport
