#pragma once
// Turning a picture as its EXIF orientation (1 to 8) says the camera meant it.

#include "imaging/Picture.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace imaging {

// The picture as it is meant to be seen: mirrored and/or turned by a quarter as `orientation`
// says (1 and values outside 2..8 leave it as it is).
Picture uprightPicture(const Picture& picture, int orientation);

// The JPEG turned upright without decoding it (libjpeg-turbo's lossless transform), markers
// kept. Empty when the transform would not be perfect for the picture's size (partial blocks
// at the edges) or the data cannot be transformed; then decode and use uprightPicture().
std::optional<QByteArray> uprightJpegLossless(const QByteArray& jpeg, int orientation);

// The EXIF orientation the decoded picture of the file at `path` still needs: the file's own for
// JPEG, PNG and WebP, whose decoders leave it alone; 1 for the rest (the TIFF reader turns its
// pictures itself, and HEIC/HEIF/AVIF are turned by their container, which wins over EXIF).
int pendingOrientation(const QString& path);

} // namespace imaging
