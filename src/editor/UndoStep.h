#pragma once
// One recorded undo or redo step: its picture in memory, or compressed with zstd into a file of
// the session's own folder, so that older steps of a large picture hold no memory. Taking the
// picture back gives exactly the bytes that were recorded.
//
// Storing happens on an `UndoStepStorer`'s own thread, so editing never waits for the disk;
// until a step's file is written whole, its picture stays in memory and is what comes back.

#include "imaging/Picture.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace editor {

namespace detail {
struct StepState;
}

class UndoStep {
public:
    UndoStep() = default;
    explicit UndoStep(imaging::Picture picture);
    ~UndoStep(); // forgets the step: removes its file, or drops a store still to come
    UndoStep(UndoStep&&) noexcept = default;
    UndoStep& operator=(UndoStep&& other) noexcept;
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

    bool isEmpty() const { return !state_; }
    // True while the picture is held in memory (also while its file is being written).
    bool inMemory() const;
    // True once a store was asked for (done, under way, or failed for want of space).
    bool storeRequested() const;
    // Bytes of pixel memory and the buffer's key while in memory; 0 once stored.
    qint64 memoryBytes(qint64* cacheKey = nullptr) const;
    // The recorded picture; null when its file can no longer be read.
    imaging::Picture picture() const;

private:
    friend class UndoStepStorer;
    void forget();

    std::shared_ptr<detail::StepState> state_;
};

// The thread that writes steps into their files, one after the other.
class UndoStepStorer {
public:
    UndoStepStorer() = default;
    ~UndoStepStorer(); // finishes the step being written, drops the rest
    UndoStepStorer(const UndoStepStorer&) = delete;
    UndoStepStorer& operator=(const UndoStepStorer&) = delete;

    // Stores `step` into `file` on the thread; a step already asked for is left alone. When the
    // file cannot be written whole (a full disk) the step stays in memory and is not asked again.
    // Waits first while another step is still waiting for the thread.
    void store(UndoStep& step, const QString& file);
    // Waits until every step asked for is written or has failed (tests and benchmarks).
    void waitUntilIdle();

private:
    void run();

    static constexpr std::size_t kMostWaiting = 1;

    struct Job {
        std::shared_ptr<detail::StepState> state;
        QString file;
    };
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace editor
