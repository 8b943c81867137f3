/*
 * Times resizing, rotation and mirroring from the imaging layer on the shared synthetic photo, in
 * wall-clock time. Most benchmarks copy the cached picture inside the loop, so each transform sees
 * the original. The flip-and-reverse case instead keeps working on one copy.
 */
#include "SyntheticPhoto.h"
#include "imaging/Geometry.h"

#include <benchmark/benchmark.h>

using namespace imaging;

namespace {

const Picture& photo()
{
    static const Picture picture = benchsupport::syntheticPhoto();
    return picture;
}

void BM_SizeTo1000(benchmark::State& state)
{
    // Each registered run picks one mode (bicubic, resample or nearest) and always targets 1000 x
    // 750, which keeps the 4:3 shape of 3600 x 2700.
    const int flags = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Picture p = photo();
        sizePicture(p, 1000, 750, flags);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_SizeTo1000)->Arg(SizeBicubic)->Arg(SizeResample)->Arg(SizeNearest)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SizeUpTwice(benchmark::State& state)
{
    // The half-size source, 1800 x 1350, is made once with SizeResample, so the loop times only
    // the bicubic enlargement back to 3600 x 2700.
    static const Picture small = [] { Picture p = photo(); sizePicture(p, 1800, 1350, SizeResample); return p; }();
    for (auto _ : state) {
        Picture p = small;
        sizePicture(p, 3600, 2700, SizeBicubic);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_SizeUpTwice)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rotate45Grow(benchmark::State& state)
{
    for (auto _ : state) {
        Picture p = photo();
        rotatePicture(p, 4500, true, qRgb(255, 255, 255));
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_Rotate45Grow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rotate90(benchmark::State& state)
{
    for (auto _ : state) {
        Picture p = photo();
        rotatePicture(p, 9000, true, qRgb(255, 255, 255));
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_Rotate90)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FlipReverse(benchmark::State& state)
{
    // Copied once, outside the loop, so each iteration flips and reverses whatever the previous
    // one left, and no copy is inside the timing.
    Picture p = photo();
    for (auto _ : state) {
        flipPicture(p);
        reversePicture(p);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_FlipReverse)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
