// The morphing brush on a 3600 x 2700 picture: one application of a 500-pixel brush (map update
// and re-rendering of the brush square), as each mouse move or repeat does, for a zoom and for a
// warp; building the two meshes; and the full re-rendering of a strength change.
#include "SyntheticPhoto.h"
#include "manual/MorphSession.h"

#include <benchmark/benchmark.h>

namespace {

fx::MorphBrushParameters brush500(fx::MorphTool tool)
{
    fx::MorphBrushParameters brush;
    brush.tool = tool;
    brush.size = 500;
    return brush;
}

void BM_MorphBrushApplication(benchmark::State& state)
{
    manual::MorphSession session(benchsupport::syntheticPhoto());
    session.setBrush(brush500(state.range(0) ? fx::MorphTool::Warp : fx::MorphTool::Zoom));
    session.press(fx::MorphButton::Left, {1800, 1350});
    int x = 1800;
    for (auto _ : state) {
        x = x == 1800 ? 1810 : 1800;
        benchmark::DoNotOptimize(session.move({x, 1350}));
    }
}
BENCHMARK(BM_MorphBrushApplication)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MorphMeshes(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(fx::buildMorphMesh(brush500(fx::MorphTool::Twirl), fx::MorphButton::Left).cells.data());
        benchmark::DoNotOptimize(fx::buildMorphMesh(brush500(fx::MorphTool::Twirl), fx::MorphButton::Right).cells.data());
    }
}
BENCHMARK(BM_MorphMeshes)->Unit(benchmark::kMillisecond);

void BM_MorphStrength(benchmark::State& state)
{
    manual::MorphSession session(benchsupport::syntheticPhoto());
    int scale = 100;
    for (auto _ : state) {
        scale = scale == 100 ? 150 : 100;
        session.setScalePercent(scale);
    }
}
BENCHMARK(BM_MorphStrength)->Unit(benchmark::kMillisecond);

} // namespace
