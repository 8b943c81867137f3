// A picture that shares its pixels with a copy (Picture copies share until one writes) must get
// pixels of its own before a kernel writes from several threads: otherwise every thread copies
// the pixels at once and the picture is torn or the program crashes.
#include "imaging/Filters.h"
#include "imaging/ParallelRows.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

imaging::Picture patterned(int w, int h)
{
    imaging::Picture p(w, h, 24);
    for (int y = 0; y < h; ++y) {
        uchar* row = p.scanLine(y);
        for (int x = 0; x < 3 * w; ++x)
            row[x] = static_cast<uchar>((x * 7 + y * 13) & 0xff);
    }
    return p;
}

TEST(SharedPixels, ThreadedFiltersOnASharedPictureLeaveTheCopyAloneAndMatchOneThread)
{
    const std::vector<std::pair<const char*, std::function<void(imaging::Picture&)>>> filters = {
        {"balance", [](imaging::Picture& p) { imaging::BalanceFactors f; f.red[0] = 0.5; imaging::balanceColors(p, f); }},
        {"sharpen", [](imaging::Picture& p) { imaging::sharpenPicture(p, 400); }},
        {"blur", [](imaging::Picture& p) { imaging::gaussianBlur(p, 3); }},
        {"grey", [](imaging::Picture& p) { imaging::grayScale(p); }},
    };
    const imaging::Picture original = patterned(1600, 1200);
    for (const auto& [name, apply] : filters) {
        imaging::setWorkerThreads(1);
        imaging::Picture expected = original;
        apply(expected);

        imaging::setWorkerThreads(4);
        for (int round = 0; round < 3; ++round) {
            imaging::Picture shared = original; // shares the pixels of `original`
            apply(shared);
            EXPECT_TRUE(shared == expected) << name;
        }
        EXPECT_TRUE(original == patterned(1600, 1200)) << name;
    }
    imaging::setWorkerThreads(0);
}

} // namespace
