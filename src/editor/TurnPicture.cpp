/*
 * Maps the editor's turn kinds onto the imaging library. Kinds 0 to 3 become one rotation, whose
 * angle in hundredths of a degree comes from turnHundredths. Kinds 4 and 5 become a flip or a
 * mirror.
 */
#include "editor/TurnPicture.h"

#include "imaging/Geometry.h"

#include <stdexcept>

namespace editor {

int turnHundredths(int kind, int angle, bool rotateLeft)
{
    switch (kind) {
    case TurnFree: {
        // Whole turns change nothing; taking them off keeps the hundredths inside an int.
        const int degrees = angle % 360;
        // Example: an angle of 450 with rotateLeft gives 450 % 360 = 90, so -9000, which is 90
        // degrees anticlockwise.
        return rotateLeft ? degrees * -100 : degrees * 100;
    }
    case TurnRight: return 9000;
    case TurnLeft: return 27000;
    case Turn180: return 18000;
    default: return 0;
    }
}

void turnPicture(imaging::Picture& picture, int kind, int angle, bool rotateLeft)
{
    constexpr QRgb kWhite = qRgb(255, 255, 255);
    switch (kind) {
    case TurnFree:
    case TurnRight:
    case TurnLeft:
    case Turn180:
        imaging::rotatePicture(picture, turnHundredths(kind, angle, rotateLeft), true, kWhite);
        return;
    case TurnFlipVertical: imaging::flipPicture(picture); return;
    case TurnMirrorHorizontal: imaging::reversePicture(picture); return;
    // A kind outside 0..5 throws before any imaging call, so the picture is untouched.
    default: throw std::invalid_argument("turn kind must be 0 to 5, not " + std::to_string(kind));
    }
}

} // namespace editor
