/*
 * Registers "BitBtnNew25": the masks window TMasksForm on the working picture, with the program's
 * masks folder, run through the file hand-over. Without a session or working picture the command
 * does nothing.
 */
#include "composition/ui/MaskCommands.h"

#include "app/ProgramData.h"
#include "composition/fMasks.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"

#include <memory>

namespace composition {

void registerMaskCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew25"),
                      [](editor::TBildModulForm& form) {
                          editor::EditorSession* session = form.session();
                          if (!session || session->workingPicture().isNull())
                              return;
                          const QString masks = session->programFolder() + QLatin1String(app::kMasksFolder);
                          const editor::HandOverResult result = editor::runPictureToolWindow(
                              *session, editor::FileTool::Masks,
                              [&](const imaging::Picture& picture) {
                                  // form and masks are captured by reference; both live until the
                                  // runner returns.
                                  return std::make_unique<TMasksForm>(picture, masks, form.toolLook(), &form);
                              },
                              [](QDialog& window) {
                                  const auto& masksWindow = static_cast<TMasksForm&>(window);
                                  // A null result from the window means nothing is handed back.
                                  if (masksWindow.result().isNull())
                                      return editor::FileToolResult{};
                                  return editor::FileToolResult::ok(masksWindow.result());
                              });
                          // Every result goes to reportHandOverFailure, which decides whether to
                          // tell of a failure.
                          editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
                          // The editor refreshes only when the picture really changed.
                          if (result.pictureChanged())
                              form.refreshPictureState();
                      },
                      {}});
}

} // namespace composition
