/*
 * Registers the editor command BitBtnNew20, which opens the airbrush window on the editor's
 * working picture. The picture is handed over through runPictureToolWindow, which builds the
 * window from the handed picture and reads its result when the window is confirmed. Any hand-over
 * failure is reported, and the editor refreshes its picture state only when the picture really
 * changed.
 */
#include "manual/ui/AirbrushCommands.h"

#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"
#include "manual/fAirbrush.h"

#include <memory>

namespace manual {

void registerAirbrushCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew20"),
                      [](editor::TBildModulForm& form) {
                          editor::EditorSession* session = form.session();
                          // Without a session or with an empty working picture the command does
                          // nothing.
                          if (!session || session->workingPicture().isNull())
                              return;
                          const editor::HandOverResult result = editor::runPictureToolWindow(
                              *session, editor::FileTool::Airbrush,
                              [&](const imaging::Picture& picture) {
                                  return std::make_unique<TAirbrushForm>(picture, session->userDataFolder(),
                                                                         form.toolLook(), &form);
                              },
                              [](QDialog& window) {
                                  // The factory above always makes a TAirbrushForm, so this cast
                                  // matches the window it gets back.
                                  return editor::FileToolResult::ok(static_cast<TAirbrushForm&>(window).result());
                              });
                          editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
                          if (result.pictureChanged())
                              form.refreshPictureState();
                      },
                      {}});
}

} // namespace manual
