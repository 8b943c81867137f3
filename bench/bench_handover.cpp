// The series' drop shadow and the reduced drawing-surface round trip on 3600 x 2700 pictures.
#include "editor/DrawingSurface.h"
#include "editor/DropShadow.h"
#include "editor/EditorSession.h"
#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

imaging::Picture benchPicture()
{
    imaging::Picture picture(3600, 2700, 24);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < picture.width() * 3; ++x)
            row[x] = uchar((x * 7 + y * 3) & 0xff);
    }
    return picture;
}

void BM_AddDropShadow(benchmark::State& state)
{
    const imaging::Picture picture = benchPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(editor::addDropShadow(picture, qRgb(40, 40, 40)));
}
BENCHMARK(BM_AddDropShadow)->Unit(benchmark::kMillisecond);

// LoadDrawingSurfaceReduced then TakeBackEnlarged: four JPEG codings and two resizes.
void BM_ReducedSurfaceRoundTrip(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source/p.jpg");
    QDir().mkpath(dir.filePath("source"));
    imaging::savePicture(benchPicture(), source, imaging::SaveJpeg, 24, 4);
    editor::EditorSession session(dir.filePath("user") + '/');
    session.openSinglePicture(source);
    editor::DrawingSurface surface;
    editor::DrawingSurfaceHandOver handOver(session, surface);
    for (auto _ : state) {
        handOver.LoadDrawingSurfaceReduced();
        handOver.TakeBackEnlarged();
        session.resetUndo();
    }
}
BENCHMARK(BM_ReducedSurfaceRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
