#pragma once
// Reading and writing the small text files the program keeps its settings in.
// Files are UTF-8 with CR LF line ends; reading also accepts LF, a UTF-8 byte-order mark and,
// for files written by other tools, single-byte Latin-1 text (taken when the bytes are not UTF-8).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace app {

// Settings files are tiny; anything larger than this is not read (treated as unreadable).
inline constexpr qint64 kMaxSettingsFileBytes = 16 * 1024 * 1024;

// Decodes file bytes to text (see above).
QString decodeSettingsText(const QByteArray& bytes);
// Splits text into lines at LF, dropping a CR before it; a final line end adds no empty line.
QStringList splitSettingsLines(const QString& text);
// Joins lines with CR LF after every line, encoded as UTF-8.
QByteArray joinSettingsLines(const QStringList& lines);

enum class ReadStatus { Ok, Missing, Unreadable };
// Reads a settings file's bytes; `bytes` is left empty unless the status is Ok.
ReadStatus readSettingsFile(const QString& path, QByteArray* bytes, QString* error = nullptr);

// Writes `bytes` to a temporary file in the target folder and renames it over `path`, creating
// the folder when missing; a failure leaves any old file intact and fills `error`.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace app
