#pragma once
// Splits a range of rows (or columns) into contiguous bands, one per worker thread. Every band
// is computed by the same code as a single-thread run, so results never depend on the count.

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace imaging {

namespace detail {
inline std::atomic<int>& workerThreadSetting()
{
    static std::atomic<int> count{0};
    return count;
}
} // namespace detail

// 0 (the default) uses every core; tests set 1 or several to compare results.
inline void setWorkerThreads(int count) { detail::workerThreadSetting().store(std::max(0, count)); }

inline int workerThreads()
{
    const int set = detail::workerThreadSetting().load();
    if (set > 0)
        return set;
    return std::max(1u, std::thread::hardware_concurrency());
}

// Calls body(begin, end) over [0, count) in bands. `costPerItem` is a rough number of byte
// operations per item; below about a quarter of a million in total one thread does everything,
// since starting threads would cost more than it saves.
template <class Body>
void parallelRows(int count, long long costPerItem, Body&& body)
{
    if (count <= 0)
        return;
    constexpr long long minimumWorkPerThread = 1 << 18;
    const long long total = static_cast<long long>(count) * std::max(1LL, costPerItem);
    int threads = std::min<long long>({workerThreads(), count, std::max(1LL, total / minimumWorkPerThread)});
    if (threads <= 1) {
        body(0, count);
        return;
    }
    std::vector<std::thread> pool;
    std::vector<std::exception_ptr> errors(threads);
    pool.reserve(threads - 1);
    auto band = [&](int t) {
        const int begin = static_cast<int>(static_cast<long long>(count) * t / threads);
        const int end = static_cast<int>(static_cast<long long>(count) * (t + 1) / threads);
        try {
            body(begin, end);
        } catch (...) {
            errors[t] = std::current_exception();
        }
    };
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(band, t);
    band(0);
    for (auto& th : pool)
        th.join();
    for (auto& e : errors)
        if (e)
            std::rethrow_exception(e);
}

} // namespace imaging
