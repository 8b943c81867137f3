#pragma once
// The window side of the tool hand-over: a tool window shown modally (through DialogService,
// so tests drive it) becomes the tool callback of ToolHandOver.h, DrawingSurface.h and
// SeriesRun.h.

#include "editor/DrawingSurface.h"
#include "editor/SeriesRun.h"
#include "editor/ToolHandOver.h"

#include <QDialog>
#include <functional>
#include <memory>

class QWidget;

namespace editor {

class EditorSession;

// Shows the window modally; Ok when it was accepted.
ToolOutcome runToolWindow(QDialog* window);

// Shows the message of a failed or unwritten hand-over as a warning; nothing for Done or
// Cancelled.
// True when a message was shown.
bool reportHandOverFailure(QWidget* parent, const QString& title, const HandOverResult& result);

// File hand-over with a tool window made for this use and freed afterwards. `make` gets the
// call (path of the hand-over file); `collect` reads the result of an accepted window (without
// it the window is expected to have written the hand-over file).
using MakeFileToolWindow = std::function<std::unique_ptr<QDialog>(const FileHandOverCall& call)>;
using CollectFileToolResult = std::function<FileToolResult(QDialog& window)>;
HandOverResult runFileToolWindow(EditorSession& session, FileTool tool, const MakeFileToolWindow& make,
                                 const CollectFileToolResult& collect = {});

// File hand-over with a window that works on the hand-over file's picture: `make` gets it
// loaded at 24 bits. A file that cannot be read ends the call as Failed with its reason.
using MakePictureToolWindow = std::function<std::unique_ptr<QDialog>(const imaging::Picture& picture)>;
HandOverResult runPictureToolWindow(EditorSession& session, FileTool tool, const MakePictureToolWindow& make,
                                    const CollectFileToolResult& collect = {});

// Bitmap copy with a tool window: `make` gets the copy; `collect` runs after the window was
// accepted and fills `back` (undo step, result).
using MakeBitmapToolWindow = std::function<std::unique_ptr<QDialog>(const imaging::Picture& copy)>;
using CollectBitmapToolResult = std::function<void(QDialog& window, BitmapCopyReturn& back)>;
HandOverResult runBitmapToolWindow(EditorSession& session, const MakeBitmapToolWindow& make,
                                   const CollectBitmapToolResult& collect);

// Hooks for a series run from a window: pending events run after each picture, the wait
// cursor is on during the run, `abort` is read between pictures.
SeriesHooks windowSeriesHooks(std::function<bool()> abort);

} // namespace editor
