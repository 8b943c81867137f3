#pragma once
// Picture operations that change each pixel by itself alone, run from JPEG to JPEG in strips:
// one thread decodes and works on strips of rows while the other encodes the strips done
// (imaging::transcodeJpegFile). The file written is byte for byte the one the run over the whole
// picture writes.

#include "batch/VerbCall.h"
#include "imaging/Codecs.h"

#include <functional>
#include <optional>

namespace batch {

// The strip form of an operation for a call's arguments; std::nullopt when the operation does
// not work pixel by pixel with them. An empty function leaves the pixels as they are.
using StripOperationFor = std::function<std::optional<imaging::RowStripOperation>(const VerbCall&)>;

// Runs the call in strips and returns true when it may: OUT is a JPEG name, --bits is 24, the
// arguments are valid, IN is a JPEG of colour channels (not inks) that needs no turning upright.
// Otherwise returns false having written nothing, and the caller runs the call as usual (which
// then reports its errors in their usual order).
bool runInStrips(const StripOperationFor& strips, VerbCall& call);

} // namespace batch
