/*
 * Times four imaging filters on one shared synthetic photo: blur at radius 5 and 200, sharpen at
 * 500 and -500, a colour balance, and greyscale. Each iteration copies the cached picture and
 * filters the copy, so every run starts from the same pixels. Results are reported in wall-clock
 * time.
 */
#include "SyntheticPhoto.h"
#include "imaging/Filters.h"

#include <benchmark/benchmark.h>

using namespace imaging;

namespace {

const Picture& photo()
{
    // Built on first use only; the static keeps picture generation out of every timing.
    static const Picture picture = benchsupport::syntheticPhoto();
    return picture;
}

void BM_GaussianBlur(benchmark::State& state)
{
    const int radius = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Picture p = photo();
        gaussianBlur(p, radius);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_GaussianBlur)->Arg(5)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sharpen(benchmark::State& state)
{
    const int amount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Picture p = photo();
        sharpenPicture(p, amount);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_Sharpen)->Arg(500)->Arg(-500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Balance(benchmark::State& state)
{
    // Only red[0], green[1] and blue[2] are set here; every other factor keeps the value
    // BalanceFactors starts with.
    BalanceFactors f;
    f.red[0] = 1;
    f.green[1] = 0.83;
    f.blue[2] = 0.34;
    for (auto _ : state) {
        Picture p = photo();
        balanceColors(p, f);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_Balance)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrayScale(benchmark::State& state)
{
    for (auto _ : state) {
        Picture p = photo();
        grayScale(p);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_GrayScale)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
