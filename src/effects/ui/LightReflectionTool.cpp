/*
 * Registers the light-reflection command and runs it. After checking that the textures are
 * installed, it opens TColorBlendForm on a bitmap copy of the working picture. On OK it records an
 * undo step and hands back the blend repeated on that copy. The strength lives in a shared int
 * held by the command: it is read into each run's LightReflectionWork and written back afterwards.
 */
#include "effects/ui/LightReflectionTool.h"

#include "app/ProgramData.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"
#include "effects/LightReflectionWork.h"
#include "effects/fColorBlend.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace effects {

namespace {

void runLightReflection(editor::TBildModulForm& form, int& strength)
{
    editor::EditorSession* session = form.session();
    if (!session || session->workingPicture().isNull())
        return;
    const QString folder = session->programFolder() + QLatin1String(app::kColorBlendFolder);
    // Only the first texture is checked. If it is missing, the command stops with a warning that
    // names the folder.
    if (!QFileInfo(lightTexturePath(folder, 1)).isFile()) {
        widgets::DialogService::instance().warning(
            &form, form.toolLook().windowTitle,
            QCoreApplication::translate("effects::TColorBlendForm",
                                        "ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: ")
                + folder);
        return;
    }
    LightReflectionWork work(folder, strength);
    imaging::Picture full;
    const editor::HandOverResult result = editor::runBitmapToolWindow(
        *session,
        [&](const imaging::Picture& copy) {
            // The copy is kept so the accepted blend can be redone on it at full size.
            full = copy;
            return std::make_unique<TColorBlendForm>(work, copy, folder, form.toolLook(), &form);
        },
        [&](QDialog&, editor::BitmapCopyReturn& back) {
            widgets::WaitCursor wait;
            back.recordUndoStep();
            back.setResult(work.fullSizeResult(full));
        });
    // Written back whether the window was accepted or not, so a cancelled run still keeps its
    // slider setting.
    strength = work.parameters().strength;
    editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
    if (result.pictureChanged())
        form.refreshPictureState();
}

} // namespace

void registerLightReflectionCommands(editor::ToolRegistry& tools)
{
    // Starts at kLightStrengthStart and is shared by every run of the command.
    const auto strength = std::make_shared<int>(fx::kLightStrengthStart);
    tools.addCommand({QStringLiteral("BitBtnNew29"), [strength](editor::TBildModulForm& form) {
                          runLightReflection(form, *strength);
                      }, {}});
}

} // namespace effects
