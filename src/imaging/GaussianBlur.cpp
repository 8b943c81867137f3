/*
 * Blurs a picture's work area with a Gaussian whose sigma is half the clamped radius. The whole
 * picture is smoothed in place; a smaller area is smoothed into a new picture and combined back. A
 * streamed form does the same to rows as they are decoded.
 */
#include "imaging/Filters.h"
#include "imaging/GaussianCore.h"
#include "imaging/Geometry.h"
#include "imaging/RequirePicture.h"

#include <algorithm>

namespace imaging {

void gaussianBlur(Picture& picture, int radius)
{
    requirePicture(picture, "blur");
    // A radius outside 0..200 is clamped, so 250 blurs as 200.
    radius = std::clamp(radius, 0, kBlurRadiusMaximum);
    const QRect area = picture.workArea();
    if (radius == 0 || area.isEmpty())
        return;
    // Smoothing the whole picture in place avoids a second picture.
    if (area == picture.rect()) {
        gaussianSmoothInPlace(picture, blurSigmaForRadius(radius));
        return;
    }
    combinePicture(picture, area, gaussianSmoothed(picture, area, blurSigmaForRadius(radius)), QPoint(0, 0));
}

RowStreamOperation blurStream(int radius)
{
    radius = std::clamp(radius, 0, kBlurRadiusMaximum);
    // Radius 0 gives a default-constructed operation.
    if (radius == 0)
        return {};
    // The sink writes each smoothed row over decoded row y of the same buffer.
    return gaussianRowStages(blurSigmaForRadius(radius), [](const DecodedRows& rows) {
        // Each row has been read before its smoothed row goes over it.
        return GaussianRowStream::Sink{[rows](int y) { return rows.top + y * rows.bytesPerLine; }, {}};
    });
}

} // namespace imaging
