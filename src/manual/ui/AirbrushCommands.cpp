#include "manual/ui/AirbrushCommands.h"

#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"
#include "imaging/Codecs.h"
#include "manual/fAirbrush.h"
#include "widgets/ui/DialogService.h"

#include <memory>

namespace manual {

void registerAirbrushCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew20"),
                      [](editor::TBildModulForm& form) {
                          editor::EditorSession* session = form.session();
                          if (!session || session->workingPicture().isNull())
                              return;
                          QString unreadable;
                          const editor::HandOverResult result = editor::runFileToolWindow(
                              *session, editor::FileTool::Airbrush,
                              [&](const editor::FileHandOverCall& call) -> std::unique_ptr<QDialog> {
                                  imaging::Picture picture;
                                  try {
                                      picture = imaging::loadPicture(call.path, 24);
                                  } catch (const std::exception& error) {
                                      unreadable = QString::fromUtf8(error.what());
                                      return nullptr;
                                  }
                                  return std::make_unique<TAirbrushForm>(picture, session->userDataFolder(),
                                                                         form.toolLook(), &form);
                              },
                              [](QDialog& window) {
                                  return editor::FileToolResult::ok(static_cast<TAirbrushForm&>(window).result());
                              });
                          if (!unreadable.isEmpty())
                              widgets::DialogService::instance().warning(&form, form.toolLook().windowTitle,
                                                                         unreadable);
                          editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
                          if (result.pictureChanged())
                              form.refreshPictureState();
                      },
                      {}});
}

} // namespace manual
