/*
 * Turns modal tool windows into the callbacks used by file hand-over, bitmap copy and series runs.
 * runToolWindow is the single place a window is shown, through DialogService. The file and bitmap
 * variants create one window per call and free it through unique_ptr. A null window or a rejected
 * dialog counts as cancel. runPictureToolWindow adds loading of the hand-over file in front of
 * runFileToolWindow.
 */
#include "editor/ui/HandOverRunner.h"

#include "imaging/Codecs.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

namespace editor {

ToolOutcome runToolWindow(QDialog* window)
{
    const int result = widgets::DialogService::instance().runModal(window);
    return result == QDialog::Accepted ? ToolOutcome::Ok : ToolOutcome::Cancel;
}

bool reportHandOverFailure(QWidget* parent, const QString& title, const HandOverResult& result)
{
    // Done and Cancelled produce no message and return false.
    if (result.status != HandOverStatus::Failed && result.status != HandOverStatus::Unwritten)
        return false;
    widgets::DialogService::instance().warning(parent, title, result.error);
    return true;
}

HandOverResult runFileToolWindow(EditorSession& session, FileTool tool, const MakeFileToolWindow& make,
                                 const CollectFileToolResult& collect)
{
    return runFileHandOver(session, tool, [&](const FileHandOverCall& call) {
        const std::unique_ptr<QDialog> window = make(call);
        // A window that could not be made counts as cancel, just like a rejected one.
        if (!window || runToolWindow(window.get()) != ToolOutcome::Ok)
            return FileToolResult::cancel();
        // Without collect, the accepted window is taken to have written the hand-over file itself.
        return collect ? collect(*window) : FileToolResult::ok();
    });
}

HandOverResult runPictureToolWindow(EditorSession& session, FileTool tool, const MakePictureToolWindow& make,
                                    const CollectFileToolResult& collect)
{
    QString unreadable;
    const HandOverResult result = runFileToolWindow(
        session, tool,
        [&](const FileHandOverCall& call) -> std::unique_ptr<QDialog> {
            imaging::Picture picture;
            try {
                picture = imaging::loadPicture(call.path, 24);
            } catch (const std::exception& error) {
                // The reason is kept, and returning null makes the inner run end as cancel.
                unreadable = QString::fromUtf8(error.what());
                return nullptr;
            }
            return make(picture);
        },
        collect);
    // A load failure turns that cancel into Failed carrying the reason.
    return unreadable.isEmpty() ? result : HandOverResult::failed(unreadable, false);
}

HandOverResult runBitmapToolWindow(EditorSession& session, const MakeBitmapToolWindow& make,
                                   const CollectBitmapToolResult& collect)
{
    return runBitmapCopy(session, [&](const imaging::Picture& copy, BitmapCopyReturn& back) {
        const std::unique_ptr<QDialog> window = make(copy);
        if (!window || runToolWindow(window.get()) != ToolOutcome::Ok)
            return ToolOutcome::Cancel;
        // Without collect, back is left as runBitmapCopy passed it in.
        if (collect)
            collect(*window, back);
        return ToolOutcome::Ok;
    });
}

SeriesHooks windowSeriesHooks(std::function<bool()> abort)
{
    SeriesHooks hooks;
    hooks.processEvents = [] { QCoreApplication::processEvents(); };
    hooks.abortRequested = std::move(abort);
    // The shared pointer keeps the lambda copyable for std::function, and all copies share one
    // cursor state. emplace turns the wait cursor on and reset turns it off.
    hooks.busy = [wait = std::make_shared<std::optional<widgets::WaitCursor>>()](bool on) {
        if (on)
            wait->emplace();
        else
            wait->reset();
    };
    return hooks;
}

} // namespace editor
