/*
 * Registers "BitBtnNew26" and runs the photo effects window on a bitmap copy of the working
 * picture, with the effect list file taken from the user data folder. On OK one undo step is
 * recorded and work.result() is handed back. In every other ending the form's abortReading is
 * called.
 */
#include "effects/ui/PhotoEffectsTool.h"

#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"
#include "effects/PhotoEffectList.h"
#include "effects/PhotoEffectsWork.h"
#include "effects/fBildModulTQBEffects.h"

#include <QAction>
#include <QPushButton>

#include <memory>

namespace effects {

namespace {

void runPhotoEffects(editor::TBildModulForm& form)
{
    editor::EditorSession* session = form.session();
    if (!session || session->workingPicture().isNull())
        return;
    PhotoEffectsWork work;
    const QString listFile = session->userDataFolder() + effectListFileName();
    bool accepted = false;
    const editor::HandOverResult result = editor::runBitmapToolWindow(
        *session,
        [&](const imaging::Picture& copy) {
            work.loadPicture(copy);
            auto window = std::make_unique<TBildModulTQBEffects>(work, listFile, form.toolLook(), &form);
            QAction* support = form.commandAction(QStringLiteral("KontaktSupport"));
            // The support button is shown only when the editor's "KontaktSupport" action exists
            // and is visible. The lambda below also checks for a missing action before triggering
            // it.
            window->CDROMBitBtn->setVisible(support && support->isVisible());
            window->setSupportAction([support] {
                if (support)
                    support->trigger();
            });
            return window;
        },
        [&](QDialog&, editor::BitmapCopyReturn& back) {
            // Set only in the accept path, so after the hand-over it tells an accepted run from a
            // cancelled or failed one.
            accepted = true;
            back.recordUndoStep();
            back.setResult(work.result());
        });
    if (!accepted)
        form.abortReading();
    editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
    if (result.pictureChanged())
        form.refreshPictureState();
}

} // namespace

void registerPhotoEffectsCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew26"), runPhotoEffects, {}});
}

} // namespace effects
