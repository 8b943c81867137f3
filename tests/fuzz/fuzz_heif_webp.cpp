// The HEIF/AVIF and WebP readers and the profile finder on arbitrary bytes: errors are fine,
// faults are not.
#include "FuzzPictureSupport.h"
#include "imaging/Codecs.h"
#include "imaging/ColourProfile.h"

#include <QColorSpace>
#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace {

constexpr qint64 kFuzzMaxPixels = 1'000'000;

using fuzzsupport::toVector;


} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    try {
        (void)imaging::readPictureInfoFromData(bytes);
    } catch (const imaging::ImagingError&) {
    }
    try {
        imaging::Picture picture = imaging::loadPictureFromData(bytes, 24, 1, kFuzzMaxPixels);
        const QByteArray profile = imaging::iccProfileFromData(bytes);
        (void)imaging::toSrgbDisplayImage(picture, profile);
    } catch (const imaging::ImagingError&) {
    }
    // The bytes as a profile themselves: lcms2 must refuse what it cannot use.
    const imaging::Picture small(4, 3, 24, qRgb(10, 200, 90));
    (void)imaging::toSrgbDisplayImage(small, bytes);
    return 0;
}

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    imaging::Picture picture(24, 16, 24, qRgb(200, 120, 40));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.scanLine(y)[3 * x] = uchar(x * 19 + y * 7);
    // With a profile lcms2 understands, so that mutations reach the conversion too.
    const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    seeds->push_back(toVector(imaging::encodeHeic(picture, 50, {p3, {}})));
    seeds->push_back(toVector(imaging::encodeWebp(picture, 50, p3)));
    seeds->push_back(toVector(p3));
    seeds->push_back(toVector(imaging::encodeHeic(picture, 50)));
    seeds->push_back(toVector(imaging::encodeAvif(picture, 50)));
    seeds->push_back(toVector(imaging::encodeWebp(picture, 50)));
    imaging::Picture withAlpha = picture;
    withAlpha.convertTo(32);
    seeds->push_back(toVector(imaging::encodeWebp(withAlpha, 50)));
    seeds->push_back(toVector(imaging::encodeHeic(withAlpha, 50)));
}
