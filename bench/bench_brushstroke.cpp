// Hand-painted strokes on a 3600 x 2700 picture: a 400-pixel soft brush over 2000 pixels
// (stamping, one mouse move of 20 pixels, and the merge on release), the same stroke through the
// soft-light and HSL blends, and a clone stroke.
#include "SyntheticPhoto.h"
#include "fx/BrushStroke.h"

#include <benchmark/benchmark.h>

namespace {

fx::StrokeMask longStroke(int size)
{
    fx::StrokeMask mask(fx::BrushShape::Circle, size);
    mask.stamp({800, 1350});
    mask.line({800, 1350}, {2800, 1350});
    return mask;
}

fx::BrushParameters softBrush(fx::BrushBlend blend)
{
    fx::BrushParameters brush;
    brush.tip = {fx::BrushShape::Circle, 400, 10, 200};
    brush.colour = qRgb(255, 255, 255);
    brush.blend = blend;
    return brush;
}

void BM_StrokeStamping(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(longStroke(400).bounds());
}
BENCHMARK(BM_StrokeStamping)->Unit(benchmark::kMillisecond);

// What one mouse move of 20 pixels costs while painting.
void BM_StrokeMouseMove(benchmark::State& state)
{
    fx::StrokeMask mask(fx::BrushShape::Circle, 400);
    mask.stamp({800, 1350});
    int x = 800;
    for (auto _ : state) {
        mask.line({x, 1350}, {x + 20, 1350});
        x = x + 20 > 2800 ? 800 : x + 20;
    }
}
BENCHMARK(BM_StrokeMouseMove)->Unit(benchmark::kMicrosecond);

void BM_StrokeMerge(benchmark::State& state)
{
    const imaging::Picture photo = benchsupport::syntheticPhoto();
    const fx::StrokeMask mask = longStroke(400);
    const fx::BrushParameters brush = softBrush(fx::BrushBlend(state.range(0)));
    for (auto _ : state) {
        imaging::Picture picture = photo;
        fx::applyBrushStroke(picture, mask, brush);
        benchmark::DoNotOptimize(picture.scanLine(1350));
    }
}
BENCHMARK(BM_StrokeMerge)->Arg(int(fx::BrushBlend::Normal))->Arg(int(fx::BrushBlend::SoftLight))
    ->Arg(int(fx::BrushBlend::HslSaturation))->Unit(benchmark::kMillisecond);

void BM_CloneStroke(benchmark::State& state)
{
    const imaging::Picture photo = benchsupport::syntheticPhoto();
    const fx::StrokeMask mask = longStroke(400);
    for (auto _ : state) {
        imaging::Picture picture = photo;
        fx::applyCloneStroke(picture, mask, {0, -600}, {fx::BrushShape::Circle, 400, 10, 255});
        benchmark::DoNotOptimize(picture.scanLine(1350));
    }
}
BENCHMARK(BM_CloneStroke)->Unit(benchmark::kMillisecond);

} // namespace
