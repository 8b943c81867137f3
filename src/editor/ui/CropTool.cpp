/*
 * Runs the crop window once per call inside a file hand-over. The window gets the kept choices,
 * the current picture's name and a maximised state, then receives the hand-over path and maps its
 * outcome to ok or cancel. Its choices are stored back whatever the outcome.
 */
#include "editor/ui/CropTool.h"

#include "editor/EditorSession.h"
#include "editor/ToolHandOver.h"
#include "editor/fCrop.h"
#include "editor/ui/HandOverRunner.h"

namespace editor {

namespace {

// The window is made anew for each use; what the user chose lives on here.
CropChoices& keptChoices()
{
    // Function-local static: created on first use and kept for the rest of the program.
    static CropChoices choices;
    return choices;
}

} // namespace

CropToolResult runCropTool(QWidget* parent, EditorSession& session, const widgets::ToolLook& look)
{
    CropToolResult result;
    TCropForm form(look, parent);
    form.setChoices(keptChoices());
    const int index = session.currentIndex();
    // With no valid current index, no picture name is set.
    if (index >= 0 && index < int(session.entries().size()))
        form.setPictureName(session.entries()[std::size_t(index)].displayName);
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
    const HandOverResult handOver = runFileHandOver(session, FileTool::Crop, [&](const FileHandOverCall& call) {
        form.setHandOverPath(call.path);
        return runToolWindow(&form) == ToolOutcome::Ok ? FileToolResult::ok() : FileToolResult::cancel();
    });
    // Stored even when the user cancels.
    keptChoices() = form.choices();
    reportHandOverFailure(parent, look.windowTitle, handOver);
    // Counts as accepted only when the hand-over actually changed the picture.
    result.accepted = handOver.pictureChanged();
    result.perspectiveUsed = result.accepted && form.perspectiveChosen();
    return result;
}

} // namespace editor
