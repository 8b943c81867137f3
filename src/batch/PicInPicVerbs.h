#pragma once
// korvani-cli symbol: a symbol's colour and mask pictures as the picture-in-picture window draws
// them; mask: a picture cut into a mask's shape on a background colour; compose: one object
// merged into a picture as the picture-in-picture window merges it.

#include "batch/VerbSpec.h"

#include <vector>

namespace batch {

std::vector<VerbSpec> picInPicVerbs();

} // namespace batch
