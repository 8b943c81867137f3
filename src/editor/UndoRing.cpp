#include "editor/UndoRing.h"

#include <set>

namespace editor {

bool UndoRing::push(const imaging::Picture& picture)
{
    if (suppressed_)
        return false;
    count_ = std::min(count_ + 1, kSlots);
    slot_ = slot_ + 1 > kSlots ? 1 : slot_ + 1;
    slots_[slot_] = picture;
    return true;
}

std::optional<imaging::Picture> UndoRing::undo()
{
    if (count_ <= 0)
        return std::nullopt;
    --count_;
    if (slot_ <= 0)
        slot_ = kSlots;
    std::optional<imaging::Picture> restored;
    if (!slots_[slot_].isNull())
        restored = slots_[slot_];
    --slot_;
    return restored;
}

void UndoRing::reset()
{
    slot_ = 0;
    count_ = 0;
    // Free the copies: a reset ring must not keep 25 old pictures alive.
    for (imaging::Picture& picture : slots_)
        picture = imaging::Picture();
}

qint64 UndoRing::memoryBytes() const
{
    std::set<qint64> seen;
    qint64 bytes = 0;
    for (const imaging::Picture& picture : slots_) {
        if (picture.isNull())
            continue;
        if (seen.insert(picture.image().cacheKey()).second)
            bytes += picture.image().sizeInBytes();
    }
    return bytes;
}

} // namespace editor
