#pragma once
// An uninitialised array for the large intermediates of the kernels (tens of megabytes, written
// once and read back). Large ones ask the system for huge pages, so the first touch costs a few
// dozen page faults instead of thousands of 4 KiB ones.

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace imaging {

template <class T>
class ScratchBuffer {
public:
    explicit ScratchBuffer(size_t count)
    {
        constexpr size_t hugePage = size_t(2) << 20;
        const size_t bytes = count * sizeof(T);
        if (bytes >= 2 * hugePage) {
            const size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
            data_ = static_cast<T*>(std::aligned_alloc(hugePage, rounded));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            if (data_)
                madvise(data_, rounded, MADV_HUGEPAGE); // only advice: without it the pages are small
#endif
        } else {
            data_ = static_cast<T*>(std::malloc(bytes ? bytes : 1));
        }
        if (!data_)
            throw std::bad_alloc();
    }
    ~ScratchBuffer() { std::free(data_); }
    ScratchBuffer(const ScratchBuffer&) = delete;
    ScratchBuffer& operator=(const ScratchBuffer&) = delete;

    T* get() const { return data_; }

private:
    T* data_ = nullptr;
};

} // namespace imaging
