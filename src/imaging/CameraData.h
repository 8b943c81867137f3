#pragma once
// The camera data of picture files (EXIF, IPTC, XMP and the ICC colour profile), carried from a
// source to the files written from it.

#include "imaging/Codecs.h"

#include <QSize>
#include <QString>

namespace imaging {

struct CameraDataOptions {
    bool removeLocation = false; // leave out every GPS field (EXIF and XMP)
};

enum class CameraDataResult {
    Written,    // the target now carries the source's camera data
    NothingToCarry, // the source has none (or cannot be read as a picture with metadata)
    NotCarried, // the target's format takes none, or writing it failed; the target is unchanged
};

// Writes the camera data of `source` into the picture file `target` (JPEG, TIFF, PNG, WebP),
// saying orientation 1, the target's pixel dimensions, and without the embedded thumbnail,
// which would show the old picture. Never throws.
CameraDataResult carryCameraData(const QString& source, const QString& target,
                                 const CameraDataOptions& options = {});

// The camera data of `source` for a file written by an encoder that stores it itself (HEIC,
// AVIF): the EXIF block as TIFF data, upright, sized `size`, without thumbnail, and the colour
// profile. Empty parts where the source has none. Never throws.
EmbeddedData cameraDataToEmbed(const QString& source, QSize size, const CameraDataOptions& options = {});

// True when the file holds the camera's EXIF data (camera, exposure, dates).
bool hasCameraData(const QString& path);

// The EXIF orientation of a picture file (1 to 8); 1 when it has none or cannot be read.
int exifOrientation(const QString& path);

// Sets the orientation of a picture file that has camera data to 1 and takes out its embedded
// thumbnail; files without camera data stay as they are. Returns false when writing failed.
bool markUpright(const QString& path);

} // namespace imaging
