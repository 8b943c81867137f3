#pragma once
// Writing the working picture to its working file, and the sentences the user reads when that
// or the change before it fails.
//
// The writer is a seam: the session writes every working file through one, and tests put in
// one that fails with a chosen system error (std::system_error) where a full disk or a
// read-only folder cannot be arranged.

#include "imaging/Picture.h"

#include <QString>
#include <exception>
#include <functional>

namespace editor {

// Writes `picture` to the working file `path`: as a 32-bit BMP (`bmp32`), as a 24-bit BMP when
// the file's marker names a lossless source, else as JPEG quality factor 4. Throws on failure
// (nothing half-written is left at `path`).
void writeWorkingFile(const imaging::Picture& picture, const QString& path, bool bmp32);

using WorkingFileWriter = std::function<void(const imaging::Picture& picture, const QString& path, bool bmp32)>;
WorkingFileWriter defaultWorkingFileWriter();

// The system's reason in a failed write: "die Festplatte ist voll" for a full disk, otherwise
// the system's own text (from a std::system_error, or the bracketed part of the imaging
// component's message).
QString writeFailureReason(const std::exception& error);
// Why an operation on the picture failed ("nicht genug Arbeitsspeicher" for a failed
// allocation, otherwise the component's message without its final full stop).
QString operationFailureReason(const std::exception& error);

// "Die Änderung konnte nicht in den Ordner … geschrieben werden (…); …": the change stays in
// memory only.
QString unwrittenChangeMessage(const QString& workingFile, const QString& reason);
QString turnFailedMessage(const QString& reason);
QString resizeFailedMessage(const QString& reason);

} // namespace editor
