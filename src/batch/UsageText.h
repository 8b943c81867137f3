#pragma once
// The usage text of korvani-cli, made from the verbs' rows: one entry per verb, its synopsis
// and then its help line with the ranges of its values, the help starting in one column and
// wrapped there; a synopsis too long for the column puts the help on the lines below it.

#include "batch/VerbSpec.h"

#include <vector>

namespace batch {

inline constexpr int kUsageWidth = 100;
inline constexpr int kUsageHelpColumn = 36;

QString usageText(const std::vector<VerbSpec>& verbs);

} // namespace batch
