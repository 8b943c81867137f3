/*
 * Builds the per-picture operations for the series runs of colour correction and sharpening. The
 * parameters are captured by value in a closure. Each call adjusts a copy of the session's working
 * picture, brings it to the editor's depth, stores it and commits it.
 */
#include "effects/LeadEffectsSeries.h"

#include "editor/EditorSession.h"

#include <functional>

namespace effects {

namespace {

editor::SeriesOperation adjustEachPicture(std::function<void(imaging::Picture&)> adjust)
{
    // The operation's int argument is not used.
    return [adjust = std::move(adjust)](editor::EditorSession& session, int) {
        // An imaging error anywhere in these steps reports the entry as failed and skips the
        // commit. Otherwise the result is whether the commit wrote.
        try {
            imaging::Picture picture = session.workingPicture();
            adjust(picture);
            toEditorDepth(picture);
            session.setWorkingPicture(picture);
        } catch (const imaging::ImagingError&) {
            return false;
        }
        return session.commitWorkingPicture().written();
    };
}

} // namespace

fx::ColourFactors colourFactorsForSeries(const LeadEffectsValues& values)
{
    return values.colourFactors();
}

fx::Sharpness sharpnessForSeries(const LeadEffectsValues& values)
{
    return {values.trackBars.sharpen};
}

editor::SeriesOperation colourCorrectionSeriesOperation(const fx::ColourFactors& factors)
{
    return adjustEachPicture([factors](imaging::Picture& picture) { fx::applyColourFactors(picture, factors); });
}

editor::SeriesOperation sharpnessSeriesOperation(const fx::Sharpness& sharpness)
{
    return adjustEachPicture([sharpness](imaging::Picture& picture) { fx::applySharpness(picture, sharpness); });
}

} // namespace effects
