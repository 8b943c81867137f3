#pragma once
// The datacheck verb of korvani-cli: holds the program folder (or a given one) against the list of
// files and folders the program reads, so an installation can be checked from outside.

#include "batch/VerbSpec.h"

namespace batch {

std::vector<VerbSpec> programDataVerbs();

} // namespace batch
