#pragma once
// korvani-cli's composition operations: a frame around the picture, a watermark in it.

#include "batch/VerbSpec.h"

#include <vector>

namespace batch {

std::vector<VerbSpec> compositionOperations();

} // namespace batch
