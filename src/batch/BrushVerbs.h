#pragma once
// korvani-cli stroke: one brush stroke through given points, as the airbrush and the effect
// brush paint it; chromakey: the cut-out's chroma key on a picture.

#include "batch/VerbSpec.h"

#include <vector>

namespace batch {

// The most points one stroke takes on the command line.
inline constexpr int kStrokePointsMaximum = 6;

std::vector<VerbSpec> brushVerbs();

} // namespace batch
