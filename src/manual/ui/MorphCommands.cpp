/*
 * Registers the morphing command under the button name "BitBtnNew16": it opens the morphing window
 * on the session's working picture through the shared picture-tool runner, reports a failed
 * hand-over under the tool's window title, and refreshes the form only when the picture was
 * changed.
 */
#include "manual/ui/MorphCommands.h"

#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"
#include "manual/fMorph.h"

#include <memory>

namespace manual {

void registerMorphCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew16"),
                      [](editor::TBildModulForm& form) {
                          editor::EditorSession* session = form.session();
                          // Without a session or with an empty working picture the command does
                          // nothing, so the runner is never started on a null picture.
                          if (!session || session->workingPicture().isNull())
                              return;
                          const editor::HandOverResult result = editor::runPictureToolWindow(
                              *session, editor::FileTool::Morph,
                              [&](const imaging::Picture& picture) {
                                  return std::make_unique<TMorphForm>(picture, form.toolLook(), &form);
                              },
                              [](QDialog& window) {
                                  // The cast holds because the factory just above is what makes
                                  // this window, always as a TMorphForm.
                                  return editor::FileToolResult::ok(static_cast<TMorphForm&>(window).result());
                              });
                          editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
                          if (result.pictureChanged())
                              form.refreshPictureState();
                      },
                      {}});
}

} // namespace manual
