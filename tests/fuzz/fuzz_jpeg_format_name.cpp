// The JPEG frame-header reader of the hover panel on arbitrary bytes: any answer, no fault.
#include "editor/SourceFileInfo.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)editor::jpegFormatNameFor(bytes, false);
    (void)editor::jpegFormatNameFor(bytes, true);
    return 0;
}

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    // SOI, an APP0 of 16 bytes, a frame header with three components sampled 2x2, 1x1, 1x1.
    seeds->push_back({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
                      0xFF, 0xC0, 0x00, 0x11, 8, 0x00, 0x10, 0x00, 0x10, 3,
                      1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1, 0xFF, 0xD9});
    seeds->push_back({0xFF, 0xD8, 0xFF, 0xFF, 0xC2, 0x00, 0x0B, 8, 0, 1, 0, 1, 1, 1, 0x21, 0});
}
