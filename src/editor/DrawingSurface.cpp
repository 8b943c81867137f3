/*
 * Moves the working picture to an effect host's drawing surface and back through a hand-over file
 * in the user data folder. load writes the picture, can shrink the JPEG so its longer side is
 * kReducedSurfaceSide, and reads the file into both surface fields. takeBack pushes an undo step,
 * writes the result, can enlarge it to the size noted at load, and commits it as the working
 * picture. runDrawingSurfaceTool wraps one load, the tool run and the file cleanup, and returns
 * the last take-back the tool made.
 */
#include "editor/DrawingSurface.h"

#include "editor/EditorSession.h"
#include "editor/HandOverFiles.h"
#include "imaging/Codecs.h"

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

constexpr auto kAssignBmp = "Assign.bmp";
constexpr auto kAssignJpg = "Assign.jpg";

// A Done result that records only whether an undo step was taken.
HandOverResult doneResult(bool undoRecorded)
{
    HandOverResult result;
    result.status = HandOverStatus::Done;
    result.undoRecorded = undoRecorded;
    return result;
}

} // namespace

QSize sizeWithLongerSide(QSize size, int longer)
{
    // An empty size or a target below 1 gives an empty QSize.
    if (size.isEmpty() || longer < 1)
        return {};
    const int longerSide = std::max(size.width(), size.height());
    // The longer side becomes exactly `longer`, and the other is scaled and rounded, at least 1:
    // 4000x3000 with 1000 gives 1000x750. A square gets `longer` on both sides.
    const auto side = [&](int s) {
        return s == longerSide ? longer : std::max(1, int(std::nearbyint(double(s) / longerSide * longer)));
    };
    return {side(size.width()), side(size.height())};
}

DrawingSurfaceHandOver::DrawingSurfaceHandOver(EditorSession& session, DrawingSurface& surface)
    : session_(session), surface_(surface)
{
}

QString DrawingSurfaceHandOver::assignFile() const
{
    // HighQuality picks the BMP name, otherwise the JPEG name.
    return session_.userDataFolder() + (session_.highQuality() ? kAssignBmp : kAssignJpg);
}

void DrawingSurfaceHandOver::removeAssignFiles() const
{
    // Both names are removed, so a file left under the other quality setting is deleted too.
    removeHandOverFile(session_.userDataFolder() + kAssignBmp);
    removeHandOverFile(session_.userDataFolder() + kAssignJpg);
}

HandOverResult DrawingSurfaceHandOver::LoadDrawingSurface()
{
    return load(false);
}

HandOverResult DrawingSurfaceHandOver::LoadDrawingSurfaceReduced()
{
    return load(true);
}

HandOverResult DrawingSurfaceHandOver::load(bool reduced)
{
    // Each load starts a fresh hand-over with no take-back and no noted sizes, so a full-size load
    // clears what an earlier reduced load noted.
    tookBack_ = false;
    lastTakeBack_ = {};
    notedSize_ = {};
    reducedSize_ = {};
    const imaging::Picture& working = session_.workingPicture();
    if (working.isNull())
        return HandOverResult::failed(QStringLiteral("There is no picture to hand over."), false);

    const bool highQuality = session_.highQuality();
    const QString path = assignFile();
    imaging::Picture loaded;
    try {
        writeHandOverPicture(working, path, highQuality);
        // Only the JPEG path is reduced. The file is read back resized to the target and written
        // again at kSurfaceJpegQuality.
        if (reduced && !highQuality) {
            const QSize target = sizeWithLongerSide(working.size(), kReducedSurfaceSide);
            writeJpegWithQuality(imaging::loadPictureResized(path, target.width(), target.height()), path,
                                 kSurfaceJpegQuality);
        }
        // The surface receives what the file decodes to, read at 24 bits, not the working picture
        // itself.
        loaded = imaging::loadPicture(path, 24);
    } catch (const std::exception& error) {
        // A write or read error becomes a Failed result; no undo step has been taken yet.
        return HandOverResult::failed(failureText(error), false);
    }
    // Sizes are noted only after the reduced file was read, so a failed load leaves none.
    if (reduced && !highQuality) {
        notedSize_ = working.size();
        reducedSize_ = loaded.size();
    }
    surface_.picture = loaded;
    // result starts equal to picture, so taking back without any effect returns the loaded
    // picture.
    surface_.result = loaded;
    return doneResult(false);
}

HandOverResult DrawingSurfaceHandOver::TakeBackFromDrawingSurface()
{
    return takeBack(surface_.result, false);
}

HandOverResult DrawingSurfaceHandOver::TakeBackEnlarged()
{
    return takeBack(surface_.result, true);
}

HandOverResult DrawingSurfaceHandOver::TakeBackFromEffectImage(const imaging::Picture& effectResult)
{
    return takeBack(effectResult, false);
}

HandOverResult DrawingSurfaceHandOver::takeBack(const imaging::Picture& result, bool enlarge)
{
    // Set before any check, so runDrawingSurfaceTool also reports a take-back that fails.
    tookBack_ = true;
    if (result.isNull()) {
        lastTakeBack_ = HandOverResult::failed(QStringLiteral("The drawing surface holds no picture."), false);
        return lastTakeBack_;
    }
    // Copied before the undo step: `result` may share pixels with the working picture.
    const imaging::Picture taken = result;
    // pushUndoStep runs either way; the result reports a recorded step only when the session does
    // not suppress undo.
    const bool undoRecorded = !session_.suppressUndo();
    session_.pushUndoStep();

    const bool highQuality = session_.highQuality();
    const QString path = assignFile();
    imaging::Picture loaded;
    try {
        writeHandOverPicture(taken, path, highQuality);
        // Enlarging applies only to a JPEG hand-over that followed a reduced load.
        if (enlarge && !highQuality && notedSize_.isValid()) {
            // The surface kept the reduced size: back to exactly the noted size. A surface that
            // changed its size gets the noted longer side, the other side in proportion.
            const QSize target = taken.size() == reducedSize_
                ? notedSize_
                : sizeWithLongerSide(taken.size(), std::max(notedSize_.width(), notedSize_.height()));
            // Example: noted 4000x3000 and reduced to 1000x750. An unchanged 1000x750 result goes
            // back to 4000x3000. A result cropped to 800x750 gets longer side 4000, so 4000x3750.
            writeJpegWithQuality(imaging::loadPictureResized(path, target.width(), target.height()), path,
                                 kSurfaceJpegQuality);
        }
        loaded = imaging::loadPicture(path, 24);
    } catch (const std::exception& error) {
        // A failure after the push still reports the undo step as recorded, and the working
        // picture is not replaced.
        lastTakeBack_ = HandOverResult::failed(failureText(error), undoRecorded);
        return lastTakeBack_;
    }
    session_.setWorkingPicture(loaded);
    // The working picture is replaced first; commitWorkingPicture's return goes into the committed
    // result.
    lastTakeBack_ = HandOverResult::committed(session_.commitWorkingPicture(), undoRecorded);
    return lastTakeBack_;
}

HandOverResult runDrawingSurfaceTool(EditorSession& session, DrawingSurface& surface, SurfaceSize size,
                                     bool highQualityOff, const SurfaceToolRun& run)
{
    // The guard lives until the function returns, so HighQuality is off for the whole load, tool
    // run and take-back when asked.
    const HighQualityOff qualityGuard(session, highQualityOff);
    DrawingSurfaceHandOver handOver(session, surface);
    // The destructor deletes both Assign files on every return and during unwinding. It is
    // declared after handOver, so it runs while handOver still exists.
    struct AssignCleanup {
        const DrawingSurfaceHandOver& handOver;
        ~AssignCleanup() { handOver.removeAssignFiles(); }
    } cleanup{handOver};

    const HandOverResult loaded =
        size == SurfaceSize::Reduced ? handOver.LoadDrawingSurfaceReduced() : handOver.LoadDrawingSurface();
    if (!loaded.done())
        return loaded;
    // The tool calls a take-back itself on its OK; this function only reads what happened.
    const ToolOutcome outcome = run(handOver);
    // What a take-back did is reported even when the tool then left without OK.
    if (handOver.tookBack())
        return handOver.lastTakeBack();
    // Left without OK and without a take-back: the default HandOverResult.
    if (outcome != ToolOutcome::Ok)
        return {};
    return doneResult(false);
}

} // namespace editor
