/*
 * Registers the editor command "KalenderDrucken", which opens the calendar window modally over the
 * editor form once its session lists at least kCalendarMonths pictures. One CalendarState, held by
 * the command's closure through a shared_ptr, keeps the last output choice from one run to the
 * next, so the window's print destination carries over after it closes. runCalendar copies the
 * session's folders, the language, the inch mode and the picture lines into a CalendarContext, and
 * hands the window the shell-open and PDF-viewer functions.
 */
#include "calendar/ui/CalendarCommands.h"

#include "app/ShellOpen.h"
#include "calendar/CalendarRows.h"
#include "calendar/fKalenderModulForm.h"
#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/ToolRegistry.h"
#include "print/PdfViewer.h"
#include "widgets/ui/DialogService.h"

#include <QStandardPaths>
#include <memory>

namespace calendar {
namespace {

// Lives as long as the registered command, through the shared_ptr captured below, and starts at
// None.
struct CalendarState {
    print::OutputChoice lastOutput = print::OutputChoice::None;
};

bool enoughPictures(const editor::TBildModulForm& form)
{
    // The null test comes first, so entries() is never reached without a session.
    return form.session() != nullptr && form.session()->entries().size() >= std::size_t(kCalendarMonths);
}

void runCalendar(editor::TBildModulForm& form, CalendarState& state)
{
    editor::EditorSession* session = form.session();
    if (session == nullptr || !enoughPictures(form))
        return;
    CalendarContext context;
    context.languageIndex = form.startValues().languageIndex;
    context.inchMode = form.inchMode();
    context.userDataFolder = session->userDataFolder();
    context.workTempFolder = session->workTempFolder();
    context.programFolder = session->programFolder();
    // The folder last used for opening one picture, or the user's documents folder as fallback, is
    // where the PDF save dialog starts.
    context.openFolder = session->startFolder(editor::FolderFile::OpenOnePicture,
                                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    context.moduleLines = session->moduleLines();
    print::PrintModuleDesktop desktop{[](const QString& path) { return app::openWithShell(path); },
                                      [] { return print::defaultPdfViewer(); }};
    TKalenderModulForm window(form.toolLook(), context, state.lastOutput, desktop, &form);
    widgets::DialogService::instance().runModal(&window);
}

} // namespace

void registerCalendarCommands(editor::ToolRegistry& tools)
{
    const auto state = std::make_shared<CalendarState>();
    // The second function decides whether the command is offered; runCalendar repeats the same
    // twelve-picture test before it opens the window.
    tools.addCommand({QStringLiteral("KalenderDrucken"),
                      [state](editor::TBildModulForm& form) { runCalendar(form, *state); },
                      [](const editor::TBildModulForm& form) { return enoughPictures(form); }});
}

} // namespace calendar
