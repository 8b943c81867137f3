#pragma once
// ICC colour profiles embedded in picture files, and showing such pictures in sRGB.
//
// A picture keeps the pixels of its file (a Display P3 photo stays in P3 numbers, so saving it
// with its profile loses nothing); only what is put on the screen (the view, thumbnails,
// previews) is converted to sRGB with lcms2. Profiles that are not RGB (a CMYK JPEG's, whose
// pixels the loader has already made RGB) or that lcms2 cannot use leave the colours as they
// are. Transforms are built once per profile and kept (a few at a time); every function may be
// called from several threads at once.

#include "imaging/Picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace imaging {

// The ICC profile embedded in a JPEG (APP2 chunks), PNG (iCCP), TIFF (tag 34675), WebP (ICCP),
// HEIC/HEIF or AVIF file; empty when it has none or cannot be read (never throws).
QByteArray readIccProfile(const QString& path);
QByteArray iccProfileFromData(const QByteArray& data);

// True when lcms2 takes the profile as an RGB profile whose colours can be shown in sRGB.
bool isUsableRgbProfile(const QByteArray& iccProfile);

// True when showing pictures with this profile changes their colours: a usable RGB profile
// that is not sRGB itself.
bool needsSrgbConversion(const QByteArray& iccProfile);

// The picture for the screen (RGB32, or ARGB32 with alpha, as Picture::toDisplayImage) with its
// colours turned from `iccProfile` into sRGB; the plain display image without a usable profile.
QImage toSrgbDisplayImage(const Picture& picture, const QByteArray& iccProfile);
// Turns a display image's colours from `iccProfile` into sRGB in place, alpha kept; used on the
// part of a picture a view paints, or on a reduced copy, so a large picture is not converted
// whole. Images of other formats come back as RGB32 or ARGB32; an unusable profile changes
// nothing.
void convertDisplayImageToSrgb(QImage& image, const QByteArray& iccProfile);
// Turns a 24- or 32-bit picture's colours from `iccProfile` into sRGB in place (thumbnails and
// previews that are written as files). False, and the picture unchanged, without a usable
// profile or for 8-bit pictures.
bool convertToSrgb(Picture& picture, const QByteArray& iccProfile);

} // namespace imaging
