#pragma once
// The user's own clip-art: a PNG with transparency turned into a clip-art set (picture over
// white, thumbnail, mask from the alpha channel) in a temporary folder, and the files in the
// user data folder that remember the last folder and whether the PNG notice is still shown.

#include "composition/ClipartGallery.h"

#include <QString>

namespace composition {

inline constexpr int kClipartThumbnailWidth = 78;
inline constexpr int kOwnClipartJpegQuality = 99;

// The set "stem.jpg", "stem-thumb.jpg", "stem-mask.jpg" in `folder` (made if missing) from the
// PNG: the picture drawn over white, the thumbnail 78 pixels wide, the alpha channel as grey
// levels (a PNG without transparency gives a white mask). Throws imaging::ImagingError or
// std::runtime_error when a file cannot be read or written.
ClipartEntry importOwnClipart(const QString& png, const QString& folder, const QString& stem);

// The stem of a new import: the milliseconds since midnight.
QString ownClipartStem();

// "OwnClipartsPath.ini": its first line, or empty.
QString readOwnClipartsFolder(const QString& userDataFolder);
bool writeOwnClipartsFolder(const QString& userDataFolder, const QString& folder);

// "NoOwnClipartsInfoForm.ini": present once the user asked not to see the PNG notice again.
bool ownClipartsNoticeWanted(const QString& userDataFolder);
bool stopOwnClipartsNotice(const QString& userDataFolder);

} // namespace composition
