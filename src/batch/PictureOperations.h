#pragma once
// The single-picture operations of korvani-cli: each reads IN, changes the picture and writes
// OUT in the format of OUT's extension, taking --qf and --bits for JPEG and BMP.

#include "batch/StreamedOperation.h"
#include "batch/VerbSpec.h"
#include "imaging/Picture.h"

#include <functional>
#include <vector>

namespace batch {

class VerbCall;

std::vector<VerbSpec> pictureOperations();

// One row of those operations: its own arguments and options; IN, -o OUT, --qf, --bits and
// --strip are added. `apply` changes the picture; `check` refuses argument combinations;
// `strips`, for operations that may work pixel by pixel, gives the form that runs from JPEG to
// JPEG in strips (StreamedOperation.h).
using PictureOperation = std::function<void(imaging::Picture&, const VerbCall&)>;
VerbSpec pictureOperation(const QString& name, std::vector<Parameter> arguments, std::vector<Parameter> options,
                          const QString& help, PictureOperation apply,
                          std::function<void(const VerbCall&)> check = {}, StripOperationFor strips = {});

} // namespace batch
