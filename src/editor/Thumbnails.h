#pragma once
// The 100-pixel thumbnails of the file list.

#include <QByteArray>
#include <QSize>
#include <QString>

namespace editor {

inline constexpr int kThumbnailSize = 100;
// JPEG quality of thumbnails made from JPEG working files.
inline constexpr int kThumbnailJpegQuality = 85;

// The DCT scale a JPEG working file of `bytes` is decoded at: 8 from 300 KiB, 4 from 150 KiB,
// 2 from 80 KiB, else 1.
int thumbnailDenominatorForSize(qint64 bytes);
// The thumbnail size of a picture: longer side 100, the other rounded in proportion (at least 1).
QSize thumbnailSizeFor(int width, int height, int longerSide = kThumbnailSize);

// Makes the thumbnail of `workingFile` at `thumbnailPath`. JPEG working files (".jpg"/".jpeg",
// not starting with "BM") are decoded at the scale above, resampled and saved with JPEG quality
// 85; other files are loaded whole, resampled and saved with quality factor 4.
// When the thumbnail exists and `force` is off nothing is done. Throws on failure.
// With the picture's ICC profile the thumbnail's colours are turned into sRGB (it is only shown).
void makeThumbnail(const QString& workingFile, const QString& thumbnailPath, bool force,
                   const QByteArray& iccProfile = {});

} // namespace editor
