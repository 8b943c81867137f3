// Codecs on a 3600 x 2700 photo-like picture: smooth gradients plus sensor-like noise.
#include "imaging/Codecs.h"
#include "imaging/ColourQuantiser.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Builds the 3600 x 2700, 24-bit picture once, on the first call, and returns that same instance
// to every benchmark, so generating it stays out of the timings.
const imaging::Picture& photo()
{
    static const imaging::Picture picture = [] {
        imaging::Picture p(3600, 2700, 24);
        uint32_t state = 12345;
        for (int y = 0; y < p.height(); ++y) {
            uchar* row = p.scanLine(y);
            for (int x = 0; x < p.width(); ++x) {
                const double fx = x / 3600.0, fy = y / 2700.0;
                const int base[3] = {int(200 - 150 * fx * fy), int(60 + 150 * fy * (1 - fx) + 30 * std::cos(fx * 7)),
                                     int(40 + 180 * fx + 20 * std::sin(fy * 9))};
                for (int c = 0; c < 3; ++c) {
                    state = state * 1664525u + 1013904223u;
                    // Each of the three bytes takes its own generator step. state >> 29 is 0..7,
                    // so the noise runs from -4 to 3 around the smooth base, and the sum is
                    // clamped to 0..255.
                    row[3 * x + c] = uchar(std::clamp(base[c] + int(state >> 29) - 4, 0, 255));
                }
            }
        }
        return p;
    }();
    return picture;
}

const QByteArray& photoJpeg()
{
    // Encoded once with the quality that jpegQualityForFactor(4) yields, which is the same setting
    // BM_JpegEncodeFactor4 times, so the decode benchmarks read bytes that this encoder produced.
    static const QByteArray bytes = imaging::encodeJpeg(photo(), imaging::jpegQualityForFactor(4));
    return bytes;
}

void BM_JpegDecode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::loadPictureFromData(photoJpeg()));
    // Reports the input size in megabytes (bytes / 1e6), so the decode time can be set against how
    // much data was read.
    state.counters["MB"] = double(photoJpeg().size()) / 1e6;
}
BENCHMARK(BM_JpegDecode)->Unit(benchmark::kMillisecond);

void BM_JpegDecodeEighth(benchmark::State& state)
{
    // Decodes the same bytes as BM_JpegDecode but passes 24 and 8 as the extra arguments, so the
    // two timings differ only in those.
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::loadPictureFromData(photoJpeg(), 24, 8));
}
BENCHMARK(BM_JpegDecodeEighth)->Unit(benchmark::kMillisecond);

void BM_JpegEncodeFactor4(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::encodeJpeg(photo(), imaging::jpegQualityForFactor(4)));
}
BENCHMARK(BM_JpegEncodeFactor4)->Unit(benchmark::kMillisecond);

void BM_TiffLzwEncode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::encodeTiffLzw(photo()));
}
BENCHMARK(BM_TiffLzwEncode)->Unit(benchmark::kMillisecond);

void BM_GifQuantise(benchmark::State& state)
{
    // Asks for at most 256 colours, the largest palette a GIF can hold, with true as the third
    // argument.
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::quantizeColours(photo(), 256, true));
}
BENCHMARK(BM_GifQuantise)->Unit(benchmark::kMillisecond);

void BM_BmpEncode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(imaging::encodeBmp(photo(), 24));
}
BENCHMARK(BM_BmpEncode)->Unit(benchmark::kMillisecond);

} // namespace
