#pragma once
// The drawing-surface hand-over: the editor puts the working picture on the effect host's
// surface (through "Assign.bmp"/"Assign.jpg" in UserDataFolder), the tool window works on the
// surface and, on its OK, calls one of the take-back operations.
//
//   LoadDrawingSurface          HighQuality: 32-bit "Assign.bmp"; else JPEG qf 4 "Assign.jpg";
//                               loaded into the surface.
//   LoadDrawingSurfaceReduced   notes the working picture's width and height, writes
//                               "Assign.jpg" and re-encodes it with its longer side 1000 pixels
//                               (JPEG quality 95). In HighQuality: LoadDrawingSurface.
//   TakeBackFromDrawingSurface  the surface's result: undo step, written to Assign.bmp/.jpg,
//                               loaded into the working picture, committed.
//   TakeBackEnlarged            the same, the JPEG first re-encoded to the noted size
//                               (quality 95). In HighQuality or without a noted size: as above.
//   TakeBackFromEffectImage     the same with a picture the tool hands (effect catalogue).
//
// Each take-back records exactly one undo step; an error after it leaves the step recorded.

#include "editor/ToolHandOver.h"
#include "imaging/Picture.h"

#include <QSize>
#include <QString>

namespace editor {

class EditorSession;

// The surface an effect host works on. The editor writes `picture` before every use; effects
// read `picture` and write `result`; the editor takes `result` back. Loading sets `result` to
// a copy of `picture`, so taking back without any effect gives the picture unchanged.
// Both are 24-bit pictures (see imaging/Picture.h for the layout). User-interface thread only.
struct DrawingSurface {
    imaging::Picture picture; // the source picture (the host's Picture)
    imaging::Picture result;  // the working bitmap (the host's WorkBitmap)
};

// Longer side of the reduced surface.
inline constexpr int kReducedSurfaceSide = 1000;
// libjpeg quality of the re-encoded reduced and enlarged JPEGs.
inline constexpr int kSurfaceJpegQuality = 95;

// The size a picture of `size` gets when its longer side becomes `longer`, the other side
// round(other / longerSide * longer), at least 1.
QSize sizeWithLongerSide(QSize size, int longer);

class DrawingSurfaceHandOver {
public:
    // Both must outlive this object.
    DrawingSurfaceHandOver(EditorSession& session, DrawingSurface& surface);

    HandOverResult LoadDrawingSurface();
    HandOverResult LoadDrawingSurfaceReduced();
    HandOverResult TakeBackFromDrawingSurface();
    HandOverResult TakeBackEnlarged();
    HandOverResult TakeBackFromEffectImage(const imaging::Picture& effectResult);

    DrawingSurface& surface() { return surface_; }
    // The working picture's size noted by the last LoadDrawingSurfaceReduced (empty before and
    // after a full-size load).
    QSize notedSize() const { return notedSize_; }
    // The hand-over file the current HighQuality state uses.
    QString assignFile() const;
    // Deletes "Assign.bmp" and "Assign.jpg".
    void removeAssignFiles() const;
    // True once a take-back has run since the last load; the result of the last one.
    bool tookBack() const { return tookBack_; }
    const HandOverResult& lastTakeBack() const { return lastTakeBack_; }

private:
    HandOverResult load(bool reduced);
    HandOverResult takeBack(const imaging::Picture& result, bool enlarge);

    EditorSession& session_;
    DrawingSurface& surface_;
    QSize notedSize_;
    QSize reducedSize_;
    bool tookBack_ = false;
    HandOverResult lastTakeBack_;
};

enum class SurfaceSize { Full, Reduced };

// A tool that works on the drawing surface: on its OK it calls a take-back itself.
using SurfaceToolRun = std::function<ToolOutcome(DrawingSurfaceHandOver& handOver)>;

// Loads the surface (full or reduced, with HighQuality off for the call when asked), runs the
// tool, and removes the Assign files afterwards on every exit path. Cancelled when the tool
// was left without OK; Failed when the load failed (tool not run) or a take-back it called
// failed; Done otherwise.
HandOverResult runDrawingSurfaceTool(EditorSession& session, DrawingSurface& surface,
                                     SurfaceSize size, bool highQualityOff,
                                     const SurfaceToolRun& run);

} // namespace editor
