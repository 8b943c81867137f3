// The cut-out's chroma key on a 2000 x 1500 object with feather 8, and without feathering.
#include "SyntheticPhoto.h"
#include "fx/ChromaKey.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ChromaKey(benchmark::State& state)
{
    const imaging::Picture object = benchsupport::syntheticPhoto(2000, 1500, 32);
    fx::ChromaKeyParameters key;
    key.key = qRgb(0, 255, 0);
    key.feather = int(state.range(0));
    for (auto _ : state) {
        imaging::Picture picture = object;
        fx::applyChromaKey(picture, key);
        benchmark::DoNotOptimize(picture.scanLine(0));
    }
}
BENCHMARK(BM_ChromaKey)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
