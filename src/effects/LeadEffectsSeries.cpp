#include "effects/LeadEffectsSeries.h"

#include "editor/EditorSession.h"

namespace effects {

namespace {

editor::SeriesOperation seriesOperation(LeadEffects& dialog, std::uint8_t mode)
{
    return [&dialog, mode](editor::EditorSession& session, int) {
        try {
            dialog.FMode = mode;
            dialog.loadPicture(session.workingPicture());
            if (mode == kColourMode)
                dialog.ApplyColourFactors();
            else
                dialog.ApplySharpen();
            session.setWorkingPicture(dialog.handBackPicture());
        } catch (const imaging::ImagingError&) {
            return false;
        }
        return session.commitWorkingPicture();
    };
}

} // namespace

editor::SeriesOperation colourCorrectionSeriesOperation(LeadEffects& dialog)
{
    return seriesOperation(dialog, kColourMode);
}

editor::SeriesOperation sharpnessSeriesOperation(LeadEffects& dialog)
{
    return seriesOperation(dialog, kSharpnessMode);
}

} // namespace effects
