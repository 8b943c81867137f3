// The painting filters, the photographic effects and the light-reflection pass on a 3600 x 2700
// picture. Median and oilify run at neighbourhoods 10 and 60: their times should match, the
// cost does not grow with the neighbourhood. BM_PlainCopy is the yardstick of the photo effects.
#include "fx/LightBlend.h"
#include "fx/PhotoEffects.h"
#include "imaging/PaintFilters.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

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

// Smooth areas with fine grain, as photographs have: where the median's histogram segment
// mostly stays put.
imaging::Picture smoothPhoto()
{
    imaging::Picture picture(3600, 2700);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = uchar((x / 15 + y / 11 + c * 60 + ((x * 31 + y * 17 + c) % 13)) % 256);
    }
    return picture;
}

const imaging::Picture& smooth()
{
    static const imaging::Picture picture = smoothPhoto();
    return picture;
}

const imaging::Picture& source()
{
    static const imaging::Picture picture = photo();
    return picture;
}

void BM_PlainCopy(benchmark::State& state)
{
    imaging::Picture target(3600, 2700);
    for (auto _ : state) {
        for (int y = 0; y < target.height(); ++y)
            std::memcpy(target.scanLine(y), source().scanLine(y), 3 * 3600);
        benchmark::DoNotOptimize(target.scanLine(0));
    }
}

void BM_Median(benchmark::State& state)
{
    for (auto _ : state) {
        imaging::Picture p = state.range(1) ? smooth() : source();
        imaging::medianPicture(p, int(state.range(0)));
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}

void BM_Oilify(benchmark::State& state)
{
    for (auto _ : state) {
        imaging::Picture p = state.range(1) ? smooth() : source();
        imaging::oilifyPicture(p, int(state.range(0)));
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}

void BM_PhotoEffect(benchmark::State& state)
{
    const auto effect = fx::PhotoEffect(state.range(0));
    imaging::Picture p = source();
    p.detach();
    for (auto _ : state) {
        fx::applyPhotoEffect(p, effect);
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}

void BM_LightReflectionFullSize(benchmark::State& state)
{
    const imaging::Picture texture = imaging::Picture(640, 480, 24, qRgb(250, 200, 150));
    for (auto _ : state) {
        imaging::Picture p = source();
        fx::applyLightReflection(p, texture, {3, fx::LightBlendRule::Division, 200});
        benchmark::DoNotOptimize(p.scanLine(0));
    }
}

} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
// Second argument: 0 a noisy pattern, 1 a smooth picture.
BENCHMARK(BM_Median)->Args({10, 0})->Args({60, 0})->Args({10, 1})->Args({60, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Oilify)->Args({10, 0})->Args({60, 0})->Args({10, 1})->Args({60, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoEffect)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LightReflectionFullSize)->Unit(benchmark::kMillisecond);
