#include "imaging/Filters.h"
#include "imaging/GaussianCore.h"
#include "imaging/ParallelRows.h"
#include "imaging/RequirePicture.h"
#include "imaging/WideVectors.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace imaging {

namespace {
constexpr double kSharpenSigma = 1.0;
constexpr double kSoftenSigma = 2.0;

double sigmaFor(int amount) { return amount > 0 ? kSharpenSigma : kSoftenSigma; }

// out = in + k * (in - blur) with k in 1/1000 steps: amount * 2 when sharpening, amount when
// softening (negative, so it moves toward the blur).
int detailFactorFor(int amount) { return amount > 0 ? amount * 2 : amount; }

// A value moved away from its blurred value; rounds to nearest, halves away from zero, so the
// result is symmetric. Written without branches, so that loops of it run as vector code.
inline uchar sharpened(int value, int blurred, int k)
{
    const int detail = (value - blurred) * k;
    const int size = static_cast<int>((static_cast<unsigned>(detail < 0 ? -detail : detail) + 500u) / 1000u);
    const int changed = value + (detail < 0 ? -size : size);
    return static_cast<uchar>(changed < 0 ? 0 : changed > 255 ? 255 : changed);
}

KORVANI_WIDE_VECTORS void sharpenValues(uchar* __restrict values, const uchar* __restrict blurred, int count, int k)
{
    for (int i = 0; i < count; ++i)
        values[i] = sharpened(values[i], blurred[i], k);
}

} // namespace

void sharpenPicture(Picture& picture, int amount)
{
    requirePicture(picture, "sharpen");
    amount = std::clamp(amount, kSharpenAmountMinimum, kSharpenAmountMaximum);
    const QRect area = picture.workArea();
    if (amount == 0 || area.isEmpty())
        return;
    const Picture blurred = gaussianSmoothed(picture, area, sigmaFor(amount));
    const int k = detailFactorFor(amount);
    const int bpp = picture.bytesPerPixel();
    const int ch = std::min(bpp, 3);
    parallelRows(area.height(), static_cast<long long>(area.width()) * bpp * 2, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* p = picture.scanLine(area.top() + y) + area.left() * bpp;
            const uchar* b = blurred.scanLine(y);
            if (ch == bpp) {
                sharpenValues(p, b, area.width() * bpp, k);
                continue;
            }
            for (int x = 0; x < area.width(); ++x, p += bpp, b += bpp)
                for (int c = 0; c < ch; ++c)
                    p[c] = sharpened(p[c], b[c], k);
        }
    });
}

RowStreamOperation sharpenStream(int amount)
{
    amount = std::clamp(amount, kSharpenAmountMinimum, kSharpenAmountMaximum);
    if (amount == 0)
        return {};
    auto blurredRow = std::make_shared<std::vector<uchar>>();
    return gaussianRowStages(sigmaFor(amount), [blurredRow, k = detailFactorFor(amount)](const DecodedRows& rows) {
        blurredRow->resize(static_cast<size_t>(rows.width) * 3);
        uchar* const blurred = blurredRow->data();
        // A row is still the picture's own when its smoothed form is done.
        return GaussianRowStream::Sink{[blurred](int) { return blurred; }, [rows, blurred, k](int y) {
                                           sharpenValues(rows.top + y * rows.bytesPerLine, blurred, rows.width * 3, k);
                                       }};
    });
}

} // namespace imaging
