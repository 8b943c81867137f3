// The manual effects on a 3600 x 2700 picture at the start values of their list entries, against
// one plain copy of the picture. Each row reports the time of the effect alone (the fresh copy it
// works on is made outside the timing), x_copy = that time over one plain copy (a picture copy:
// memory for it and the pixels copied), x_memcpy = that time over one memcpy of the pixels into
// memory already there (the floor of any pass that writes the whole picture), and ms_per_MP.

#include "SyntheticPhoto.h"
#include "fx/DrawImageOperations.h"
#include "fx/zudPaintFX.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

using namespace imaging;
using namespace fx;

namespace {

using Clock = std::chrono::steady_clock;

const Picture& photo()
{
    static const Picture picture = benchsupport::syntheticPhoto();
    return picture;
}

double megapixels() { return photo().width() * double(photo().height()) / 1e6; }

// A copy that owns its pixels (a Picture copy shares them until the first write).
Picture freshCopy()
{
    Picture p = photo();
    benchmark::DoNotOptimize(p.scanLine(0));
    return p;
}

double copySeconds()
{
    static const double seconds = [] {
        for (int i = 0; i < 3; ++i) // first copies also pay for fresh pages
            freshCopy();
        std::vector<double> runs;
        for (int i = 0; i < 15; ++i) {
            const auto start = Clock::now();
            Picture p = freshCopy();
            runs.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
        return runs[runs.size() / 2];
    }();
    return seconds;
}

double memcpySeconds()
{
    static const double seconds = [] {
        const QImage& pixels = photo().image();
        std::vector<uchar> target(std::size_t(pixels.sizeInBytes()));
        for (int i = 0; i < 3; ++i) // the first copies also pay for fresh pages
            std::memcpy(target.data(), pixels.constBits(), target.size());
        std::vector<double> runs;
        for (int i = 0; i < 15; ++i) {
            const auto start = Clock::now();
            std::memcpy(target.data(), pixels.constBits(), target.size());
            benchmark::DoNotOptimize(target.data());
            runs.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
        return runs[runs.size() / 2];
    }();
    return seconds;
}

void report(benchmark::State& state, double totalSeconds)
{
    const double perRun = totalSeconds / std::max<benchmark::IterationCount>(1, state.iterations());
    state.counters["x_copy"] = perRun / copySeconds();
    state.counters["x_memcpy"] = perRun / memcpySeconds();
    state.counters["ms_per_MP"] = perRun * 1e3 / megapixels();
}

void BM_PlainCopy(benchmark::State& state)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Picture p = freshCopy();
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(s);
        total += s;
    }
    report(state, total);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseManualTime();

// Times `effect` on a fresh copy of the photo; `source` is an unaltered copy for the warps. A fixed
// count of runs: effects that do nothing at their start value would otherwise run for ever.
void runEffect(benchmark::State& state, const std::function<void(TjanPaintFX&, Picture&, const Picture&)>& effect)
{
    TjanPaintFX fx;
    double total = 0;
    for (auto _ : state) {
        Picture target = freshCopy();
        const Picture source = freshCopy();
        const auto start = Clock::now();
        effect(fx, target, source);
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(target.scanLine(0));
        state.SetIterationTime(s);
        total += s;
    }
    report(state, total);
}

#define PAINTFX_BENCH(name, body)                                                              \
    void BM_##name(benchmark::State& state)                                                    \
    {                                                                                          \
        runEffect(state, [](TjanPaintFX& fx, Picture& p, const Picture& src) {                 \
            (void)fx;                                                                          \
            (void)src;                                                                         \
            body;                                                                              \
        });                                                                                    \
    }                                                                                          \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)

const CurveTable& curve()
{
    static const CurveTable table;
    return table;
}

// The adjustment sliders start neutral (0, 250, 0); 40 shows the cost of a real change.
PAINTFX_BENCH(LightnessShift_0, fx.LightnessShift(Bitmap24(p), 0));
PAINTFX_BENCH(LightnessShift_40, fx.LightnessShift(Bitmap24(p), 40));
PAINTFX_BENCH(ContrastAdjust_0, fx.ContrastAdjust(Bitmap24(p), 0));
PAINTFX_BENCH(ContrastAdjust_40, fx.ContrastAdjust(Bitmap24(p), 40));
PAINTFX_BENCH(SaturationAdjust_250, fx.SaturationAdjust(Bitmap24(p), 250));

// The list entries at their start values.
PAINTFX_BENCH(LightCurve_1, LightCurve(Bitmap24(p), 1, curve()));
PAINTFX_BENCH(ReliefShade, fx.ReliefShade(Bitmap24(p)));
PAINTFX_BENCH(SkewRows_0, SkewRows(p, 0));
PAINTFX_BENCH(PlasmaWarp_1_10, fx.PlasmaWarp(ConstBitmap24(src), ConstBitmap24(src), Bitmap24(p), 1, 10));
PAINTFX_BENCH(SolarizeAbove_1, fx.SolarizeAbove(Bitmap24(p), 1));
PAINTFX_BENCH(PosterizeStep_1, fx.PosterizeStep(Bitmap24(p), 1));
PAINTFX_BENCH(RepeatedBlur_0, fx.RepeatedBlur(Bitmap24(p), 0));
PAINTFX_BENCH(ColorNoise_0, fx.ColorNoise(Bitmap24(p), 0));
PAINTFX_BENCH(MonoNoise_0, fx.MonoNoise(Bitmap24(p), 0));
PAINTFX_BENCH(EdgeWrapBlend_5, fx.EdgeWrapBlend(Bitmap24(p), 5));
PAINTFX_BENCH(BlockMosaic_15, fx.BlockMosaic(Bitmap24(p), 15));
PAINTFX_BENCH(SwirlWarp_192, fx.SwirlWarp(ConstBitmap24(src), Bitmap24(p), 192));
PAINTFX_BENCH(FisheyeWarp_0_99, fx.FisheyeWarp(ConstBitmap24(src), Bitmap24(p), 0.99));
PAINTFX_BENCH(ChannelBand_Red_1_128, fx.ChannelBand(Bitmap24(p), PaintChannel::Red, 1, 128, true));
PAINTFX_BENCH(ChannelBand_XRed_1_128, fx.ChannelBand(Bitmap24(p), PaintChannel::Red, 1, 128, false));
PAINTFX_BENCH(TileGrid_3, fx.TileGrid(Bitmap24(p), 3));
PAINTFX_BENCH(TileOverlap_3, fx.TileOverlap(Bitmap24(p), 3));

// Start values that do nothing, measured again at a value that works.
PAINTFX_BENCH(SkewRows_50, SkewRows(p, 50));
PAINTFX_BENCH(PosterizeStep_40, fx.PosterizeStep(Bitmap24(p), 40));
PAINTFX_BENCH(ColorNoise_50, fx.ColorNoise(Bitmap24(p), 50));
PAINTFX_BENCH(MonoNoise_50, fx.MonoNoise(Bitmap24(p), 50));
PAINTFX_BENCH(RepeatedBlur_20, fx.RepeatedBlur(Bitmap24(p), 20));

} // namespace
