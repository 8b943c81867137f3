#include "imaging/Filters.h"
#include "imaging/GaussianCore.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"

#include <algorithm>

namespace imaging {

namespace {
constexpr double kSharpenSigma = 1.0;
constexpr double kSoftenSigma = 2.0;
} // namespace

void sharpenPicture(Picture& picture, int amount)
{
    requirePicture(picture, "sharpen");
    amount = std::clamp(amount, kSharpenAmountMinimum, kSharpenAmountMaximum);
    const QRect area = picture.workArea();
    if (amount == 0 || area.isEmpty())
        return;
    const Picture blurred = gaussianSmoothed(picture, area, amount > 0 ? kSharpenSigma : kSoftenSigma);
    // out = in + k * (in - blur) with k in 1/1000 steps: amount * 2 when sharpening, amount when
    // softening (negative, so it moves toward the blur).
    const int k = amount > 0 ? amount * 2 : amount;
    const int bpp = picture.bytesPerPixel();
    const int ch = std::min(bpp, 3);
    parallelRows(area.height(), static_cast<long long>(area.width()) * bpp * 2, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* p = picture.scanLine(area.top() + y) + area.left() * bpp;
            const uchar* b = blurred.scanLine(y);
            for (int x = 0; x < area.width(); ++x, p += bpp, b += bpp)
                for (int c = 0; c < ch; ++c) {
                    const int detail = (p[c] - b[c]) * k;
                    // Rounds to nearest, halves away from zero, so the result is symmetric.
                    const int change = detail >= 0 ? (detail + 500) / 1000 : -((-detail + 500) / 1000);
                    p[c] = static_cast<uchar>(std::clamp(p[c] + change, 0, 255));
                }
        }
    });
}

} // namespace imaging
