#pragma once
// One RAW file read through the library: its information, or its picture.

#include "imaging/Picture.h"
#include "raw/RawHookHost.h"
#include "raw/RawLibrary.h"

namespace raw {

// The decoding options the import window uses: everything the user cannot reach fixed, camera
// white balance, sRGB, medium quality, no noise reduction.
RawDecodeOptions importDecodeOptions();

struct RawFileInfo {
    int result = 0;     // 0, or the library's code
    QString error;      // the text for the user when result is not 0
    RawShotInfo shot{};
    RawSizes sizes;     // output size as the library reports it, and the sensor's
    QString make, model, dateTime;
};

RawFileInfo readRawFileInfo(const QString& path, bool halfSize = false);

// The output size of step 7: the reported size, exchanged back when the camera turned the picture
// and the user chose a rotation, and exchanged for a user rotation of 90 or 270.
QSize rawOutputSize(const RawSizes& sizes, int cameraRotation, int userRotation);

struct RawDecodeResult {
    int result = 0;
    QString error;
    imaging::Picture picture;
    RawFileInfo info;
};

// Decodes `path` with `options` through `host` (its progress and live adjustment run inside).
// `target`, when given, receives the picture's rows (a 24-bit picture of the output size); it
// is what a window shows while the library waits.
RawDecodeResult decodeRawFile(const QString& path, RawDecodeOptions options, RawHookHost& host,
                              imaging::Picture* target = nullptr);

} // namespace raw
