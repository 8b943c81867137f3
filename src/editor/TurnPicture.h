#pragma once
// The editor's turning operations on a picture, by kind:
//   1 right by 90 degrees, 2 left by 90 degrees (270 clockwise), 3 by 180 degrees,
//   4 flip top to bottom ("vertikal wenden"), 5 mirror left to right ("horizontal wenden"),
//   0 free rotation by `angle` whole degrees clockwise, anticlockwise when `rotateLeft`.
// Rotations grow the canvas to hold the whole turned picture and fill uncovered corners white.

#include "imaging/Picture.h"

namespace editor {

enum TurnKind : int {
    TurnFree = 0,
    TurnRight = 1,
    TurnLeft = 2,
    Turn180 = 3,
    TurnFlipVertical = 4,
    TurnMirrorHorizontal = 5,
};

// The rotation in hundredths of a degree for kinds 0..3 (0 for flips).
int turnHundredths(int kind, int angle, bool rotateLeft);
// Throws std::invalid_argument for a kind outside 0..5, imaging::ImagingError on failure
// (the picture is then unchanged).
void turnPicture(imaging::Picture& picture, int kind, int angle = 0, bool rotateLeft = false);

} // namespace editor
