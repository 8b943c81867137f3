/*
 * Runs a list of picture jobs on a pool of threads, while the calling thread puts the results in
 * place in job order. describeInputs first reads every header on the calling thread. Workers then
 * claim indices from an atomic counter, run the work and write each picture to a hidden temporary
 * file beside its target. The calling thread takes the outcomes in order, adds camera data,
 * renames each file over its target and prints one line per job. A failure without skipFailures
 * sets stop, and finished files past the failing job are deleted.
 */
#include "batch/PictureBatch.h"

#include "editor/NaturalOrder.h"
#include "imaging/CameraData.h"
#include "imaging/Codecs.h"
#include "imaging/FileFormats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace batch {

namespace {

struct Outcome {
    QString temporary; // written picture, not yet in place
    QString error;     // why the picture could not be done
};

// For target /out/a.jpg and index 3 the name is /out/.a.jpg.korvani-part3. It sits in the target's
// folder, so the later rename stays within that folder; the leading dot hides it, and the index
// makes it unique per job.
QString temporaryNameFor(const QString& target, int index)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.%1.korvani-part%2").arg(info.fileName()).arg(index);
}

// The header and orientation of each input, read on the calling thread (the camera-data
// library is not asked from several threads at once).
std::vector<std::optional<BatchInput>> describeInputs(const std::vector<BatchJob>& jobs, std::vector<QString>& errors)
{
    // inputs and errors both have one entry per job, and a job without an input carries its reason
    // at the same index.
    std::vector<std::optional<BatchInput>> inputs(jobs.size());
    errors.assign(jobs.size(), QString());
    for (size_t i = 0; i < jobs.size(); ++i) {
        const QString& path = jobs[i].input;
        imaging::PictureInfo info;
        try {
            info = imaging::readPictureInfo(path);
        } catch (const std::exception& e) {
            errors[i] = QString::fromUtf8(e.what());
            continue;
        }
        if (info.format == imaging::FileFormat::Unknown || info.width <= 0 || info.height <= 0) {
            errors[i] = QStringLiteral("Cannot read picture '%1'.").arg(path);
            continue;
        }
        BatchInput input{path, QSize(info.width, info.height), 1};
        if (info.format == imaging::FileFormat::Jpeg) {
            input.orientation = imaging::exifOrientation(path);
            // In EXIF, orientations 5 to 8 swap width and height. So a 4000 x 3000 JPEG with
            // orientation 6 is described as 3000 x 4000, while other formats keep orientation 1.
            if (input.orientation >= 5)
                input.size.transpose();
        }
        inputs[i] = input;
    }
    return inputs;
}

} // namespace

int decodeDenominator(QSize size, QSize wanted)
{
    // Picks the largest of 2, 4 and 8 that keeps both sides at least the wanted size, using
    // integer division. For 4000 x 3000 wanting 800 x 600: 2 gives 2000 x 1500 and 4 gives 1000 x
    // 750, but 8 gives 500 x 375, so the result is 4. If none fits, the result stays 1.
    int denominator = 1;
    for (int d : {2, 4, 8})
        if (size.width() / d >= wanted.width() && size.height() / d >= wanted.height())
            denominator = d;
    return denominator;
}

QString uniqueFileName(const QString& name, QStringList& taken)
{
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    QString candidate = name;
    // Case is ignored, so "Bild.jpg" after "bild.jpg" becomes "Bild~2.jpg", and the chosen name
    // joins taken for later calls.
    for (int n = 2; taken.contains(candidate, Qt::CaseInsensitive); ++n)
        candidate = stem + QLatin1Char('~') + QString::number(n) + extension;
    taken << candidate;
    return candidate;
}

QStringList batchInputs(const QStringList& foldersOrFiles)
{
    QStringList files;
    for (const QString& given : foldersOrFiles) {
        const QFileInfo info(given);
        // Anything that is not a folder is kept as given, without checking that it exists or is a
        // picture. A folder adds only its own files, not those of subfolders, and only those whose
        // names have a known format, in natural order.
        if (!info.isDir()) {
            files << given;
            continue;
        }
        QStringList names;
        for (const QString& name : QDir(given).entryList(QDir::Files))
            if (imaging::fileFormatForName(name))
                names << name;
        editor::sortNaturally(names);
        for (const QString& name : names)
            files << QDir(given).filePath(name);
    }
    return files;
}

BatchRunSummary runPictureBatch(const std::vector<BatchJob>& jobs, const BatchWork& work,
                                const BatchRunSettings& settings, QTextStream& out, QTextStream& err)
{
    BatchRunSummary summary;
    const int count = int(jobs.size());
    std::vector<QString> headerErrors;
    const std::vector<std::optional<BatchInput>> inputs = describeInputs(jobs, headerErrors);

    std::vector<std::optional<Outcome>> outcomes(jobs.size());
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};

    // fetch_add hands each index to exactly one worker. Once stop is set, each worker returns at
    // its next claim, so only pictures already begun are finished.
    const auto worker = [&] {
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= count || stop.load())
                return;
            Outcome outcome;
            if (!inputs[size_t(i)]) {
                outcome.error = headerErrors[size_t(i)];
            } else {
                const QString& target = jobs[size_t(i)].target;
                try {
                    const imaging::Picture picture = work(*inputs[size_t(i)]);
                    const imaging::FileFormatRow* row = imaging::fileFormatForName(target);
                    if (!row)
                        throw imaging::ImagingError("no format is known for " + target.toStdString());
                    imaging::Picture saved = picture;
                    if (saved.bitsPerPixel() == 8 && row->format != imaging::FileFormat::Png)
                        saved.convertTo(24);
                    outcome.temporary = temporaryNameFor(target, i);
                    imaging::savePictureAs(saved, outcome.temporary, *row,
                                           imaging::SaveSettings{settings.qualityFactor, 24});
                } catch (const std::exception& e) {
                    // An outcome with an error never names a temporary file, so the cleanup at the
                    // end never meets one.
                    if (!outcome.temporary.isEmpty())
                        QFile::remove(outcome.temporary);
                    outcome.temporary.clear();
                    outcome.error = QString::fromUtf8(e.what());
                }
            }
            {
                const std::lock_guard lock(mutex);
                outcomes[size_t(i)] = std::move(outcome);
            }
            finished.notify_all();
        }
    };

    // A settings.threads of 0 or less means idealThreadCount. The count is kept between 1 and the
    // number of jobs, so 3 jobs with 8 threads asked start 3 threads, and an empty job list still
    // starts one worker, which returns at once.
    const int threads = std::clamp(settings.threads > 0 ? settings.threads : QThread::idealThreadCount(), 1,
                                   std::max(1, count));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);

    int i = 0;
    for (; i < count; ++i) {
        Outcome outcome;
        {
            std::unique_lock lock(mutex);
            // Outcomes are taken strictly in job order, so the printed lines follow the jobs even
            // when later pictures finish first.
            finished.wait(lock, [&] { return outcomes[size_t(i)].has_value(); });
            outcome = *outcomes[size_t(i)];
        }
        const BatchJob& job = jobs[size_t(i)];
        if (outcome.error.isEmpty()) {
            if (settings.keepCameraData)
                imaging::carryCameraData(job.input, outcome.temporary);
            // A rename replaces the target in one step: an original written over in place is never
            // missing.
            std::error_code error;
            std::filesystem::rename(QFile::encodeName(outcome.temporary).toStdString(),
                                    QFile::encodeName(job.target).toStdString(), error);
            if (error) {
                QFile::remove(outcome.temporary);
                outcome.error = QStringLiteral("it cannot be written to '%1'").arg(job.target);
            }
        }
        if (outcome.error.isEmpty()) {
            ++summary.written;
            out << i + 1 << '/' << count << ' ' << job.input << " -> " << job.target << '\n';
            out.flush();
            continue;
        }
        ++summary.failed;
        QString reason = outcome.error;
        // Trailing points are cut so that either of the two endings can follow the reason.
        while (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        err << "korvani-cli: " << reason
            << (settings.skipFailures ? QStringLiteral(" (skipped).") : QStringLiteral(" (the run stops here; --skip goes on)."))
            << '\n';
        err.flush();
        if (!settings.skipFailures) {
            // stopped is set only when jobs remained after the failing one.
            summary.stopped = i + 1 < count;
            stop = true;
            break;
        }
    }
    // The workers are joined before the leftovers are removed, so no file past the failing index
    // is still being written, and outcomes can then be read without the lock.
    for (std::thread& thread : pool)
        thread.join();
    // Pictures after a stop that were done already are not put in place.
    for (int j = i + 1; j < count; ++j)
        if (outcomes[size_t(j)] && !outcomes[size_t(j)]->temporary.isEmpty())
            QFile::remove(outcomes[size_t(j)]->temporary);
    return summary;
}

} // namespace batch
