/*
 * Registers the command that opens the preset effects window on a copy of the session's working
 * picture. The window works on a PresetWork loaded from that copy. When the window is accepted,
 * the same PresetWork applies its settings to the kept full copy, and the result goes back as one
 * undo step. A failed hand-over is reported, and the form is refreshed only when the picture
 * changed.
 */
#include "effects/ui/PresetEffectsTool.h"

#include "app/ProgramData.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"
#include "effects/PresetWork.h"
#include "effects/fPresetEffects.h"
#include "widgets/ui/WaitCursor.h"

#include <memory>

namespace effects {

namespace {

// Does nothing without a session or when the working picture is null, so the window never opens on
// an empty picture.
void runPresetEffects(editor::TBildModulForm& form)
{
    editor::EditorSession* session = form.session();
    if (!session || session->workingPicture().isNull())
        return;
    PresetWork work;
    imaging::Picture full;
    const QString folder = session->programFolder() + QLatin1String(app::kEffectPresetsFolder);
    const editor::HandOverResult result = editor::runBitmapToolWindow(
        *session,
        [&](const imaging::Picture& copy) {
            // full keeps the copy as handed over, so the accept step applies the settings to it
            // rather than to whatever the window shows.
            full = copy;
            work.loadPicture(copy);
            return std::make_unique<TPresetEffectsForm>(work, folder, form.toolLook(), &form);
        },
        [&](QDialog&, editor::BitmapCopyReturn& back) {
            widgets::WaitCursor wait;
            // Brightness, colour, contrast and the colour factors together are one undo step.
            back.recordUndoStep();
            back.setResult(work.applyTo(full));
        });
    editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
    if (result.pictureChanged())
        form.refreshPictureState();
}

} // namespace

void registerPresetEffectsCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew28"), runPresetEffects, {}});
}

} // namespace effects
