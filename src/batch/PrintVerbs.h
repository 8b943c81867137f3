#pragma once
// The printing verbs of korvani-cli: print (the print module's layouts into a PDF file) and
// poster (the poster's tiles and numbers).

#include "batch/VerbSpec.h"

namespace batch {

std::vector<VerbSpec> printVerbs();

} // namespace batch
