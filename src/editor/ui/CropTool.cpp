#include "editor/ui/CropTool.h"

#include "editor/EditorSession.h"
#include "editor/ToolHandOver.h"
#include "editor/fCrop.h"
#include "widgets/ui/DialogService.h"

namespace editor {

namespace {

// The window is made anew for each use; what the user chose lives on here.
CropChoices& keptChoices()
{
    static CropChoices choices;
    return choices;
}

} // namespace

CropToolResult runCropTool(QWidget* parent, EditorSession& session, const widgets::ToolLook& look)
{
    CropToolResult result;
    TCropForm form(look, parent);
    form.setChoices(keptChoices());
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
    const HandOverResult handOver = runFileHandOver(session, FileTool::Crop, [&](const FileHandOverCall& call) {
        form.setHandOverPath(call.path);
        const int answer = widgets::DialogService::instance().runModal(&form);
        return answer == QDialog::Accepted ? FileToolResult::ok() : FileToolResult::cancel();
    });
    keptChoices() = form.choices();
    if (handOver.status == HandOverStatus::Failed) {
        widgets::DialogService::instance().warning(parent, look.windowTitle, handOver.error);
        return result;
    }
    result.accepted = handOver.done();
    result.perspectiveUsed = result.accepted && form.perspectiveChosen();
    return result;
}

} // namespace editor
