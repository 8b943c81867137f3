/*
 * Registers "BitBtnNew27" to open the painting window on a bitmap copy of the working picture. The
 * PaintingWork is filled with the copy before the window exists. On OK one undo step is recorded
 * before work.handBack() becomes the result, and the editor state is refreshed only when the
 * picture changed.
 */
#include "effects/ui/PaintingTool.h"

#include "app/ProgramData.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"
#include "effects/PaintingWork.h"
#include "effects/fBildModulTQBLeadEffects.h"
#include "widgets/ui/WaitCursor.h"

#include <memory>

namespace effects {

namespace {

void runPainting(editor::TBildModulForm& form)
{
    editor::EditorSession* session = form.session();
    if (!session || session->workingPicture().isNull())
        return;
    PaintingWork work;
    // The texture folder is joined to the program folder and passed to the window for its chooser.
    const QString textures = session->programFolder() + QLatin1String(app::kTexturesFolder);
    const editor::HandOverResult result = editor::runBitmapToolWindow(
        *session,
        [&](const imaging::Picture& copy) {
            // The wait cursor covers the loading of the copy into the work.
            widgets::WaitCursor wait;
            work.loadPicture(copy);
            return std::make_unique<TTQBLeadEffectsForm>(work, textures, form.toolLook(), &form);
        },
        [&](QDialog&, editor::BitmapCopyReturn& back) {
            widgets::WaitCursor wait;
            back.recordUndoStep();
            back.setResult(work.handBack());
        });
    editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
    if (result.pictureChanged())
        form.refreshPictureState();
}

} // namespace

void registerPaintingCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew27"), runPainting, {}});
}

} // namespace effects
