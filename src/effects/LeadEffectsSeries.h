#pragma once
// The series runs "Bei allen Bildern Farbkorrektur anwenden" and "Alle Bilder
// schärfer/weichzeichnen" (see editor/SeriesRun.h).
//
// The adjustment dialog has been shown once on the current picture before the run; when it was
// left with "Abbrechen" (LeadEffectsValues::FAborted) the run does not start. Each picture then
// gets the parameters taken from what the dialog kept, the result goes into the working picture
// and is committed. No undo step: the run empties the undo ring for every picture.

#include "editor/SeriesRun.h"
#include "effects/LeadEffects.h"

namespace effects {

// The colour run uses the stored factors (what the last preview or "Sepia" used).
fx::ColourFactors colourFactorsForSeries(const LeadEffectsValues& values);
// The sharpness run uses the slider where it was left, previewed or not.
fx::Sharpness sharpnessForSeries(const LeadEffectsValues& values);

// The operation for one entry; false when the picture could not be adjusted or written.
editor::SeriesOperation colourCorrectionSeriesOperation(const fx::ColourFactors& factors);
editor::SeriesOperation sharpnessSeriesOperation(const fx::Sharpness& sharpness);

} // namespace effects
