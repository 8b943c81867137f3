#pragma once
// Marker files (their existence is the value) and one-value or few-line files (histories,
// start folders). Written with CR LF line ends through a temporary file; read with LF accepted.

#include <QString>
#include <QStringList>

namespace app {

bool markerExists(const QString& path);
// Creates the marker as an empty file (the folder too when missing).
bool createMarker(const QString& path, QString* error = nullptr);
// Removes the marker; true when it is gone afterwards (also when it never existed).
bool removeMarker(const QString& path);

// The first line of the file, empty when the file is missing or unreadable.
QString readFirstLine(const QString& path);
// Writes `value` as the file's only line.
bool writeOneLine(const QString& path, const QString& value, QString* error = nullptr);

// Up to `maxLines` lines of the file (all when negative); empty when missing or unreadable.
QStringList readLines(const QString& path, int maxLines = -1);
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace app
