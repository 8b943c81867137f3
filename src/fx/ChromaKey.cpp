#include "fx/ChromaKey.h"

#include "fx/AlphaFeather.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fx {
namespace {

struct Chroma {
    double cb, cr;
};

Chroma chromaOf(int r, int g, int b)
{
    return {(-0.168736 * r - 0.331264 * g + 0.5 * b) / 255.0 + 0.5,
            (0.5 * r - 0.418688 * g - 0.081312 * b) / 255.0 + 0.5};
}

double distance(const Chroma& a, const Chroma& b)
{
    const double dcb = a.cb - b.cb, dcr = a.cr - b.cr;
    return std::sqrt((dcb * dcb + dcr * dcr) / 2);
}

int saturationOf(int r, int g, int b)
{
    const auto scaled = [](int c) { return int(std::nearbyint(c / 255.0 * 99)); };
    const int hi = std::max({scaled(r), scaled(g), scaled(b)});
    const int lo = std::min({scaled(r), scaled(g), scaled(b)});
    return hi == 0 ? 0 : (hi - lo) * 99 / hi;
}

} // namespace

double chromaDistance(QRgb a, QRgb b)
{
    return distance(chromaOf(qRed(a), qGreen(a), qBlue(a)), chromaOf(qRed(b), qGreen(b), qBlue(b)));
}

int keySaturation(QRgb colour)
{
    return saturationOf(qRed(colour), qGreen(colour), qBlue(colour));
}

void applyChromaKey(imaging::Picture& picture, const ChromaKeyParameters& parameters)
{
    if (picture.isNull())
        return;
    if (picture.bitsPerPixel() != 32)
        throw imaging::ImagingError("the chroma key needs a 32-bit picture");
    const Chroma key = chromaOf(qRed(parameters.key), qGreen(parameters.key), qBlue(parameters.key));
    const double reach =
        std::clamp(parameters.tolerance, ChromaKeyParameters::kMinTolerance, ChromaKeyParameters::kMaxTolerance)
        / 1000.0 / 3.0;
    const bool whiteKey = (parameters.key & 0xFFFFFFu) == 0xFFFFFFu;
    const int limit = whiteKey ? 0 : parameters.saturation;
    const int width = picture.width(), height = picture.height();
    std::vector<uchar> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        uchar* p = picture.scanLine(y);
        uchar* a = alpha.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, p += 4) {
            const int b = p[0], g = p[1], r = p[2];
            if (distance(chromaOf(r, g, b), key) <= reach && saturationOf(r, g, b) >= limit)
                p[0] = p[1] = p[2] = p[3] = 0;
            a[x] = p[3];
        }
    }
    const int feather = std::clamp(parameters.feather, ChromaKeyParameters::kMinFeather, ChromaKeyParameters::kMaxFeather);
    if (feather == 0)
        return;
    featherAlpha(alpha.data(), width, height, width, feather);
    for (int y = 0; y < height; ++y) {
        uchar* p = picture.scanLine(y) + 3;
        const uchar* a = alpha.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, p += 4)
            *p = a[x];
    }
}

} // namespace fx
