#pragma once
// A decorative frame around a photo. A frame is a 24-bit picture whose exactly magenta pixels
// (red 255, green 0, blue 255) are holes; the photo is scaled to a chosen width and the frame
// laid on it at a position, and the result is the part of the photo under the frame, frame drawn.

#include "imaging/Picture.h"

#include <QSize>

namespace fx {

inline constexpr int kFrameZoomMaximum = 3000;

// The widths the photo may be scaled to: from the least that still covers the frame to
// kFrameZoomMaximum; `start` is the middle, where a newly chosen frame begins.
struct FrameZoomRange {
    int minimum = 0;
    int maximum = kFrameZoomMaximum;
    int start = 0;
    bool operator==(const FrameZoomRange&) const = default;
};
FrameZoomRange frameZoomRange(QSize photo, QSize frame);

// The photo's size at a zoom: `zoom` wide, zoom * height div width high.
QSize scaledPhotoSize(QSize photo, int zoom);
// The photo scaled to that size.
imaging::Picture scalePhoto(const imaging::Picture& photo, int zoom);

// True for the frame's holes: exactly magenta (the pixel in blue, green, red order).
inline bool isFrameHole(const uchar* bgr)
{
    return bgr[0] == 255 && bgr[1] == 0 && bgr[2] == 255;
}

// Where the frame may lie on the scaled photo: x in 0..maxX, y in 0..maxY (negative when the
// frame is larger than the photo).
struct FramePositionRange {
    int maxX = 0;
    int maxY = 0;
};
FramePositionRange framePositionRange(QSize scaledPhoto, QSize frame);

struct FrameParameters {
    int zoom = 0; // width of the scaled photo
    int x = 0;    // the frame's top-left corner on the scaled photo
    int y = 0;
};

struct FramedPhoto {
    imaging::Picture scaled; // the whole scaled photo, the frame drawn on it when it fits
    imaging::Picture result; // the framed part, the frame's size; null when the frame does not fit
};
// Scales the photo (24 bits), draws every frame pixel that is not a hole over it at (x, y) and
// cuts out the part under the frame. A frame that does not lie wholly inside the scaled photo
// draws nothing and gives no result.
FramedPhoto framePhoto(const imaging::Picture& photo, const imaging::Picture& frame, const FrameParameters& at);

// The frame turned clockwise by a quarter; the sides swap, nothing is interpolated.
imaging::Picture turnedFrame(const imaging::Picture& frame);

} // namespace fx
