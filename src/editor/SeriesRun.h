#pragma once
// Series runs: one operation over every entry of the file list (the batch window chooses the
// operation and gathers its settings before the run).
//
// runSeries visits the entries in list order. For each: select it, show its working file
// again as a click would (forced, so the picture comes fresh from its file; the undo ring is
// emptied), apply the operation, let pending events run, then read the abort flag. An entry
// whose working file cannot be read ends the run before it (`unreadable` names it). The busy
// hook is on for the whole run and switched off on every exit path. A change whose working
// file cannot be written stops the run there (the change is kept in memory, see
// EditorSession.h): the next pictures would meet the same full disk or missing folder.
//
// Operations that need a tool window (brightness, automatic improvement, colour, sharpen,
// watermark) plug in as a SeriesOperation of their own; resizeEntryForSeries and
// shadowEntryForSeries are the two that need none.

#include "imaging/Picture.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace editor {

class EditorSession;

// One picture: the entry is selected and shown; return false when it could not be done (the
// run goes on, the entry is reported).
using SeriesOperation = std::function<bool(EditorSession& session, int index)>;

struct SeriesHooks {
    std::function<void()> processEvents;  // e.g. QCoreApplication::processEvents
    std::function<bool()> abortRequested; // read after each picture
    std::function<void(bool busy)> busy;  // hour-glass cursor on / off
    std::function<void(int done, int count)> progress; // after each picture (done 1-based)
};

struct SeriesRunResult {
    int visited = 0;      // entries the operation was applied to
    bool aborted = false; // the abort flag stopped the run before the last entry
    QStringList failed;   // display names of entries the operation could not do
    QString unreadable;   // set when an entry's picture could not be read: its display name (the
                          // run stopped there)
    QString unwritten;    // set when a working file could not be written: why (the run stopped)
};

SeriesRunResult runSeries(EditorSession& session, const SeriesOperation& operation,
                          const SeriesHooks& hooks = {});

// The height the resize run gives a picture of `size` at `width`: round(width / (w / h)),
// at least 1.
int seriesResizeHeight(QSize size, int width);

// "Bei allen Bildern die Größe verändern": the working picture resized to
// width x round(width / (w / h)) (at least 1) with resampling, written as JPEG quality factor 4
// straight to the entry's working file; the thumbnail stays. False for a width outside
// 1..25000 or a failed resize (nothing changed) or write (the change is kept in memory).
bool resizeEntryForSeries(EditorSession& session, int width);
// The whole run; afterwards Modified is set (when at least one picture was visited).
SeriesRunResult runResizeSeries(EditorSession& session, int width, const SeriesHooks& hooks = {});

// "Allen Bildern einen Schatten hinzufügen": the working picture gets the framed shadow of
// fx/FramedShadow.h on the background `colour` and is committed (no undo step: the ring was
// just emptied).
bool shadowEntryForSeries(EditorSession& session, QRgb colour);
// The whole run; afterwards Modified is set and the current working file is shown again
// (forced).
SeriesRunResult runShadowSeries(EditorSession& session, QRgb colour, const SeriesHooks& hooks = {});

} // namespace editor
