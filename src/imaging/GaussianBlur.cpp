#include "imaging/Filters.h"
#include "imaging/GaussianCore.h"
#include "imaging/Geometry.h"
#include "imaging/RequirePicture.h"

#include <algorithm>
#include <memory>

namespace imaging {

void gaussianBlur(Picture& picture, int radius)
{
    requirePicture(picture, "blur");
    radius = std::clamp(radius, 0, kBlurRadiusMaximum);
    const QRect area = picture.workArea();
    if (radius == 0 || area.isEmpty())
        return;
    if (area == picture.rect()) {
        gaussianSmoothInPlace(picture, blurSigmaForRadius(radius));
        return;
    }
    combinePicture(picture, area, gaussianSmoothed(picture, area, blurSigmaForRadius(radius)), QPoint(0, 0));
}

RowStreamOperation blurStream(int radius)
{
    radius = std::clamp(radius, 0, kBlurRadiusMaximum);
    if (radius == 0)
        return {};
    auto stream = std::make_shared<std::unique_ptr<GaussianRowStream>>();
    const double sigma = blurSigmaForRadius(radius);
    return {[stream, sigma](const DecodedRows& rows) {
                if (!*stream)
                    *stream = std::make_unique<GaussianRowStream>(sigma, rows.width, rows.height);
                return (*stream)->passColumns(rows.top, rows.bytesPerLine, rows.available);
            },
            [stream](const DecodedRows& rows) {
                // Each row has been read before its smoothed row goes over it.
                const GaussianRowStream::Sink overThePicture{[&](int y) { return rows.top + y * rows.bytesPerLine; },
                                                             {}};
                return (*stream)->passRows(rows.available, overThePicture);
            }};
}

} // namespace imaging
