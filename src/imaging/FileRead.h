#pragma once
// Reading picture files without hanging or running away: only regular files are read (a pipe
// or a device named ".jpg" would block or never end), and never more than a limit.

#include <QByteArray>
#include <QString>

namespace imaging {

// The largest file a picture the program accepts can fill: the largest picture
// (kDefaultMaxPicturePixels) at 4 bytes a pixel, uncompressed, with room for camera data.
inline constexpr qint64 kMaxPictureFileBytes = 400'000'000LL * 4 + 64 * 1024 * 1024;

// The first `limit` bytes (fewer when the file is shorter). Throws ImagingError with a short
// reason ("the file does not exist", "it is not a regular file", ...).
QByteArray readFileStart(const QString& path, qint64 limit);
// The whole file; throws ImagingError when it is larger than `limit` or empty.
QByteArray readWholeFile(const QString& path, qint64 limit = kMaxPictureFileBytes);

} // namespace imaging
