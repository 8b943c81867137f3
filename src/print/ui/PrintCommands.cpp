/*
 * Registers the editor's printing commands with the tool registry and runs the windows behind
 * them. The selection command, the picture and album commands and the mail command open the print
 * module. The poster command and the poster choice run the poster window and, when it wrote tiles,
 * show them in the report preview. The direct choice saves the working picture as a JPEG and
 * previews it alone. One PrintState, created at registration, is shared by every handler that
 * opens the print module, and each run function returns at once when the form has no session.
 */
#include "print/ui/PrintCommands.h"

#include "app/ProgramData.h"
#include "app/ShellOpen.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/ToolRegistry.h"
#include "imaging/Codecs.h"
#include "print/PdfViewer.h"
#include "print/PosterTiles.h"
#include "print/fPrintModul.h"
#include "print/fSelectPrintMode.h"
#include "print/fStarSchnitt.h"
#include "print/ui/ReportPreview.h"
#include "widgets/ui/DialogService.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <memory>

namespace print {
namespace {

// What lasts for the program run: the output window's last choice.
struct PrintState {
    // Handed to each print module window, so the next one can open with the output picked before.
    OutputChoice lastOutput = OutputChoice::None;
};

// Fills the print module's context from the form and session and runs the window modally. Mail
// mode turns texts off and forces metric sizes whatever the form's setting: Mail with inchMode
// true still gives inchMode false.
void runPrintModule(editor::TBildModulForm& form, PrintState& state, PrintModuleMode mode)
{
    editor::EditorSession* session = form.session();
    if (session == nullptr)
        return;
    PrintModuleContext context;
    context.mode = mode;
    context.textsAllowed = mode != PrintModuleMode::Mail;
    context.languageIndex = form.startValues().languageIndex;
    context.inchMode = mode != PrintModuleMode::Mail && form.inchMode();
    context.userDataFolder = session->userDataFolder();
    context.workTempFolder = session->workTempFolder();
    context.productTitle = form.startValues().windowTitle;
    // The start folder for opening one picture, with the documents location passed along to
    // startFolder.
    context.openFolder = session->startFolder(editor::FolderFile::OpenOnePicture,
                                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    context.moduleLines = session->moduleLines();
    // The module reaches the desktop only through these two callbacks: opening a path with the
    // shell and finding the default PDF viewer.
    PrintModuleDesktop desktop{[](const QString& path) { return app::openWithShell(path); }, [] { return defaultPdfViewer(); }};
    TPrintModulForm window(form.toolLook(), context, state.lastOutput, desktop, &form);
    widgets::DialogService::instance().runModal(&window);
}

// Runs the poster window on the working picture, with tiles going into the poster folder under the
// user data folder. Only an accepted window with at least one tile leads to the preview of the
// poster report, in the same inch or metric units.
void runPoster(editor::TBildModulForm& form)
{
    editor::EditorSession* session = form.session();
    if (session == nullptr)
        return;
    const bool inch = form.inchMode();
    const QString folder = QDir(session->userDataFolder()).filePath(QLatin1String(kPosterFolderName));
    TStarschnittForm window(form.toolLook(), session->workingPicture(), inch, folder,
                            [&form] { form.openHelpTopic(QLatin1String(app::kHelpTopicPrint)); }, &form);
    if (widgets::DialogService::instance().runModal(&window) != QDialog::Accepted || window.tiles().isEmpty())
        return;
    showReportPreview(&form, posterReport(window.tiles(), inch), form.startValues().windowTitle);
}

// The current picture alone, straight into the preview.
void runDirectPrint(editor::TBildModulForm& form)
{
    editor::EditorSession* session = form.session();
    if (session == nullptr)
        return;
    // A fixed file name in the work temp folder, so each direct print writes over the last one's
    // file.
    const QString file = QDir(session->workTempFolder()).filePath(QStringLiteral("PrintImageEn.jpg"));
    try {
        imaging::savePicture(session->workingPicture(), file, imaging::SaveJpeg, 24, 4);
    } catch (const imaging::ImagingError& error) {
        // A failed save ends with a warning and no preview.
        widgets::DialogService::instance().warning(&form, form.startValues().windowTitle, QString::fromStdString(error.what()));
        return;
    }
    showReportPreview(&form, singlePictureReport(file, session->workingPicture().size(), form.inchMode()),
                      form.startValues().windowTitle);
}

} // namespace

void registerPrintCommands(editor::ToolRegistry& tools)
{
    // Created once and captured by value in the four handlers that open the print module, so the
    // last output choice survives between commands; the poster handler takes none.
    const auto state = std::make_shared<PrintState>();
    tools.addCommand({QStringLiteral("DuzarirevovStarten"),
                      [state](editor::TBildModulForm& form) {
                          // The calendar choice is offered only when the form has an enabled
                          // calendar print action.
                          QAction* calendar = form.commandAction(QStringLiteral("KalenderDrucken"));
                          const PrintChoice choice = runSelectPrintMode(&form, form.toolLook(), calendar && calendar->isEnabled());
                          // Cancel, mail and calendar leave here, before printCommandClick, so
                          // only the printing choices pass through it.
                          switch (choice) {
                          case PrintChoice::None: return;
                          case PrintChoice::Mail: runPrintModule(form, *state, PrintModuleMode::Mail); return;
                          case PrintChoice::Calendar: calendar->trigger(); return;
                          default: break;
                          }
                          form.printCommandClick(QStringLiteral("DuzarirevovStarten"));
                          // The remaining choices dispatch by value after printCommandClick; a
                          // value matching none of them does nothing more.
                          if (choice == PrintChoice::Direct)
                              runDirectPrint(form);
                          else if (choice == PrintChoice::Pictures)
                              runPrintModule(form, *state, PrintModuleMode::Pictures);
                          else if (choice == PrintChoice::Album)
                              runPrintModule(form, *state, PrintModuleMode::Album);
                          else if (choice == PrintChoice::Poster)
                              runPoster(form);
                      },
                      {}});
    tools.addCommand({QStringLiteral("BilderDrucken"),
                      [state](editor::TBildModulForm& form) {
                          form.printCommandClick(QStringLiteral("BilderDrucken"));
                          runPrintModule(form, *state, PrintModuleMode::Pictures);
                      },
                      {}});
    tools.addCommand({QStringLiteral("FotoalbumDrucken"),
                      [state](editor::TBildModulForm& form) {
                          form.printCommandClick(QStringLiteral("FotoalbumDrucken"));
                          runPrintModule(form, *state, PrintModuleMode::Album);
                      },
                      {}});
    // Mail runs the module without printCommandClick, just as it does from the selection window.
    tools.addCommand({QStringLiteral("BilderPerEMail"),
                      [state](editor::TBildModulForm& form) { runPrintModule(form, *state, PrintModuleMode::Mail); },
                      {}});
    tools.addCommand({QStringLiteral("PosterDrucken"),
                      [](editor::TBildModulForm& form) {
                          form.printCommandClick(QStringLiteral("PosterDrucken"));
                          runPoster(form);
                      },
                      {}});
}

} // namespace print
