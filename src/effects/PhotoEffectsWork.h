#pragma once
// "Fotografische Effekte" without its window: the picture as handed over (never changed), the
// picture being worked on, the effect list and whether "OK" may be pressed.
//
// Every click applies its effect once more to the current result; the list replay starts again
// from the original. The pixel work is fx::applyPhotoEffect. User-interface thread only.

#include "fx/PhotoEffects.h"
#include "imaging/Picture.h"

#include <QString>
#include <QStringList>

namespace effects {

class PhotoEffectsWork {
public:
    // The picture as handed over; the worked picture starts as a copy. "OK" disabled, list empty.
    void loadPicture(const imaging::Picture& picture);
    const imaging::Picture& original() const { return original_; }
    const imaging::Picture& result() const { return result_; }

    const QStringList& entries() const { return entries_; }
    void setEntries(const QStringList& entries) { entries_ = entries; }
    bool okEnabled() const { return okEnabled_; }
    bool listButtonsEnabled() const { return !entries_.isEmpty(); }

    // A click on an effect's button, whose caption reads `caption` now.
    void click(const fx::PhotoEffectEntry& entry, const QString& caption);
    // "Effektliste anwenden": from the original, every entry with a known code in order.
    void replayList();
    // "Zurücksetzen": back to the original, "OK" off, list cleared (not its file).
    void reset();
    // "Effektliste löschen" (the caller empties the file): list cleared, "OK" on.
    void clearList();
    // Delete key on the list.
    void removeEntry(int index);

private:
    imaging::Picture original_;
    imaging::Picture result_;
    QStringList entries_;
    bool okEnabled_ = false;
};

} // namespace effects
