/*
 * Builds the small, turned preview for the free-rotation window and reads its angle field.
 */
#include "editor/RotatePreview.h"

#include "imaging/Geometry.h"

#include <algorithm>
#include <cmath>

namespace editor {

imaging::Picture makeRotatePreviewSource(const imaging::Picture& picture, int panelHeight)
{
    if (picture.isNull())
        return {};
    // Example: a panel 300 high and a 4000x3000 picture give height 150 and width round(4000 * 150
    // / 3000) = 200.
    const int height = std::max(1, int(std::nearbyint(panelHeight / 2.0)));
    const int width = std::max(1, int(std::nearbyint(double(picture.width()) * height / picture.height())));
    imaging::Picture small = picture;
    // Pictures of any other depth are converted first, so the preview is always 24 bits.
    if (small.bitsPerPixel() != 24)
        small.convertTo(24);
    imaging::sizePicture(small, width, height, imaging::SizeResample);
    return small;
}

int rotationHundredths(int degrees, bool left) { return left ? degrees * -100 : degrees * 100; }

imaging::Picture turnedPreview(const imaging::Picture& source, int degrees, bool left)
{
    imaging::Picture turned = source;
    if (!turned.isNull() && degrees != 0)
        imaging::rotatePicture(turned, rotationHundredths(degrees, left), true, qRgb(255, 255, 255));
    return turned;
}

std::optional<int> angleFromText(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Out-of-range values are held to the range rather than refused: "-5" gives 0, " 200 " gives
    // 180, and "12a" gives no value.
    return std::clamp(value, 0, kMaxFreeRotationAngle);
}

} // namespace editor
