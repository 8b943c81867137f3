#pragma once
// The calendar verbs of korvani-cli: monthfiles (the twelve month files of a year) and calendar
// (a twelve-page picture calendar as a PDF file).

#include "batch/VerbSpec.h"

namespace batch {

std::vector<VerbSpec> calendarVerbs();

} // namespace batch
