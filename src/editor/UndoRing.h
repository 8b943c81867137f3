#pragma once
// The undo ring: 25 slots of picture copies, filled in turn and taken back in reverse order.
//
//   push: count := min(count + 1, 25); slot := slot + 1, after 25 comes 1; store into slot.
//   undo: count := count - 1; slot <= 0 -> 25; restore slot; slot := slot - 1.
// A slot holds an imaging::Picture, which shares its pixels with the picture it was copied from
// until one of them is written; so a slot costs one picture only once the working picture has
// changed. Nothing is written to disk.

#include "imaging/Picture.h"

#include <array>
#include <optional>

namespace editor {

class UndoRing {
public:
    static constexpr int kSlots = 25;

    // Records `picture` unless suppressed. Returns false when suppressed.
    bool push(const imaging::Picture& picture);
    // Takes the newest step back: the picture to restore, or nothing when the slot is empty
    // (count and slot move all the same, as a failed restore does).
    std::optional<imaging::Picture> undo();
    void reset();

    bool canUndo() const { return count_ > 0; }
    int count() const { return count_; }
    int slot() const { return slot_; }

    // While set, push() records nothing: composite operations make one step of several changes.
    bool suppressed() const { return suppressed_; }
    void setSuppressed(bool on) { suppressed_ = on; }

    // Bytes of pixel memory the slots hold, each shared buffer counted once.
    qint64 memoryBytes() const;

private:
    std::array<imaging::Picture, kSlots + 1> slots_; // 1..25 used
    int slot_ = 0;
    int count_ = 0;
    bool suppressed_ = false;
};

} // namespace editor
