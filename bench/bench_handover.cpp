// The series' drop shadow and the reduced drawing-surface round trip on 3600 x 2700 pictures.
#include "editor/DrawingSurface.h"
#include "fx/FramedShadow.h"
#include "editor/EditorSession.h"
#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fills a 3600 x 2700, 24-bit picture with a repeating ramp: byte x of row y is (7x + 3y) & 0xff.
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

void BM_FramedShadow(benchmark::State& state)
{
    // The picture is not restored between iterations, so each call to applyFramedShadow works on
    // what the previous call left.
    imaging::Picture picture = benchPicture();
    fx::FramedShadowParameters parameters;
    parameters.background = qRgb(40, 40, 40);
    for (auto _ : state) {
        fx::applyFramedShadow(picture, parameters);
        benchmark::DoNotOptimize(picture.scanLine(0));
    }
}
BENCHMARK(BM_FramedShadow)->Unit(benchmark::kMillisecond);

// LoadDrawingSurfaceReduced then TakeBackEnlarged: four JPEG codings and two resizes.
void BM_ReducedSurfaceRoundTrip(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source/p.jpg");
    // The temporary directory starts empty, so mkpath creates the source folder before the JPEG is
    // saved into it. All of this happens once, before timing.
    QDir().mkpath(dir.filePath("source"));
    imaging::savePicture(benchPicture(), source, imaging::SaveJpeg, 24, 4);
    editor::EditorSession session(dir.filePath("user") + '/');
    session.openSinglePicture(source);
    editor::DrawingSurface surface;
    // The hand-over object works between the session, which has the picture open, and the drawing
    // surface. Both must outlive the loop.
    editor::DrawingSurfaceHandOver handOver(session, surface);
    for (auto _ : state) {
        handOver.LoadDrawingSurfaceReduced();
        handOver.TakeBackEnlarged();
        // Clearing undo each round keeps the steps recorded by the round trip from piling up
        // across iterations.
        session.resetUndo();
    }
}
BENCHMARK(BM_ReducedSurfaceRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
