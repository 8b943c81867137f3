#include "SyntheticPhoto.h"
#include "imaging/RedEye.h"

#include <benchmark/benchmark.h>
#include <cstring>

using namespace imaging;

namespace {

const QRect kEyes(1600, 1200, 400, 200);

// The synthetic photo with a red-eye cast over the marked rectangle: about half its pixels red.
const Picture& photo()
{
    static const Picture picture = [] {
        Picture p = benchsupport::syntheticPhoto();
        for (int y = kEyes.top(); y <= kEyes.bottom(); ++y) {
            uchar* row = p.scanLine(y) + 3 * kEyes.left();
            for (int x = 0; x < kEyes.width(); ++x, row += 3)
                if ((x / 8 + y / 8) % 2 == 0)
                    row[2] = 230;
        }
        return p;
    }();
    return picture;
}

// The operation alone: the rectangle's rows are put back (240 KB of copying) before each run.
void BM_RedEyeRegion(benchmark::State& state)
{
    Picture p = photo();
    p.scanLine(0); // detach once
    const Picture& original = photo();
    const int threshold = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int y = kEyes.top(); y <= kEyes.bottom(); ++y)
            std::memcpy(p.scanLine(y) + 3 * kEyes.left(), original.scanLine(y) + 3 * kEyes.left(), 3 * kEyes.width());
        const int changed = removeRedEye(p, kEyes, {qRgb(0, 0, 0), threshold, 75});
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_RedEyeRegion)->Arg(80)->Arg(180)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The editor's step: a copy of the working picture, then the operation on the rectangle.
void BM_RedEyeWithPictureCopy(benchmark::State& state)
{
    for (auto _ : state) {
        Picture p = photo();
        benchmark::DoNotOptimize(removeRedEye(p, kEyes, {qRgb(104, 150, 196), 143, 95}));
    }
}
BENCHMARK(BM_RedEyeWithPictureCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
