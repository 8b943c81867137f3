/*
 * Opens the colour or sharpness adjustment dialog on a bitmap copy of the session's working
 * picture, and registers the two commands for it. Each run builds a LeadEffects object from the
 * kept values, loads the copy into it and gives it the mode. On OK the object applies itself to
 * the working picture through the hand-back.
 */
#include "effects/ui/LeadEffectsTool.h"

#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "effects/LeadEffects.h"
#include "effects/fBildModulLeadEffects.h"

#include <memory>

namespace effects {

using editor::BitmapCopyReturn;
using editor::HandOverResult;

bool runLeadEffectsTool(QWidget* parent, editor::EditorSession& session, std::uint8_t mode,
                        LeadEffectsValues& values, const widgets::ToolLook& look,
                        const std::function<void()>& support)
{
    LeadEffects state(values);
    const HandOverResult result = editor::runBitmapToolWindow(
        session,
        [&](const imaging::Picture& copy) {
            state.loadPicture(copy);
            // The mode is set after loadPicture and before the dialog is created from the state.
            state.FMode = mode;
            auto window = std::make_unique<effects::TLeadEffectsForm>(state, look, parent);
            window->setSupportAction(support);
            return window;
        },
        [&](QDialog&, BitmapCopyReturn& back) { state.ApplyToWorkingPicture(back); });
    // Hand-over failures are reported here; the return value only says whether the picture
    // changed.
    editor::reportHandOverFailure(parent, look.windowTitle, result);
    return result.pictureChanged();
}

void registerLeadEffectsCommands(editor::ToolRegistry& tools)
{
    // "Farbkorrektur RGB" and "Schärfer / Weichzeichner": the dialog in colour or sharpness mode;
    // both keep one set of the dialog's values for the program's run.
    const auto values = std::make_shared<LeadEffectsValues>();
    const auto command = [values](std::uint8_t mode) {
        return [mode, values](editor::TBildModulForm& form) {
            // Without a session, or with an empty working picture, the command does nothing.
            if (!form.session() || form.session()->workingPicture().isNull())
                return;
            if (runLeadEffectsTool(&form, *form.session(), mode, *values, form.toolLook(),
                                   [&form] { form.HilfedateiClick(); }))
                form.refreshPictureState();
        };
    };
    tools.addCommand({QStringLiteral("BitBtnNew12"), command(kColourMode), {}});
    tools.addCommand({QStringLiteral("BitBtnNew13"), command(kSharpnessMode), {}});
}

} // namespace effects
