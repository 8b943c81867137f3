/*
 * Registers the "RawImageLoader" command, which runs the RAW import window modally over the editor
 * form and, once accepted, makes the window's hand-over file the session's working file and adds
 * it to the session as an imported picture.
 */
#include "raw/ui/RawImportCommands.h"

#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/ToolRegistry.h"
#include "raw/fRawImport.h"
#include "widgets/ui/DialogService.h"

#include <QStandardPaths>
#include <memory>

namespace raw {

void registerRawImportCommands(editor::ToolRegistry& tools)
{
    // The RAW file last opened and the count of hand-overs last for the program run.
    const auto state = std::make_shared<RawImportState>();
    tools.addCommand({QStringLiteral("RawImageLoader"),
                      [state](editor::TBildModulForm& form) {
                          editor::EditorSession* session = form.session();
                          // Without a session the command does nothing.
                          if (session == nullptr)
                              return;
                          const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
                          TRAWImportForm window(*state, session->workTempFolder(),
                                                session->startFolder(editor::FolderFile::OpenOnePicture, documents),
                                                form.toolLook(), &form);
                          // Any result other than Accepted leaves the session unchanged; the
                          // window lives on the stack and is destroyed when the lambda returns.
                          if (widgets::DialogService::instance().runModal(&window) != QDialog::Accepted)
                              return;
                          session->setWorkingFile(window.handOverFile());
                          form.afterNewPicture(session->addImportedPicture(window.handOverFile()));
                      },
                      {}});
}

} // namespace raw
