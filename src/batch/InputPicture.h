#pragma once
// Loading a verb's input picture: a picture that decodes only in part is used as far as it goes,
// and the call notes it, so that korvani-cli warns and exits with ExitDamaged.

#include "batch/VerbCall.h"
#include "imaging/Picture.h"

namespace batch {

imaging::Picture loadInputPicture(VerbCall& call, const QString& path, int bits);

} // namespace batch
