#include "imaging/Filters.h"
#include "imaging/GaussianCore.h"
#include "imaging/Geometry.h"
#include "imaging/RequirePicture.h"

#include <algorithm>

namespace imaging {

void gaussianBlur(Picture& picture, int radius)
{
    requirePicture(picture, "blur");
    radius = std::clamp(radius, 0, 200);
    const QRect area = picture.workArea();
    if (radius == 0 || area.isEmpty())
        return;
    const Picture smoothed = gaussianSmoothed(picture, area, blurSigmaForRadius(radius));
    combinePicture(picture, area, smoothed, QPoint(0, 0));
}

} // namespace imaging
