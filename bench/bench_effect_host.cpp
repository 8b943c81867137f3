// The effect host's adjustment (lightness, saturation, contrast from a fresh copy) on a
// 3600 x 2700 picture, beside the plain copy every preview starts with.
#include "fx/Bitmap24.h"
#include "fx/WorkingCopy.h"
#include "manual/ZudDrawImage.h"

#include <benchmark/benchmark.h>

namespace {

// Fills a 3600 x 2700, 24-bit picture with a repeating ramp: byte x of row y is (7x + 3y) & 0xff.
// For example, byte 10 of row 2 is 76.
imaging::Picture benchPicture()
{
    imaging::Picture p(3600, 2700, 24);
    for (int y = 0; y < p.height(); ++y) {
        uchar* row = p.scanLine(y);
        for (int x = 0; x < p.width() * 3; ++x)
            row[x] = uchar((x * 7 + y * 3) & 0xff);
    }
    return p;
}

void BM_PlainCopy(benchmark::State& state)
{
    const imaging::Picture picture = benchPicture();
    for (auto _ : state) {
        // A fresh working copy is taken each round, so every iteration pays for a full duplication
        // instead of reusing one buffer.
        imaging::Picture copy = fx::workingCopy(picture);
        fx::Bitmap24 view(copy); // detaches: the real copy
        benchmark::DoNotOptimize(view.row(0));
    }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_ApplyAdjustments(benchmark::State& state)
{
    manual::TjanDrawImage host;
    // The picture is loaded into the host once, outside the timed loop. Each iteration times only
    // the adjustment call and then reads the first row of the work bitmap, so the result is kept.
    host.Picture() = benchPicture();
    for (auto _ : state) {
        host.ApplyAdjustments(20, 350, 30);
        benchmark::DoNotOptimize(host.WorkBitmap().scanLine(0));
    }
}
BENCHMARK(BM_ApplyAdjustments)->Unit(benchmark::kMillisecond);

void BM_SwirlEffect(benchmark::State& state)
{
    manual::TjanDrawImage host;
    host.Picture() = benchPicture();
    for (auto _ : state) {
        // Runs on the same held picture, with 192 and 1 passed to the swirl.
        host.ApplyEffect(fx::ManualEffect::Swirl, 192, 1);
        benchmark::DoNotOptimize(host.WorkBitmap().scanLine(0));
    }
}
BENCHMARK(BM_SwirlEffect)->Unit(benchmark::kMillisecond);

} // namespace
