/*
 * Backs each UndoStep with a StepState that is shared by the step and by any queued storer job,
 * guarded by the state's own mutex. The storer thread copies the picture out under that lock and
 * compresses and writes the file without it. Under the lock again, it swaps the picture for the
 * file name, unless the step was forgotten in the meantime, in which case it removes the file.
 * picture() reads the file back once the in-memory copy is gone. A step file is a fixed header
 * followed by one zstd frame of the whole pixel buffer.
 */
#include "editor/UndoStep.h"

#include <QFile>
#include <QtEndian>
#include <zstd.h>

#include <array>
#include <cstring>
#include <memory>
#include <utility>

namespace editor {
namespace {

constexpr char kMagic[4] = {'K', 'U', 'S', '1'};
// Fast enough to keep up with editing; photos do not shrink much further at higher levels.
constexpr int kCompressionLevel = 1;

// What the file says about the picture before its compressed bytes, little-endian.
struct Header {
    qint32 width = 0;
    qint32 height = 0;
    qint32 bits = 0;
    qint32 region[4] = {};
    qint64 bytes = 0; // the whole pixel buffer, rows with their padding
};
// 4 magic bytes, seven 32-bit fields and one 64-bit byte count: 4 + 28 + 8 = 40 bytes.
constexpr qsizetype kHeaderSize = 4 + 7 * 4 + 8;

QByteArray headerBytes(const Header& h)
{
    QByteArray out(kHeaderSize, Qt::Uninitialized);
    char* p = out.data();
    std::memcpy(p, kMagic, 4);
    p += 4;
    for (qint32 v : {h.width, h.height, h.bits, h.region[0], h.region[1], h.region[2], h.region[3]}) {
        qToLittleEndian(v, p);
        p += 4;
    }
    qToLittleEndian(h.bytes, p);
    return out;
}

bool readHeader(const QByteArray& data, Header& h)
{
    // Only the length and the magic bytes are checked here. readStepFile checks the field values.
    if (data.size() < kHeaderSize || std::memcmp(data.constData(), kMagic, 4) != 0)
        return false;
    const char* p = data.constData() + 4;
    qint32* fields[] = {&h.width, &h.height, &h.bits, &h.region[0], &h.region[1], &h.region[2], &h.region[3]};
    for (qint32* field : fields) {
        *field = qFromLittleEndian<qint32>(p);
        p += 4;
    }
    h.bytes = qFromLittleEndian<qint64>(p);
    return true;
}

struct CompressContextFree {
    void operator()(ZSTD_CCtx* c) const { ZSTD_freeCCtx(c); }
};

QByteArray compress(const uchar* bytes, qsizetype size)
{
    std::unique_ptr<ZSTD_CCtx, CompressContextFree> context(ZSTD_createCCtx());
    if (!context)
        return {};
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    // Both cores where the library was built with threads; ignored (single-threaded) otherwise.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_nbWorkers, 2);
    // The buffer is sized to zstd's worst-case bound so that a single compress2 call fits, then
    // cut down to the bytes actually written.
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(size))), Qt::Uninitialized);
    const size_t written = ZSTD_compress2(context.get(), out.data(), size_t(out.size()), bytes, size_t(size));
    if (ZSTD_isError(written))
        return {};
    out.truncate(qsizetype(written));
    return out;
}

} // namespace

namespace detail {
struct StepState {
    std::mutex mutex;
    imaging::Picture picture; // null once stored
    QString file;             // set once written whole
    // Set once by store and never cleared, so a step is queued at most once, even when its write
    // fails.
    bool storeRequested = false;
    // Set by forget, so a job still queued or writing neither reads the picture nor keeps the
    // file.
    bool forgotten = false;
};
} // namespace detail

namespace {

bool writeStepFile(const imaging::Picture& picture, const QString& file)
{
    const QImage& image = picture.image();
    const QByteArray packed = compress(image.constBits(), image.sizeInBytes());
    if (packed.isEmpty())
        return false;
    Header header;
    header.width = picture.width();
    header.height = picture.height();
    header.bits = picture.bitsPerPixel();
    const QRect region = picture.region();
    header.region[0] = region.x();
    header.region[1] = region.y();
    header.region[2] = region.width();
    header.region[3] = region.height();
    header.bytes = image.sizeInBytes();

    QFile out(file);
    // The file counts as whole only if the open, both writes and the flush succeed. The error
    // state is checked again after close.
    const bool whole = out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && out.write(headerBytes(header)) == kHeaderSize && out.write(packed) == packed.size() && out.flush();
    out.close();
    if (!whole || out.error() != QFileDevice::NoError) {
        // A partial file is removed, and the caller then leaves the state's file empty, so the
        // step keeps its picture in memory.
        QFile::remove(file);
        return false;
    }
    return true;
}

imaging::Picture readStepFile(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = in.readAll();
    Header h;
    if (!readHeader(data, h) || h.width <= 0 || h.height <= 0)
        return {};
    try {
        imaging::Picture picture(h.width, h.height, h.bits);
        // A byte count that differs from the buffer allocated for these dimensions yields null, so
        // decompression never writes outside the buffer.
        if (picture.image().sizeInBytes() != h.bytes)
            return {};
        picture.detach();
        const size_t got = ZSTD_decompress(picture.scanLine(0), size_t(h.bytes), data.constData() + kHeaderSize,
                                           size_t(data.size() - kHeaderSize));
        if (ZSTD_isError(got) || got != size_t(h.bytes))
            return {};
        // A stored region with zero width or height means none was set, so the picture keeps its
        // default region.
        if (h.region[2] > 0 && h.region[3] > 0)
            picture.setRegionRect(QRect(h.region[0], h.region[1], h.region[2], h.region[3]));
        return picture;
    } catch (const imaging::ImagingError&) {
        return {};
    }
}

} // namespace

UndoStep::UndoStep(imaging::Picture picture) : state_(std::make_shared<detail::StepState>())
{
    state_->picture = std::move(picture);
}

UndoStep::~UndoStep() { forget(); }

UndoStep& UndoStep::operator=(UndoStep&& other) noexcept
{
    if (this != &other) {
        // The state being replaced is forgotten first: its file is removed, and a job still queued
        // for it writes nothing.
        forget();
        state_ = std::move(other.state_);
    }
    return *this;
}

void UndoStep::forget()
{
    if (!state_)
        return;
    {
        // Holding the step lock keeps the storer thread from setting file after this removal. A
        // write that finishes later sees forgotten and removes its own file.
        const std::lock_guard lock(state_->mutex);
        state_->forgotten = true;
        if (!state_->file.isEmpty())
            QFile::remove(state_->file);
        state_->file.clear();
        state_->picture = imaging::Picture();
    }
    // A queued Job may still hold the state. Only this step's reference is dropped here.
    state_.reset();
}

bool UndoStep::inMemory() const
{
    if (!state_)
        return false;
    const std::lock_guard lock(state_->mutex);
    return !state_->picture.isNull();
}

bool UndoStep::storeRequested() const
{
    if (!state_)
        return false;
    const std::lock_guard lock(state_->mutex);
    return state_->storeRequested;
}

qint64 UndoStep::memoryBytes(qint64* cacheKey) const
{
    if (!state_)
        return 0;
    const std::lock_guard lock(state_->mutex);
    if (state_->picture.isNull())
        return 0;
    if (cacheKey)
        *cacheKey = state_->picture.image().cacheKey();
    return state_->picture.image().sizeInBytes();
}

imaging::Picture UndoStep::picture() const
{
    if (!state_)
        return {};
    const std::lock_guard lock(state_->mutex);
    // While the picture is in memory, including during its write, it is returned from memory. A
    // stored step is decompressed from its file on every call, under the step lock, without
    // caching.
    if (!state_->picture.isNull() || state_->file.isEmpty())
        return state_->picture;
    return readStepFile(state_->file);
}

UndoStepStorer::~UndoStepStorer()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Dropped jobs keep storeRequested set, so their steps stay in memory and are not queued
        // again.
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void UndoStepStorer::store(UndoStep& step, const QString& file)
{
    if (!step.state_)
        return;
    {
        const std::lock_guard stepLock(step.state_->mutex);
        // storeRequested is set under the step lock before queuing, so a second call made before
        // the thread reaches the step returns here.
        if (step.state_->storeRequested || step.state_->picture.isNull())
            return;
        step.state_->storeRequested = true;
    }
    {
        std::unique_lock lock(mutex_);
        // Someone editing faster than the disk takes the steps waits here, so the steps on
        // their way do not pile up in memory.
        idle_.wait(lock, [this] { return jobs_.size() < kMostWaiting; });
        jobs_.push_back({step.state_, file});
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void UndoStepStorer::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void UndoStepStorer::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // The storer mutex is released during the disk work so that store can queue the next job.
        // busy_ keeps waitUntilIdle waiting until this job ends.
        lock.unlock();

        imaging::Picture picture;
        {
            const std::lock_guard stepLock(job.state->mutex);
            if (!job.state->forgotten)
                picture = job.state->picture;
        }
        const bool written = !picture.isNull() && writeStepFile(picture, job.file);
        {
            const std::lock_guard stepLock(job.state->mutex);
            if (written && !job.state->forgotten) {
                job.state->file = job.file;
                job.state->picture = imaging::Picture();
            } else if (written) {
                // The step was forgotten during the write, so nothing refers to this file any
                // more.
                QFile::remove(job.file);
            }
        }
        // The local copy and the job's state reference are released before relocking, so the
        // pixels are freed once the step has dropped its own copy.
        picture = imaging::Picture();
        job = Job();

        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
    // Reached only when stopping. Waiters on idle_ are woken so that waitUntilIdle can return.
    busy_ = false;
    idle_.notify_all();
}

} // namespace editor
