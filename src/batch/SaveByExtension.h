#pragma once
// Writes the command line's result in the format its file name's extension names
// (imaging/FileFormats.h). Grey pictures are widened to 24 bits for every format but PNG.

#include "batch/VerbCall.h"
#include "batch/VerbSpec.h"
#include "imaging/FileFormats.h"

namespace batch {

// Throws imaging::ImagingError for an unknown extension or a failed save.
// `embedded` goes into formats whose encoder stores it (HEIC, AVIF; WebP its profile).
void saveByExtension(const imaging::Picture& picture, const QString& path, const imaging::SaveSettings& settings,
                     const imaging::EmbeddedData& embedded = {});

// The "--strip" flag: outputs carry the input's camera data (upright, imaging/CameraData.h)
// unless it is given.
Parameter stripFlag();
// saveByExtension, then the camera data of the call's input IN unless --strip.
void saveOutput(const imaging::Picture& picture, const VerbCall& call, const imaging::SaveSettings& settings);

} // namespace batch
