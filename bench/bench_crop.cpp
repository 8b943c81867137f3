// Crop cuts of a 3600 x 2700 picture beside the imaging layer's 45-degree turn.
#include "SyntheticPhoto.h"
#include "imaging/CropCut.h"
#include "imaging/Geometry.h"

#include <benchmark/benchmark.h>

using namespace imaging;

namespace {

const Picture& photo()
{
    static const Picture picture = benchsupport::syntheticPhoto();
    return picture;
}

// A keystoned quad over most of the picture: the result is about 3400 x 2600.
void BM_CutPerspective(benchmark::State& state)
{
    const Quad quad{QPointF(300, 100), QPointF(3300, 60), QPointF(3580, 2650), QPointF(20, 2690)};
    for (auto _ : state) {
        Picture p = cutPerspective(photo(), quad);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
    state.counters["pixels"] = double(perspectiveCutSize(quad).width()) * perspectiveCutSize(quad).height();
}
BENCHMARK(BM_CutPerspective)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame turned by 12 degrees, as large as fits inside the picture.
void BM_CutRotated(benchmark::State& state)
{
    const QRectF frame(400, 300, 2800, 2100);
    for (auto _ : state) {
        Picture p = cutRotated(photo(), frame, 12.0);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
    state.counters["pixels"] = frame.width() * frame.height();
}
BENCHMARK(BM_CutRotated)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same cut at full frame size (3600 x 2700 out), for a per-pixel comparison.
void BM_CutRotatedFullSize(benchmark::State& state)
{
    for (auto _ : state) {
        Picture p = cutRotated(photo(), QRectF(0, 0, 3600, 2700), 45.0);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
    state.counters["pixels"] = 3600.0 * 2700.0;
}
BENCHMARK(BM_CutRotatedFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RotatePicture45(benchmark::State& state)
{
    for (auto _ : state) {
        Picture p = photo();
        rotatePicture(p, 4500, true, qRgb(255, 255, 255));
        benchmark::DoNotOptimize(p.scanLine(0));
    }
    state.counters["pixels"] = 4455.0 * 4455.0;
}
BENCHMARK(BM_RotatePicture45)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
