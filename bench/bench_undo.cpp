// The undo ring with a 24-megapixel picture (6000 x 4000, as edited at full resolution):
// 25 changes, then the time to undo the newest step (in memory) and the oldest (read back from
// its compressed file), and the memory the ring holds. Counters: ring_per_picture, the steps
// held in memory once the files are written, and peak_rss_pictures, the process's peak resident
// memory in pictures (the benchmark's own photo, working picture and change make three of them;
// the ring adds at most three while it stores).
#include "SyntheticPhoto.h"

#include "editor/UndoRing.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Change n: the photo with a band of rows darkened, so each step differs and compresses like a photo.
imaging::Picture changed(const imaging::Picture& photo, int n)
{
    imaging::Picture picture = photo;
    for (int y = n * 100; y < n * 100 + 100; ++y) {
        uchar* row = picture.scanLine(y);
        for (int i = 0; i < kWidth * 3; ++i)
            row[i] = uchar(row[i] / 2);
    }
    return picture;
}

double peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0;
}

struct FilledRing {
    QTemporaryDir folder;
    editor::UndoRing ring;
    imaging::Picture current;
};

void fill(FilledRing& f, const imaging::Picture& photo)
{
    f.ring.setStoreFolder(f.folder.filePath("undo"));
    f.current = photo;
    for (int n = 0; n < editor::UndoRing::kSlots; ++n) {
        f.ring.push(f.current);
        f.current = changed(photo, n);
    }
}

void BM_Undo24MegapixelRecord25(benchmark::State& state)
{
    const imaging::Picture photo = benchsupport::syntheticPhoto(kWidth, kHeight);
    const double pictureBytes = double(photo.image().sizeInBytes());
    double ringBytes = 0;
    for (auto _ : state) {
        FilledRing f;
        fill(f, photo);
        f.ring.waitUntilStored();
        ringBytes = double(f.ring.memoryBytes());
    }
    state.counters["ring_per_picture"] = ringBytes / pictureBytes;
    state.counters["peak_rss_pictures"] = peakResidentBytes() / pictureBytes;
}
BENCHMARK(BM_Undo24MegapixelRecord25)->Unit(benchmark::kMillisecond)->Iterations(2);

// arg 0: the newest step (in memory); arg 1: the oldest, after the 24 newer ones were undone
// (read back from its file). Only the one undo is timed.
void BM_Undo24Megapixel(benchmark::State& state)
{
    const imaging::Picture photo = benchsupport::syntheticPhoto(kWidth, kHeight);
    const bool oldest = state.range(0) == 1;
    for (auto _ : state) {
        FilledRing f;
        fill(f, photo);
        if (oldest)
            for (int n = 1; n < editor::UndoRing::kSlots; ++n)
                f.current = *f.ring.undo(f.current);
        f.ring.waitUntilStored();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(f.ring.undo(f.current));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_Undo24Megapixel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace
