/*
 * Keeps the ring's position in slot_ and count_, and the steps that can be redone in redo_. After
 * each recorded or undone step, it hands the steps farther from the working picture to the storer
 * thread, which compresses them into files. push clears redo_ and then calls record. undo moves
 * the current picture onto redo_. redo records the current picture through record without clearing
 * redo_, so undo and redo can alternate.
 */
#include "editor/UndoRing.h"

#include <QDir>
#include <set>

namespace editor {

void UndoRing::setStoreFolder(const QString& folder)
{
    // The trailing slash lets storeStep build file paths by plain concatenation. An empty folder
    // stays empty, and that turns storing off.
    storeFolder_ = folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

bool UndoRing::push(const imaging::Picture& picture)
{
    if (suppressed_)
        return false;
    redo_.clear();
    record(picture);
    return true;
}

void UndoRing::record(const imaging::Picture& picture)
{
    count_ = std::min(count_ + 1, kSlots);
    // Example: slot 25 wraps to 1, and count stops at 25, so the 26th push overwrites slot 1,
    // which holds the oldest step.
    slot_ = slot_ + 1 > kSlots ? 1 : slot_ + 1;
    slots_[slot_] = UndoStep(picture);
    keepWithinMemory();
}

std::optional<imaging::Picture> UndoRing::undo(const imaging::Picture& current)
{
    if (count_ <= 0)
        return std::nullopt;
    --count_;
    // slot_ is 0 only after an undo from slot 1, so the next undo wraps to 25, the slot before it
    // in the ring.
    if (slot_ <= 0)
        slot_ = kSlots;
    std::optional<imaging::Picture> restored;
    imaging::Picture taken = slots_[slot_].picture();
    // The slot is emptied whether or not its picture could be read back, which frees its memory
    // and removes its file.
    slots_[slot_] = UndoStep();
    if (!taken.isNull()) {
        restored = std::move(taken);
        if (!current.isNull()) {
            redo_.emplace_back(current);
            keepWithinMemory();
        }
    }
    --slot_;
    return restored;
}

std::optional<imaging::Picture> UndoRing::redo(const imaging::Picture& current)
{
    if (redo_.empty())
        return std::nullopt;
    imaging::Picture taken = redo_.back().picture();
    redo_.pop_back();
    if (taken.isNull())
        return std::nullopt;
    record(current);
    return taken;
}

void UndoRing::reset()
{
    slot_ = 0;
    count_ = 0;
    // Free the copies and their files: a reset ring must not keep 25 old pictures alive.
    for (UndoStep& step : slots_)
        step = UndoStep();
    redo_.clear();
}

void UndoRing::keepWithinMemory()
{
    if (storeFolder_.isEmpty())
        return;
    int s = slot_;
    // Walks backwards from the newest slot. The first kUndoStepsInMemory steps stay in memory, and
    // the older ones among count_ are stored.
    for (int i = 0; i < count_; ++i) {
        if (i >= kUndoStepsInMemory)
            storeStep(slots_[s]);
        s = s - 1 < 1 ? kSlots : s - 1;
    }
    // The last entry of redo_ is the next step to redo, so every entry except the last
    // kRedoStepsInMemory is stored.
    for (int i = 0; i + kRedoStepsInMemory < int(redo_.size()); ++i)
        storeStep(redo_[std::size_t(i)]);
}

void UndoRing::storeStep(UndoStep& step)
{
    // mkpath creates the folder on first use. If that fails, the step simply stays in memory.
    if (step.isEmpty() || step.storeRequested() || !QDir().mkpath(storeFolder_))
        return;
    storer_.store(step, storeFolder_ + QStringLiteral("step-%1.zst").arg(++nextFileNumber_));
}

qint64 UndoRing::memoryBytes() const
{
    // Steps copied from the same picture share a pixel buffer with one cache key, and the set
    // counts that buffer once.
    std::set<qint64> seen;
    qint64 bytes = 0;
    auto count = [&](const UndoStep& step) {
        qint64 key = 0;
        const qint64 held = step.memoryBytes(&key);
        if (held > 0 && seen.insert(key).second)
            bytes += held;
    };
    for (const UndoStep& step : slots_)
        count(step);
    for (const UndoStep& step : redo_)
        count(step);
    return bytes;
}

int UndoRing::storedSteps() const
{
    int stored = 0;
    for (const UndoStep& step : slots_)
        stored += !step.isEmpty() && !step.inMemory();
    for (const UndoStep& step : redo_)
        stored += !step.isEmpty() && !step.inMemory();
    return stored;
}

} // namespace editor
