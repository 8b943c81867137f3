#pragma once
// The verbs of korvani-cli that measure a picture and print what they find: histogram and skew.

#include "batch/VerbSpec.h"

#include <vector>

namespace batch {

std::vector<VerbSpec> expertVerbs();

} // namespace batch
