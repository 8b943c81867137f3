#pragma once
// The settings of the picture-in-picture text objects: "text_picinpic.ini" in the user data
// folder, section "Text", colours as RRGGBB.

#include "fx/PicInPicText.h"

#include <QString>

namespace composition {

inline constexpr int kPicInPicShadowFallback = 4; // what an unreadable shadow distance becomes

// The font, colours and shadow distance (the text itself is not kept); defaults where the file
// or a value is missing, the distance kept within its range.
fx::TextObjectParameters readPicInPicTextSettings(const QString& userDataFolder);
bool writePicInPicTextSettings(const QString& userDataFolder, const fx::TextObjectParameters& settings);

} // namespace composition
