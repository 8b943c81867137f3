// The exported entry points, looked up by name by the host.

#include "rawdecode/RawDecodeApi.h"
#include "rawdecode/library/DecodePipeline.h"

// extern "C" keeps the symbols unmangled, so the host finds them by plain name. Default visibility
// keeps them exported even in builds that hide symbols by default.
#define RAWDECODE_EXPORT extern "C" __attribute__((visibility("default")))

RAWDECODE_EXPORT int RAWDECODE_Version(int32_t* version)
{
    // A null pointer is skipped, and 0 is returned either way.
    if (version != nullptr)
        *version = RAWDECODE_INTERFACE_VERSION;
    return 0;
}

RAWDECODE_EXPORT int RawInfo(const RawFileAccessTable* table, RawStream* stream,
                             RawShotInfo* shot, const char* /*fileName*/, int halfSize,
                             int32_t* width, int32_t* height, int32_t* sensorWidth,
                             int32_t* sensorHeight, char* make, char* model, char* dateTime,
                             uint8_t* abortFlag)
{
    // The file name is dropped. Every other argument, and the result, pass through unchanged.
    return rawdecode::readInfo(table, stream, shot, halfSize, width, height, sensorWidth,
                               sensorHeight, make, model, dateTime, abortFlag);
}

RAWDECODE_EXPORT int FromRawToPSD(const RawFileAccessTable* table, RawStream* stream,
                                  RawShotInfo* shot, RawHooks* hooks, const char* /*fileName*/,
                                  const char* /*thumbnailName*/, RawDecodeOptions* options,
                                  uint8_t** rows, int32_t* width, int32_t* height, char* make,
                                  char* model, char* dateTime, uint8_t* abortFlag)
{
    // The file and thumbnail names are dropped. The rest go to decode in the same order, and its
    // result is returned as is.
    return rawdecode::decode(table, stream, shot, hooks, options, rows, width, height, make,
                             model, dateTime, abortFlag);
}

// Kept for the interface; this library extracts no thumbnails and keeps no extra values.
RAWDECODE_EXPORT int ExtractThumbnail(void)
{
    // This returns -1, unlike the two stubs below, which return 0.
    return -1;
}

// Takes no arguments, has no effect and returns 0, the same as DummyCall_Get.
RAWDECODE_EXPORT int DummyCall_Set(void)
{
    return 0;
}

RAWDECODE_EXPORT int DummyCall_Get(void)
{
    return 0;
}
