/*
 * Runs one of the picture adjustment dialogs over a bitmap copy of the working picture, with a
 * LeadEffects object standing between the copy and the dialog.
 */
#include "editor/ui/LeadEffectsTool.h"

#include "editor/EditorSession.h"
#include "editor/ui/HandOverRunner.h"
#include "effects/LeadEffects.h"
#include "effects/fBildModulLeadEffects.h"

namespace editor {

bool runLeadEffectsTool(QWidget* parent, EditorSession& session, std::uint8_t mode,
                        effects::LeadEffectsValues& values, const widgets::ToolLook& look,
                        const std::function<void()>& support)
{
    // Both callbacks capture state by reference, and the dialog is built on it, so it has to live
    // for the whole runBitmapToolWindow call.
    effects::LeadEffects state(values);
    const HandOverResult result = runBitmapToolWindow(
        session,
        [&](const imaging::Picture& copy) {
            state.loadPicture(copy);
            state.FMode = mode;
            auto window = std::make_unique<effects::TLeadEffectsForm>(state, look, parent);
            window->setSupportAction(support);
            return window;
        },
        [&](QDialog&, BitmapCopyReturn& back) { state.ApplyToWorkingPicture(back); });
    reportHandOverFailure(parent, look.windowTitle, result);
    return result.done();
}

} // namespace editor
