#include "imaging/Filters.h"
#include "imaging/GaussianCore.h"
#include "imaging/Geometry.h"
#include "imaging/RequirePicture.h"

#include <algorithm>

namespace imaging {

void gaussianBlur(Picture& picture, int radius)
{
    requirePicture(picture, "blur");
    radius = std::clamp(radius, 0, kBlurRadiusMaximum);
    const QRect area = picture.workArea();
    if (radius == 0 || area.isEmpty())
        return;
    Picture smoothed = gaussianSmoothed(picture, area, blurSigmaForRadius(radius));
    if (area == picture.rect()) {
        // The whole picture: take the new pixels as they are instead of copying them over.
        const QRect region = picture.region();
        picture = std::move(smoothed);
        if (!region.isNull())
            picture.setRegionRect(region);
        return;
    }
    combinePicture(picture, area, smoothed, QPoint(0, 0));
}

} // namespace imaging
