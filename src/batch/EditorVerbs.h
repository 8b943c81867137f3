#pragma once
// The verbs of korvani-cli that work on files as the editor does: info, import, export, thumb
// and turn.

#include "batch/VerbSpec.h"

#include <vector>

namespace batch {

std::vector<VerbSpec> editorVerbs();

} // namespace batch
