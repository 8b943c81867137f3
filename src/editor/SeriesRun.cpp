/*
 * Runs one operation over every file-list entry of an EditorSession and gathers the outcome into a
 * SeriesRunResult. For each entry the session selects and shows it, resets undo, and applies the
 * operation. The hooks then report progress and pump events, and the write-failure count and the
 * abort flag decide whether the run goes on. The resize and shadow runs wrap runSeries with their
 * own per-entry step and then mark the session modified.
 */
#include "editor/SeriesRun.h"

#include "editor/EditorSession.h"
#include "fx/FramedShadow.h"
#include "imaging/Geometry.h"

#include <cmath>

namespace editor {
namespace {

constexpr int kMaxSeriesWidth = imaging::kMaxPictureSide;

// Switches busy on in the constructor and off in the destructor, so every break and any exception
// from the operation still switches it off. It holds a reference, so the hooks object must outlive
// the guard.
class BusyGuard {
public:
    explicit BusyGuard(const std::function<void(bool)>& busy) : busy_(busy)
    {
        if (busy_)
            busy_(true);
    }
    ~BusyGuard()
    {
        if (busy_)
            busy_(false);
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    const std::function<void(bool)>& busy_;
};

} // namespace

SeriesRunResult runSeries(EditorSession& session, const SeriesOperation& operation, const SeriesHooks& hooks)
{
    SeriesRunResult result;
    const BusyGuard busy(hooks.busy);
    const int count = int(session.entries().size());
    // The list size is read again on each pass because the operation or the pumped events may
    // shrink the list. `count` stays the starting size for progress reports.
    for (int i = 0; i < count && i < int(session.entries().size()); ++i) {
        // A copy rather than a reference, because the list may change while this entry is being
        // processed.
        const FileListEntry entry = session.entries()[i];
        // Shown as a click with ShownItem cleared: always loaded from the working file.
        ShowResult shown = session.selectEntry(i);
        if (!shown.shown)
            shown = session.showWorkingFile(entry.workingFile, true);
        session.resetUndo();
        // A picture whose file cannot be read ends the run there: the pictures before it stay
        // changed, this one and the rest are left as they are.
        if (!shown.shown) {
            result.unreadable = entry.displayName;
            break;
        }
        // Comparing the failure count before and after the operation catches a failed write even
        // when the operation itself returned true.
        const int writeFailuresBefore = session.writeFailures();
        if (!operation(session, i))
            result.failed << entry.displayName;
        ++result.visited;
        if (hooks.progress)
            hooks.progress(i + 1, count);
        if (hooks.processEvents)
            hooks.processEvents();
        if (session.writeFailures() != writeFailuresBefore) {
            result.unwritten = session.lastWriteFailure();
            // Aborted is set only when entries remain, so a write failure on the last entry sets
            // unwritten but not aborted.
            result.aborted = i + 1 < count;
            break;
        }
        // The abort flag is read only when another entry follows, so a request made after the last
        // picture is not reported as an abort.
        if (i + 1 < count && hooks.abortRequested && hooks.abortRequested()) {
            result.aborted = true;
            break;
        }
    }
    return result;
}

int seriesResizeHeight(QSize size, int width)
{
    const double proportion = double(size.width()) / size.height();
    // Example: 4000x3000 at width 800 gives proportion 1.333 and height 600. The lower bound of 1
    // keeps a very wide picture from getting height 0.
    return std::max(1, int(std::nearbyint(width / proportion)));
}

bool resizeEntryForSeries(EditorSession& session, int width)
{
    if (width < 1 || width > kMaxSeriesWidth || session.workingPicture().isNull() || session.workingFile().isEmpty())
        return false;
    imaging::Picture sized = session.workingPicture();
    try {
        imaging::sizePicture(sized, width, seriesResizeHeight(sized.size(), width), imaging::SizeResample);
    } catch (const std::exception&) {
        return false;
    }
    session.setWorkingPicture(sized);
    return session.commitWorkingPictureAsJpeg().written();
}

SeriesRunResult runResizeSeries(EditorSession& session, int width, const SeriesHooks& hooks)
{
    const SeriesRunResult result =
        runSeries(session, [width](EditorSession& s, int) { return resizeEntryForSeries(s, width); }, hooks);
    // Modified is set whenever at least one entry was visited, even if every operation failed.
    if (result.visited > 0)
        session.setModified(true);
    return result;
}

bool shadowEntryForSeries(EditorSession& session, QRgb colour)
{
    if (session.workingPicture().isNull())
        return false;
    try {
        imaging::Picture framed = session.workingPicture();
        fx::FramedShadowParameters parameters;
        parameters.background = colour;
        fx::applyFramedShadow(framed, parameters);
        session.setWorkingPicture(framed);
    } catch (const std::exception&) {
        return false;
    }
    return session.commitWorkingPicture().written();
}

SeriesRunResult runShadowSeries(EditorSession& session, QRgb colour, const SeriesHooks& hooks)
{
    const SeriesRunResult result =
        runSeries(session, [colour](EditorSession& s, int) { return shadowEntryForSeries(s, colour); }, hooks);
    if (result.visited > 0) {
        session.setModified(true);
        // Showing the current working file again, forced, makes the displayed picture come from
        // its file after the run.
        session.showWorkingFile(session.workingFile(), true);
    }
    return result;
}

} // namespace editor
