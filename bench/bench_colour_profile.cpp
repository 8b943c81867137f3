// Showing a 3600 x 2700 working picture (the largest the view shows) with and without an
// embedded profile, as the editor's view does it: reading the BMP working file, the display
// image the view holds, and painting it fitted into a 1200 x 900 view; with a profile the
// painted part is turned into sRGB. The profile's share is BM_ShowWithProfile / BM_ShowPlain - 1
// (aim: at most 10 %). Times are the CPU time of the whole process (every thread), so a busy
// machine does not blur them.
#include "SyntheticPhoto.h"
#include "imaging/Codecs.h"
#include "imaging/ColourProfile.h"

#include <QColorSpace>
#include <QPainter>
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

// The view's paint of the whole picture fitted into its viewport (widgets::PictureView).
QImage paintFitted(const QImage& shown)
{
    QImage part(1200, 900, QImage::Format_RGB32);
    QPainter painter(&part);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(part.rect()), shown, QRectF(shown.rect()));
    return part;
}

void BM_ShowPlain(benchmark::State& state)
{
    for (auto _ : state) {
        const imaging::Picture picture = imaging::loadPictureFromData(workingFile());
        benchmark::DoNotOptimize(paintFitted(picture.toDisplayImage()));
    }
}
BENCHMARK(BM_ShowPlain)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ShowWithProfile(benchmark::State& state)
{
    for (auto _ : state) {
        const imaging::Picture picture = imaging::loadPictureFromData(workingFile());
        QImage part = paintFitted(picture.toDisplayImage());
        imaging::convertDisplayImageToSrgb(part, displayP3());
        benchmark::DoNotOptimize(part);
    }
}
BENCHMARK(BM_ShowWithProfile)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The conversion of what a fitted view paints.
void BM_PaintedPartInSrgb(benchmark::State& state)
{
    static const QImage painted = paintFitted(benchsupport::syntheticPhoto(3600, 2700).toDisplayImage());
    for (auto _ : state) {
        QImage part = painted.copy();
        imaging::convertDisplayImageToSrgb(part, displayP3());
        benchmark::DoNotOptimize(part);
    }
}
BENCHMARK(BM_PaintedPartInSrgb)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The whole picture's conversion (previews made from the edited picture, at most the size of a
// tool window's view), and the plain display image it replaces.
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
