// Feeds arbitrary bytes to the EXIF reader; it must never read outside its input or crash.
#include "editor/Exif.h"

#include "../editor/ExifFixture.h"

#include <cstdint>
#include <vector>

namespace {

// Inputs over 256 KiB are skipped at once, so each run stays small.
constexpr size_t kMaxInput = 256 * 1024;

std::vector<uint8_t> toVector(const QByteArray& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Builds a TIFF block with text, short and user comment entries. Each text length includes its
// terminating zero: "HTC" is 4, and "UNICODE\0H\0i\0" is 8 + 4 = 12, tagged as undefined.
QByteArray seedTiff(bool big)
{
    return exiffixture::ExifBuilder(big)
        .ifd0Text(270, QByteArray("Seed picture", 13))
        .ifd0Text(271, QByteArray("HTC", 4))
        .ifd0Text(272, QByteArray("Model with a long name", 23))
        .ifd0Short(274, 6)
        .ifd0Text(306, QByteArray("2024:01:02 03:04:05", 20))
        .ifd0Text(33432, QByteArray("Nobody", 7))
        .exifText(36867, QByteArray("2024:01:02 03:04:05", 20))
        .exifText(37510, QByteArray("UNICODE\0H\0i\0", 12), exiffixture::kUndefined)
        .tiff();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    TExif exif;
    // Copies the input into its own QByteArray before reading. memoLines then decodes the texts
    // that were read.
    exif.ReadFromData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    (void)exif.memoLines(); // decodes every text, the user comment included
    return 0;
}

// Both seeds wrap seedTiff in a JPEG, once for each value of `big`, so mutations start from
// well-formed EXIF data.
extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    seeds->push_back(toVector(exiffixture::jpeg(seedTiff(false), false)));
    seeds->push_back(toVector(exiffixture::jpeg(seedTiff(true), true)));
}
