#pragma once
// The single-picture operations of korvani-cli: each reads IN, changes the picture and writes
// OUT in the format of OUT's extension, taking --qf and --bits for JPEG and BMP.

#include "batch/VerbSpec.h"

#include <vector>

namespace batch {

std::vector<VerbSpec> pictureOperations();

} // namespace batch
