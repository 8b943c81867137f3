#pragma once
// The adjustment dialog's operations for the series runs "Bei allen Bildern Farbkorrektur
// anwenden" and "Alle Bilder schärfer/weichzeichnen" (see editor/SeriesRun.h).
//
// The dialog has been shown once on the current picture before the run; when it was left with
// "Abbrechen" (FAborted) the run does not start. Each picture then goes through the dialog's
// object in the same mode with the values it stored: the picture into both of its pictures,
// ApplyColourFactors (or ApplySharpen), the result into the working picture, commit. No undo
// step: the run empties the undo ring for every picture.

#include "editor/SeriesRun.h"
#include "effects/LeadEffects.h"

namespace effects {

// The operation for one entry; false when the picture could not be adjusted or written.
editor::SeriesOperation colourCorrectionSeriesOperation(LeadEffects& dialog);
editor::SeriesOperation sharpnessSeriesOperation(LeadEffects& dialog);

} // namespace effects
