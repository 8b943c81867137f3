// Whole-file loading of pictures above a megapixel, where the decoders' row loops and the
// size limit meet. Inputs whose header declares a picture that is large but allowed are left
// out (decoding them is slow and proves nothing new); those declaring more than the program
// accepts, or whose header does not read, go to the loader and its limit check.
#include "FuzzPictureSupport.h"
#include "imaging/Codecs.h"

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace {

constexpr qint64 kFuzzDecodePixels = 4'000'000;

using fuzzsupport::toVector;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    try {
        const imaging::PictureInfo info = imaging::readPictureInfoFromData(bytes);
        if (qint64(info.width) * info.height > kFuzzDecodePixels)
            return 0;
    } catch (const imaging::ImagingError&) {
        // Refused sizes and unreadable headers: the loader must refuse them as well.
    }
    try {
        const imaging::Picture picture = imaging::loadPictureFromData(bytes);
        (void)picture;
    } catch (const imaging::ImagingError&) {
    }
    return 0;
}

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    imaging::Picture picture(1280, 900, 24);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width() * 3; ++x)
            picture.scanLine(y)[x] = uchar((x * 13 + y * 7) ^ (x / 3 + y));
    seeds->push_back(toVector(imaging::encodeJpeg(picture, 85)));
    seeds->push_back(toVector(imaging::encodeBmp(picture, 24)));
    seeds->push_back(toVector(imaging::encodeGif(picture)));
    seeds->push_back(toVector(imaging::encodeTiffLzw(picture)));
    seeds->push_back(toVector(imaging::encodePng(picture)));
}
