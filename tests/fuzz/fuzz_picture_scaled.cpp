// The loader's other paths on arbitrary bytes: JPEG decoding at 1/2 and 1/4 of the size, and
// every format at 8 and 32 bits. Errors are fine, faults are not.
#include "FuzzPictureSupport.h"
#include "imaging/Codecs.h"

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace {

// Passed to the loader as its pixel limit, the same million as in the whole-picture fuzzer.
constexpr qint64 kFuzzMaxPixels = 1'000'000;

using fuzzsupport::toVector;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    // Each pair is bits per pixel and scale denominator: 24 bits at 1/2 and 1/4, 8 and 32 bits at
    // full size, and 8 bits at 1/8.
    const std::pair<int, int> ways[] = {{24, 2}, {24, 4}, {8, 1}, {32, 1}, {8, 8}};
    for (const auto& [bits, denominator] : ways) {
        try {
            const imaging::Picture picture = imaging::loadPictureFromData(bytes, bits, denominator, kFuzzMaxPixels);
            // A load that succeeds must return the depth asked for; any other count aborts, and
            // the fuzzer reports that as a crash.
            if (picture.bitsPerPixel() != bits)
                std::abort();
        } catch (const imaging::ImagingError&) {
        }
    }
    return 0;
}

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    // Byte 0 of each 4-byte pixel is blue; varying it per pixel keeps the seeds from being flat,
    // and the alpha of 128 gives the encoders a real alpha channel.
    imaging::Picture picture(37, 21, 32, qRgba(200, 120, 40, 128));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.scanLine(y)[4 * x] = uchar(x * 19 + y * 7);
    seeds->push_back(toVector(imaging::encodeJpeg(picture, 90)));
    seeds->push_back(toVector(imaging::encodeJpeg(picture, 40)));
    seeds->push_back(toVector(imaging::encodeBmp(picture, 32)));
    seeds->push_back(toVector(imaging::encodeGif(picture)));
    seeds->push_back(toVector(imaging::encodeTiffLzw(picture)));
    seeds->push_back(toVector(imaging::encodePng(picture)));
}
