#pragma once
// Objects laid over a picture as free layers (photos, clip-art, symbols, text): each is a colour
// picture and a grey mask whose intensity is the object's opacity. Before it becomes a layer an
// object is put on a square canvas whose side is its diagonal, so that turning it never cuts
// its corners.
//
// Layers are 32-bit QImages (ARGB32, not premultiplied). Plain functions, no shared state.

#include "imaging/Picture.h"

#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QSize>

namespace fx {

// Photos larger than this on either side are loaded with this longer side.
inline constexpr int kObjectPhotoLimit = 1800;
inline constexpr int kObjectTransparencyMinimum = 0;
inline constexpr int kObjectTransparencyMaximum = 255;

// Grey level of a mask pixel: (61 R + 174 G + 21 B) >> 8.
inline int maskIntensity(QRgb rgb)
{
    return (61 * qRed(rgb) + 174 * qGreen(rgb) + 21 * qBlue(rgb)) >> 8;
}

// round(sqrt(w² + h²)).
int objectCanvasSide(QSize picture);

// The size a photo is loaded at: unchanged up to the limit, else the longer side becomes the
// limit and the other round(limit * shorter / longer).
QSize objectPhotoSize(QSize picture);

// The object on its canvas: the colour picture centred at ((D - w) div 2, (D - h) div 2), its
// alpha the intensity of the mask stretched over the same rectangle (no mask: fully opaque);
// everything outside the rectangle transparent.
QImage objectCanvas(const imaging::Picture& colour, const imaging::Picture* mask);

// Where a new object goes on a base picture: the square from (10, 10) to (s/2, s/2), s its
// smaller side.
QRectF newObjectPlace(QSize base);

// The reference turned by `degrees` clockwise about its centre, on a canvas of the same size;
// 0 (and whole turns) give the reference itself.
QImage turnedObject(const QImage& reference, double degrees);

// A corner or edge handle of the selected object.
enum class ObjectHandle { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// Resizing with Ctrl held: the frame stays square about its centre, half its side the distance
// from the centre to the dragged point (horizontal for the left and right edges, vertical for
// the others), at least 2.
QRectF squareAboutCentre(const QRectF& frame, ObjectHandle handle, QPointF dragged);

} // namespace fx

namespace fx {

// A photo or picture file as an object, turned upright as its EXIF orientation says: a file named ".jpg"/".jpeg" (any case) is loaded at
// objectPhotoSize() and passes once through JPEG at quality factor 4, as the window's
// "picinpic.jpg" round trip does; any other file is loaded as it is. 24 bits. Throws
// imaging::ImagingError.
imaging::Picture loadObjectPicture(const QString& path);

} // namespace fx
