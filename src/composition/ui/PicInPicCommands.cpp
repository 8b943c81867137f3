#include "composition/ui/PicInPicCommands.h"

#include "composition/fPicInPic.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"

#include <memory>

namespace composition {

void registerPicInPicCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew21"),
                      [](editor::TBildModulForm& form) {
                          editor::EditorSession* session = form.session();
                          if (!session || session->workingPicture().isNull())
                              return;
                          const QString masks = session->programFolder() + QStringLiteral("masks/");
                          const editor::HandOverResult result = editor::runPictureToolWindow(
                              *session, editor::FileTool::PictureInPicture,
                              [&](const imaging::Picture& picture) {
                                  return std::make_unique<TPicInPicForm>(picture, masks, form.toolLook(), &form);
                              },
                              [](QDialog& window) {
                                  const auto& picInPic = static_cast<TPicInPicForm&>(window);
                                  if (picInPic.result().isNull())
                                      return editor::FileToolResult{};
                                  return editor::FileToolResult::ok(picInPic.result());
                              });
                          editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
                          if (result.pictureChanged())
                              form.refreshPictureState();
                      },
                      {}});
}

} // namespace composition
