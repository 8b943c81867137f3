/*
 * Declares the two calls behind the exported entry points. readInfo takes out-pointers for the
 * image and sensor sizes. decode also takes hooks, options and a rows pointer. Both take make,
 * model, dateTime and an abort flag.
 */
#pragma once
// The library's two working calls behind the exported entry points.

#include "rawdecode/RawDecodeApi.h"

namespace rawdecode {

int readInfo(const RawFileAccessTable* table, RawStream* stream, RawShotInfo* shot,
             int halfSize, int32_t* width, int32_t* height, int32_t* sensorWidth,
             int32_t* sensorHeight, char* make, char* model, char* dateTime, uint8_t* abortFlag);

int decode(const RawFileAccessTable* table, RawStream* stream, RawShotInfo* shot,
           RawHooks* hooks, RawDecodeOptions* options, uint8_t** rows, int32_t* width,
           int32_t* height, char* make, char* model, char* dateTime, uint8_t* abortFlag);

} // namespace rawdecode
