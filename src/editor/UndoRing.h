#pragma once
// The undo ring: 25 slots of picture copies, filled in turn and taken back in reverse order,
// and the steps that were undone, for redo.
//
//   push: count := min(count + 1, 25); slot := slot + 1, after 25 comes 1; store into slot.
//         A new change clears the steps that could be redone.
//   undo: count := count - 1; slot <= 0 -> 25; restore slot; slot := slot - 1. The picture
//         it replaces becomes the next step to redo.
//   redo: the picture it replaces is recorded as by push (without clearing the redo steps).
// A step holds an imaging::Picture, which shares its pixels with the picture it was copied from
// until one of them is written. With a store folder set, only the steps next to the working
// picture stay in memory (one each way); older ones are compressed into files there, on a
// thread of the ring's own, with at most two on their way at a time: with the working picture,
// at most four pictures' worth. When a file cannot be written (a full disk) the step stays in
// memory, so no step is lost.

#include "editor/UndoStep.h"
#include "imaging/Picture.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace editor {

class UndoRing {
public:
    static constexpr int kSlots = 25;
    static constexpr int kUndoStepsInMemory = 1;
    static constexpr int kRedoStepsInMemory = 1;

    // Where older steps are stored; empty (the default) keeps every step in memory.
    void setStoreFolder(const QString& folder);

    // Records `picture` unless suppressed. Returns false when suppressed.
    bool push(const imaging::Picture& picture);
    // Takes the newest step back: the picture to restore, or nothing when the slot is empty or
    // its file cannot be read (count and slot move all the same, as a failed restore does).
    // A restored step makes `current` (unless null) the next step to redo.
    std::optional<imaging::Picture> undo(const imaging::Picture& current = {});
    // Takes the last undone step again: the picture to restore, recording `current` as a step
    // to undo; nothing when there is nothing to redo or its file cannot be read.
    std::optional<imaging::Picture> redo(const imaging::Picture& current);
    // Forgets every step, both ways.
    void reset();

    bool canUndo() const { return count_ > 0; }
    bool canRedo() const { return !redo_.empty(); }
    int count() const { return count_; }
    int redoCount() const { return int(redo_.size()); }
    int slot() const { return slot_; }

    // While set, push() records nothing: composite operations make one step of several changes.
    bool suppressed() const { return suppressed_; }
    void setSuppressed(bool on) { suppressed_ = on; }

    // Bytes of pixel memory the steps hold, each shared buffer counted once.
    qint64 memoryBytes() const;
    // Steps kept in files now.
    int storedSteps() const;
    // Waits until the steps on their way into files are there (tests and benchmarks).
    void waitUntilStored() { storer_.waitUntilIdle(); }

private:
    void record(const imaging::Picture& picture);
    // Moves the steps away from the working picture into files, as far as they can be written.
    void keepWithinMemory();
    void storeStep(UndoStep& step);

    UndoStepStorer storer_;
    std::array<UndoStep, kSlots + 1> slots_; // 1..25 used
    std::vector<UndoStep> redo_;             // the next step to redo last
    int slot_ = 0;
    int count_ = 0;
    bool suppressed_ = false;
    QString storeFolder_;
    quint64 nextFileNumber_ = 0;
};

} // namespace editor
