#pragma once
// korvani-cli's verbs over many pictures: "batch OPERATION ... DIR|FILES... -o DIR" with the
// seven operations of "Stapelverarbeitung", and "convert --to FORMAT ... -o DIR" with the naming
// of "Bildformat konvertieren" (see PictureBatch.h for how they run).

#include "batch/VerbSpec.h"

#include <vector>

namespace batch {

std::vector<VerbSpec> batchVerbs();

} // namespace batch
