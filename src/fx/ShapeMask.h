#pragma once
// A picture cut into the shape of a grey mask and set on a plain background of its own size:
// the mask, stretched over the picture, is its opacity (white keeps the picture, black shows
// the background), by the mask intensity of PicInPicObject.h.

#include "imaging/Picture.h"

#include <QRgb>

namespace fx {

// 24 bits, the picture's size.
imaging::Picture maskedOnBackground(const imaging::Picture& picture, const imaging::Picture& mask, QRgb background);

} // namespace fx
