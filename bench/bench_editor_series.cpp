// Reading a series of 50 camera-size JPEGs until every thumbnail is listed, side by side with
// vipsthumbnail making 100-pixel thumbnails of the same files; and the memory the undo ring
// holds after 25 changes of a 3600 x 2700 picture.
#include "SyntheticPhoto.h"

#include "editor/EditorSession.h"
#include "imaging/Codecs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kSeriesSize = 50;

// 50 JPEGs of 4000 x 3000 (12 megapixels), made once per run. Five different pictures are
// repeated, so the files are not all one and the same.
QString seriesFolder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        for (int variant = 0; variant < 5; ++variant) {
            imaging::Picture photo = benchsupport::syntheticPhoto(4000, 3000);
            // Shift each variant's colours so the five files differ everywhere.
            for (int y = 0; y < photo.height(); ++y) {
                uchar* row = photo.scanLine(y);
                for (int i = 0; i < photo.width() * 3; i += 3)
                    row[i] = uchar(row[i] + variant * 37);
            }
            const QByteArray jpeg = imaging::encodeJpeg(photo, 92);
            for (int n = variant; n < kSeriesSize; n += 5) {
                QFile file(dir.filePath(QString("IMG_%1.jpg").arg(n, 4, 10, QChar('0'))));
                file.open(QIODevice::WriteOnly);
                file.write(jpeg);
            }
        }
        made = true;
    }
    return dir.path();
}

// CPU seconds used so far by this process, or by its finished children.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

qint64 seriesBytes()
{
    qint64 total = 0;
    for (const QFileInfo& info : QDir(seriesFolder()).entryInfoList(QDir::Files))
        total += info.size();
    return total;
}

void BM_ReadSeries50(benchmark::State& state)
{
    const QString folder = seriesFolder();
    QTemporaryDir userData;
    editor::EditorSession session(userData.path());
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        const editor::OpenResult result = session.readSeries(folder, {}, {}, false);
        if (result.listed != kSeriesSize)
            state.SkipWithError("not every picture was listed");
    }
    state.counters["cpu_s"] = (cpuSeconds(RUSAGE_SELF) - cpuBefore) / double(state.iterations());
    state.counters["files"] = kSeriesSize;
    state.counters["MB_per_file"] = double(seriesBytes()) / kSeriesSize / 1e6;
}
BENCHMARK(BM_ReadSeries50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The peer: vipsthumbnail making 100-pixel thumbnails of the same 50 files.
void BM_VipsThumbnail50(benchmark::State& state)
{
    const QString vips = QStandardPaths::findExecutable("vipsthumbnail");
    if (vips.isEmpty()) {
        state.SkipWithError("vipsthumbnail is not installed");
        return;
    }
    const QString folder = seriesFolder();
    QTemporaryDir out;
    QStringList args{"-s", "100", "-o", out.path() + "/%s.jpg"};
    for (const QString& name : QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name))
        args << folder + '/' + name;
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        QProcess process;
        process.start(vips, args);
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            state.SkipWithError("vipsthumbnail failed");
    }
    state.counters["cpu_s"] = (cpuSeconds(RUSAGE_CHILDREN) - cpuBefore) / double(state.iterations());
    if (QDir(out.path()).entryList(QDir::Files).size() != kSeriesSize)
        state.SkipWithError("vipsthumbnail did not write every thumbnail");
}
BENCHMARK(BM_VipsThumbnail50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 25 changes of a 3600 x 2700 working picture, each recorded as the editor records it.
void BM_UndoRingMemory25Changes(benchmark::State& state)
{
    QTemporaryDir userData;
    editor::EditorSession session(userData.path());
    const imaging::Picture photo = benchsupport::syntheticPhoto(3600, 2700);
    const double pictureBytes = double(photo.image().sizeInBytes());
    for (auto _ : state) {
        session.resetUndo();
        session.setWorkingPicture(photo);
        for (int change = 0; change < 25; ++change) {
            session.pushUndoStep();
            imaging::Picture changed = session.workingPicture();
            changed.scanLine(change)[0] ^= 0xFF; // writing one pixel detaches the copy
            session.setWorkingPicture(changed);
        }
    }
    const double ringBytes = double(session.undoRing().memoryBytes());
    state.counters["ring_bytes"] = ringBytes;
    state.counters["picture_bytes"] = pictureBytes;
    state.counters["ring_per_picture"] = ringBytes / pictureBytes;
}
BENCHMARK(BM_UndoRingMemory25Changes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
