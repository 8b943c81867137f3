// The expert kernels on a 3600 x 2700 picture: feathering a 2000 x 1500 selection by 12 and by
// 300 (the cost should not follow the width), a 5-step radial run, radial stretch, skew
// measurement, straightening, the histogram of an ellipse and "Mehr Effekte" through a selection.
#include "fx/Histogram.h"
#include "fx/MaskedEffects.h"
#include "fx/MoreEffects.h"
#include "fx/RadialStretch.h"
#include "fx/Skew.h"
#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"

#include <benchmark/benchmark.h>

namespace {

// Writes three bytes per pixel: byte i of row y is ((7i + 3y) XOR (i >> 5)) truncated to 8 bits.
// For example, i = 64, y = 0 gives 448 XOR 2 = 450, which is stored as 194.
imaging::Picture photo()
{
    imaging::Picture picture(3600, 2700);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int i = 0; i < picture.width() * 3; ++i)
            row[i] = uchar((i * 7 + y * 3) ^ (i >> 5));
    }
    return picture;
}

// A page of text-like rows turned by 4 degrees.
imaging::Picture tiltedPage()
{
    // Starts from an off-white page. The 40 dark bands are 24 rows high and start every 52 rows
    // from row 300, so the last one ends at 300 + 39 * 52 + 24 = 2352.
    imaging::Picture page(3600, 2700, 24, qRgb(245, 245, 240));
    for (int line = 0; line < 40; ++line) {
        const int top = 300 + line * 52;
        for (int y = top; y < top + 24; ++y) {
            uchar* row = page.scanLine(y);
            for (int x = 400; x < 3200; ++x) {
                if ((x / 90 + line) % 7 != 0)
                    row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = 30;
            }
        }
    }
    // The page is rotated by 400 in the units rotatePicture takes, and BM_Straighten later passes
    // -4.0 to straightened for this page.
    imaging::rotatePicture(page, 400, false, qRgb(245, 245, 240));
    return page;
}

fx::SelectionMask selection2000x1500()
{
    fx::SelectionMask mask(QSize(3600, 2700));
    // The ellipse fills the 2000 x 1500 rectangle at (800, 600), centred on the picture since 800
    // + 1000 = 1800 and 600 + 750 = 1350, and is given the value 255.
    mask.selectEllipse(QRect(800, 600, 2000, 1500), 255);
    return mask;
}

void BM_Feather(benchmark::State& state)
{
    const fx::SelectionMask start = selection2000x1500();
    for (auto _ : state) {
        // Copies the unfeathered mask each round, so every feather starts from the hard edge and
        // not from an edge the previous iteration already softened.
        fx::SelectionMask mask = start;
        mask.feather(double(state.range(0)));
        benchmark::DoNotOptimize(mask.values().scanLine(0));
    }
}
// The two radii differ 25-fold, so their times can be set side by side.
BENCHMARK(BM_Feather)->Arg(12)->Arg(300)->Unit(benchmark::kMillisecond);

// On one core, as the aim (under 2 seconds) is stated for one core.
void BM_RadialRunFiveSteps(benchmark::State& state)
{
    // The one-worker setting holds for the whole benchmark and is cleared by passing 0 at the end,
    // so it does not carry into the benchmarks that follow.
    imaging::setWorkerThreads(1);
    const imaging::Picture source = photo();
    const fx::SelectionMask mask = selection2000x1500();
    for (auto _ : state) {
        imaging::Picture p = source;
        // The effect kind comes from the benchmark argument, and 5, 128 and 10 complete the
        // parameters. Each iteration works on a fresh copy of the source.
        fx::runFocus(p, mask, {fx::FocusEffect(state.range(0)), 5, 128, 10});
        benchmark::DoNotOptimize(p.scanLine(0));
    }
    imaging::setWorkerThreads(0);
}
BENCHMARK(BM_RadialRunFiveSteps)
    ->Arg(int(fx::FocusEffect::Blur))
    ->Arg(int(fx::FocusEffect::Grey))
    ->Unit(benchmark::kMillisecond);

void BM_RadialStretch(benchmark::State& state)
{
    const imaging::Picture source = photo();
    const fx::RadialStretchParameters k{{0.2, 0, 0, 0.8}, {0.1, 0, 0, 0.9}, {0, 0, 0, 1}};
    for (auto _ : state)
        benchmark::DoNotOptimize(fx::radialStretched(source, k).scanLine(0));
}
BENCHMARK(BM_RadialStretch)->Unit(benchmark::kMillisecond);

void BM_MeasureSkew(benchmark::State& state)
{
    const imaging::Picture page = tiltedPage();
    // The initial selection depends only on the page size, so it is the same in every iteration.
    for (auto _ : state)
        benchmark::DoNotOptimize(fx::measureSkew(page, fx::initialSkewSelection(page.size())));
}
BENCHMARK(BM_MeasureSkew)->Unit(benchmark::kMillisecond);

void BM_Straighten(benchmark::State& state)
{
    const imaging::Picture page = tiltedPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(fx::straightened(page, -4.0).scanLine(0));
}
BENCHMARK(BM_Straighten)->Unit(benchmark::kMillisecond);

void BM_HistogramEllipse(benchmark::State& state)
{
    const imaging::Picture source = photo();
    const fx::SelectionMask mask = selection2000x1500();
    // Passing the mask's address ties the histogram to the ellipse, and reading grey[0] keeps the
    // result alive.
    for (auto _ : state)
        benchmark::DoNotOptimize(fx::histogramOf(source, &mask).grey[0]);
}
BENCHMARK(BM_HistogramEllipse)->Unit(benchmark::kMillisecond);

void BM_MoreEffectsThroughSelection(benchmark::State& state)
{
    const imaging::Picture source = photo();
    const fx::SelectionMask mask = selection2000x1500();
    const fx::MoreEffectsParameters k{.brightness = 10, .contrast = 20, .hue = 30, .saturation = 20};
    for (auto _ : state) {
        // The effect runs on one full copy, which is then blended into a second copy through the
        // mask, so the timing covers both the whole-picture effect and the masked merge.
        imaging::Picture changed = source;
        fx::applyMoreEffects(changed, k);
        imaging::Picture p = source;
        fx::blendThroughMask(p, &mask, changed);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}
BENCHMARK(BM_MoreEffectsThroughSelection)->Unit(benchmark::kMillisecond);

} // namespace
