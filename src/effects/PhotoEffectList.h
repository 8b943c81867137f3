#pragma once
// The effect list of "Fotografische Effekte": one line per click, the button's caption as it
// read then, 82 spaces, "|" and the effect's code. The padding pushes the code out of the
// list's visible width; reading an entry back takes only the code (the second "|" field,
// trimmed), so lists recorded in another language replay the same effects.
//
// The file "effectlist.ini" in UserDataFolder holds the lines as plain text (no sections
// despite its name), written with CR LF; reading accepts LF.

#include "fx/PhotoEffects.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace effects {

inline constexpr int kEffectListPadding = 82;

QString effectListFileName(); // "effectlist.ini"

// caption + 82 spaces + "|" + code
QString effectListEntry(const QString& caption, const QString& code);
// The code of an entry: its second "|" field, trimmed; empty when there is none.
QString effectListCode(const QString& entry);
// The effects of the entries whose code is known, in order (unknown codes are left out).
fx::PhotoEffectList effectsOfList(const QStringList& entries);

// The file's lines (empty lines left out); a missing or unreadable file gives an empty list.
QStringList readEffectList(const QString& path);
// Replaces the file; false with `reason` set when it could not be written.
bool writeEffectList(const QString& path, const QStringList& entries, QString* reason);

} // namespace effects
