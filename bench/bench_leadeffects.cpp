// The adjustment dialog's preview on a 3600 x 2700 picture: colour factors, sharpen, soften
// and black-and-white, each computed again from the original as every slider release does.
#include "effects/LeadEffects.h"

#include <benchmark/benchmark.h>

namespace {

// Writes three bytes per pixel: byte i of row y is ((7i + 3y) XOR (i >> 5)) truncated to 8 bits.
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

// Sets up one LeadEffects before timing, with the given mode, the picture, red 80, blue 60 and the
// given sharpen value. The timed loop then only rebuilds the preview, so set-up and picture
// generation stay untimed.
void runPreview(benchmark::State& state, std::uint8_t mode, int sharpen)
{
    effects::LeadEffectsValues values;
    effects::LeadEffects lead(values);
    lead.FMode = mode;
    lead.loadPicture(photo());
    lead.setRedTrackBar(80);
    lead.setBlueTrackBar(60);
    lead.setSharpenTrackBar(sharpen);
    for (auto _ : state) {
        // FPreviewStale is set on the shared values object before every call, so each
        // UpdatePreview sees a stale preview and does the full computation.
        values.FPreviewStale = true;
        lead.UpdatePreview();
        benchmark::DoNotOptimize(lead.preview().scanLine(0));
    }
}

void BM_PreviewColour(benchmark::State& s) { runPreview(s, effects::kColourMode, 0); }
void BM_PreviewSharpen500(benchmark::State& s) { runPreview(s, effects::kSharpnessMode, 500); }
// Softening uses negative sharpen values, -500 and -1000, in the sharpness mode, while the colour
// and black-and-white runs pass 0.
void BM_PreviewSoften500(benchmark::State& s) { runPreview(s, effects::kSharpnessMode, -500); }
void BM_PreviewSoften1000(benchmark::State& s) { runPreview(s, effects::kSharpnessMode, -1000); }
void BM_PreviewBlackWhite(benchmark::State& s) { runPreview(s, effects::kBlackWhiteMode, 0); }

} // namespace

BENCHMARK(BM_PreviewColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewSharpen500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewSoften500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewSoften1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewBlackWhite)->Unit(benchmark::kMillisecond);
