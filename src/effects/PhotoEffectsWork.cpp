/*
 * Tracks one photo-effects session. It keeps a 24-bit original and a result that each click
 * changes further. Each click also adds an entry to the list, and replay rebuilds the result from
 * the original using the codes in that list.
 */
#include "effects/PhotoEffectsWork.h"

#include "effects/PhotoEffectList.h"

namespace effects {

void PhotoEffectsWork::loadPicture(const imaging::Picture& picture)
{
    original_ = picture;
    original_.convertTo(24);
    result_ = original_;
    entries_.clear();
    okEnabled_ = false;
}

void PhotoEffectsWork::click(const fx::PhotoEffectEntry& entry, const QString& caption)
{
    fx::applyPhotoEffect(result_, entry.effect);
    okEnabled_ = true;
    // The entry keeps the caption as it reads now next to the code; replay uses only the code.
    entries_ << effectListEntry(caption, QLatin1String(entry.code));
}

void PhotoEffectsWork::replayList()
{
    result_ = original_;
    fx::applyPhotoEffects(result_, effectsOfList(entries_));
    okEnabled_ = true;
}

void PhotoEffectsWork::reset()
{
    result_ = original_;
    okEnabled_ = false;
    entries_.clear();
}

void PhotoEffectsWork::clearList()
{
    entries_.clear();
    okEnabled_ = true;
}

void PhotoEffectsWork::removeEntry(int index)
{
    // Out-of-range indexes are ignored; the result and the "OK" state are never touched here.
    if (index >= 0 && index < entries_.size())
        entries_.removeAt(index);
}

} // namespace effects
