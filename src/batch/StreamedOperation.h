#pragma once
// Picture operations that work on rows as they are decoded (each pixel by itself, or a blur that
// needs a few rows further down), run from JPEG to JPEG in strips: one thread decodes and works
// on strips of rows while the other encodes the rows done (imaging::transcodeJpegFile). The file
// written is byte for byte the one the run over the whole picture writes.

#include "batch/VerbCall.h"
#include "imaging/Codecs.h"

#include <functional>
#include <optional>

namespace batch {

// The stream form of an operation for a call's arguments; std::nullopt when the operation cannot
// work on the rows as they come with them.
using StripOperationFor = std::function<std::optional<imaging::RowStreamOperation>(const VerbCall&)>;

// Runs the call in strips and returns true when it may: OUT is a JPEG name, --bits is 24, the
// arguments are valid, IN is a JPEG of colour channels (not inks) that needs no turning upright.
// Otherwise returns false having written nothing, and the caller runs the call as usual (which
// then reports its errors in their usual order).
bool runInStrips(const StripOperationFor& strips, VerbCall& call);

// A scaling for a call's arguments: the size and imaging's sizing flags.
struct Scaling {
    int width = 0;
    int height = 0;
    int flags = 0;
};
// Runs a call that scales IN, scaling while IN is decoded, and returns true when it may: --bits is
// 24, the arguments are valid, IN is a JPEG of colour channels that needs no turning upright and
// is not of that size already. OUT is written as the usual run writes it. Otherwise returns false
// having written nothing.
bool runScaledWhileDecoding(const std::function<Scaling(const VerbCall&)>& scalingFor, VerbCall& call);

} // namespace batch
