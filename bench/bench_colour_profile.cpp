// Showing a 3600 x 2700 working picture (the largest the view shows) with and without an
// embedded profile: reading the BMP working file, then the display image the view takes.
// The profile's share is BM_ShowWithProfile / BM_ShowPlain - 1 (aim: at most 10 %). Times are
// the CPU time of the whole process (every thread), so a busy machine does not blur them.
#include "SyntheticPhoto.h"
#include "imaging/Codecs.h"
#include "imaging/ColourProfile.h"

#include <QColorSpace>
#include <benchmark/benchmark.h>

namespace {

const QByteArray& workingFile()
{
    static const QByteArray bytes = imaging::encodeBmp(benchsupport::syntheticPhoto(3600, 2700), 24);
    return bytes;
}

const QByteArray& displayP3()
{
    static const QByteArray profile = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    return profile;
}

void BM_ShowPlain(benchmark::State& state)
{
    for (auto _ : state) {
        const imaging::Picture picture = imaging::loadPictureFromData(workingFile());
        benchmark::DoNotOptimize(picture.toDisplayImage());
    }
}
BENCHMARK(BM_ShowPlain)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ShowWithProfile(benchmark::State& state)
{
    for (auto _ : state) {
        const imaging::Picture picture = imaging::loadPictureFromData(workingFile());
        benchmark::DoNotOptimize(imaging::toSrgbDisplayImage(picture, displayP3()));
    }
}
BENCHMARK(BM_ShowWithProfile)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The conversion alone, and the plain display image it replaces.
void BM_DisplayImagePlain(benchmark::State& state)
{
    static const imaging::Picture picture = benchsupport::syntheticPhoto(3600, 2700);
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.toDisplayImage());
}
BENCHMARK(BM_DisplayImagePlain)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_DisplayImageInSrgb(benchmark::State& state)
{
    static const imaging::Picture picture = benchsupport::syntheticPhoto(3600, 2700);
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::toSrgbDisplayImage(picture, displayP3()));
}
BENCHMARK(BM_DisplayImageInSrgb)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
