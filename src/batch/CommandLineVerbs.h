#pragma once
// Every verb of korvani-cli, in the order the usage text lists them.
//
// A new verb is one more row: in PictureOperations.cpp for an operation on one picture (IN,
// -o OUT, --qf and --bits come with it), in EditorVerbs.cpp for one with a shape of its own.

#include "batch/VerbSpec.h"

#include <vector>

namespace batch {

const std::vector<VerbSpec>& commandLineVerbs();
// nullptr when there is no verb of that name.
const VerbSpec* findVerb(const QString& name);

} // namespace batch
