/*
 * Registers command BitBtnNew15, which opens the text window on a copy of the working picture
 * through runBitmapToolWindow. The first lambda builds the window from that copy. The second runs
 * when the window hands back: it records an undo step and then passes on the window's result.
 * Every outcome goes to reportHandOverFailure, and the form refreshes its picture state only when
 * the picture changed.
 */
#include "composition/ui/TextCommands.h"

#include "composition/fText.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"

#include <memory>

namespace composition {

void registerTextCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew15"),
                      [](editor::TBildModulForm& form) {
                          editor::EditorSession* session = form.session();
                          // Without a session or a working picture the command does nothing.
                          if (!session || session->workingPicture().isNull())
                              return;
                          const editor::HandOverResult result = editor::runBitmapToolWindow(
                              *session,
                              [&](const imaging::Picture& copy) {
                                  return std::make_unique<TTextForm>(copy, session->userDataFolder(), form.toolLook(),
                                                                     &form);
                              },
                              [](QDialog& window, editor::BitmapCopyReturn& back) {
                                  back.recordUndoStep();
                                  // The static_cast relies on the window being the TTextForm built
                                  // by the factory lambda above.
                                  back.setResult(static_cast<TTextForm&>(window).result());
                              });
                          // Called with every result, successful or not; the tool's window title
                          // labels any report.
                          editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
                          // Otherwise the form's picture state is left as it was.
                          if (result.pictureChanged())
                              form.refreshPictureState();
                      },
                      {}});
}

} // namespace composition
