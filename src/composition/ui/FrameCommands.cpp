/*
 * Registers "BitBtnNew14", which opens TRahmenForm on the session's working picture, with the
 * program's frames folder, through the file hand-over runner. Nothing happens without a session or
 * working picture.
 */
#include "composition/ui/FrameCommands.h"

#include "app/ProgramData.h"
#include "composition/fRahmen.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"

#include <memory>

namespace composition {

void registerFrameCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew14"),
                      [](editor::TBildModulForm& form) {
                          editor::EditorSession* session = form.session();
                          if (!session || session->workingPicture().isNull())
                              return;
                          const QString frames = session->programFolder() + QLatin1String(app::kFramesFolder);
                          const editor::HandOverResult result = editor::runPictureToolWindow(
                              *session, editor::FileTool::Frame,
                              [&](const imaging::Picture& photo) {
                                  // Captures by reference: frames and form outlive the runner
                                  // call.
                                  return std::make_unique<TRahmenForm>(photo, frames, form.toolLook(), &form);
                              },
                              [](QDialog& window) {
                                  const auto& frameWindow = static_cast<TRahmenForm&>(window);
                                  // A window that holds no picture gives an empty FileToolResult,
                                  // so nothing is handed back.
                                  if (frameWindow.result().isNull())
                                      return editor::FileToolResult{};
                                  return editor::FileToolResult::ok(frameWindow.result());
                              });
                          // Each result is passed on; reportHandOverFailure decides whether there
                          // is anything to show.
                          editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
                          // The editor form reloads its picture state only when the hand-over
                          // changed the picture.
                          if (result.pictureChanged())
                              form.refreshPictureState();
                      },
                      {}});
}

} // namespace composition
