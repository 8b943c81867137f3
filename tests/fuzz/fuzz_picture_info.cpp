// Header reader and whole-picture loader on arbitrary bytes: errors are fine, faults are not.
#include "FuzzPictureSupport.h"
#include "imaging/Codecs.h"

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace {

// Small enough that mutated headers cannot make a replay slow, large enough for real headers.
constexpr qint64 kFuzzMaxPixels = 1'000'000;

using fuzzsupport::toVector;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    try {
        const imaging::PictureInfo info = imaging::readPictureInfoFromData(bytes);
        (void)info;
    } catch (const imaging::ImagingError&) {
    }
    for (int denominator : {1, 8}) {
        try {
            const imaging::Picture picture = imaging::loadPictureFromData(bytes, 24, denominator, kFuzzMaxPixels);
            (void)picture;
        } catch (const imaging::ImagingError&) {
        }
    }
    return 0;
}

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    imaging::Picture picture(13, 7, 24, qRgb(200, 120, 40));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.scanLine(y)[3 * x] = uchar(x * 19 + y * 7);
    seeds->push_back(toVector(imaging::encodeJpeg(picture, 90)));
    seeds->push_back(toVector(imaging::encodeBmp(picture, 24)));
    seeds->push_back(toVector(imaging::encodeBmp(picture, 32)));
    seeds->push_back(toVector(imaging::encodeGif(picture)));
    seeds->push_back(toVector(imaging::encodeTiffLzw(picture)));
    seeds->push_back(toVector(imaging::encodePng(picture)));
}
