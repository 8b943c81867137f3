#pragma once
// The camera RAW verbs of korvani-cli: rawinfo and raw.

#include "batch/VerbSpec.h"

namespace batch {

std::vector<VerbSpec> rawVerbs();

} // namespace batch
