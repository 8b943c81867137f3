#pragma once
// How the working picture travels to a tool window and back.
//
//   File hand-over (runFileHandOver): the picture is written to a hand-over file in
//     UserDataFolder, the tool gets the path; on OK the editor records one undo step, loads the
//     result and commits. The hand-over file is deleted afterwards (not the crop window's).
//   Bitmap copy (runBitmapCopy): the tool gets a copy of the working picture; on OK the undo
//     step the tool asked for is recorded, its result goes into the working picture and the
//     editor commits.
//   Drawing surface: see DrawingSurface.h.   Series runs over every entry: see SeriesRun.h.
//
// A tool left with anything but OK changes nothing: no undo step, the working picture and its
// working file stay as they were. HighQuality is restored on every exit path, exceptions
// thrown by the tool included (they pass through to the caller after the clean-up).
// Logic only: the tool is a callback; ui/HandOverRunner.h runs a tool window through it.

#include "imaging/Picture.h"

#include <QString>
#include <functional>
#include <optional>
#include <span>

namespace editor {

class EditorSession;

// How a tool window was left: OK (modal result OK) or anything else.
enum class ToolOutcome { Ok, Cancel };

enum class HandOverStatus {
    Done,      // the result is in the working picture and its working file
    Cancelled, // the tool was left without OK (or a series run was stopped before it began)
    Failed,    // writing or loading a hand-over file failed; `error` says why
    Unwritten, // the result is in the working picture, but its working file could not be
               // written (the session keeps the change in memory); `error` says why
};

struct ChangeResult;

struct HandOverResult {
    HandOverStatus status = HandOverStatus::Cancelled;
    QString error;             // Failed: one sentence for the user (the window shows it)
    bool undoRecorded = false; // an undo step was recorded (it stays after a failure)

    bool done() const { return status == HandOverStatus::Done; }
    // The working picture holds the tool's result (the view must follow).
    bool pictureChanged() const { return status == HandOverStatus::Done || status == HandOverStatus::Unwritten; }
    static HandOverResult failed(const QString& message, bool undoRecorded);
    // Done, or Unwritten with the session's sentence.
    static HandOverResult committed(const ChangeResult& change, bool undoRecorded);
};

// Switches HighQuality off for its lifetime when `off` is set, and puts back the value it had
// on construction whatever happens in between.
class HighQualityOff {
public:
    HighQualityOff(EditorSession& session, bool off);
    ~HighQualityOff();
    HighQualityOff(const HighQualityOff&) = delete;
    HighQualityOff& operator=(const HighQualityOff&) = delete;

private:
    EditorSession& session_;
    bool saved_;
};

// ---- file hand-over --------------------------------------------------------------------------

// The tools that take the working picture through a file.
enum class FileTool {
    Crop,             // "Bild zuschneiden", "Papierabzüge vorbereiten"
    Frame,            // "Rahmen hinzufügen"
    Morph,            // "Bild verformen (Morphing)"
    Airbrush,         // "Zeichnen / Retuschieren"
    PictureInPicture, // "Bild in Bild zeichnen", "Cliparts einfügen", "Symbole und Linien",
                      // "Collagen erstellen"
    Masks,            // "Masken"
    ExpertFunctions,  // "Experten Funktionen"
};

enum class HandOverFormat {
    ByQuality,  // HighQuality: 32-bit BMP under stem + ".bmp"; else JPEG qf 4 under stem + ".jpg"
    AlwaysJpeg, // JPEG, quality factor 4, stem + ".jpg"
    AlwaysBmp32 // 32-bit BMP, stem + ".bmp"
};

struct FileToolParticulars {
    FileTool tool;
    const char* stem;         // "Assign", "rahmen", ...
    HandOverFormat format;
    // A result picture the tool hands back is saved under this name (in UserDataFolder) and
    // loaded from there; nullptr: under the hand-over file's own name.
    const char* resultFile;
    bool deleteAfter;         // hand-over (and result) file deleted when the call ends
    bool highQualityOff;      // HighQuality off for the whole call, commit included
};

// One row per FileTool, in the enum's order.
std::span<const FileToolParticulars> fileToolTable();
const FileToolParticulars& particularsOf(FileTool tool);
// The hand-over file's name for the given HighQuality state (HighQuality as it is during the
// call, i.e. off for tools that switch it off).
QString handOverFileName(FileTool tool, bool highQuality);
// Full path in the session's UserDataFolder, for the session's HighQuality state at call time.
QString handOverFilePath(const EditorSession& session, FileTool tool);

// What the tool gets.
struct FileHandOverCall {
    FileTool tool;
    QString path;     // the hand-over file, holding the working picture
    bool highQuality; // HighQuality during the call
};

// What the tool gives back.
struct FileToolResult {
    ToolOutcome outcome = ToolOutcome::Cancel;
    // The result picture. Without one the tool has written its result into the hand-over file
    // (any format we read) or left it as it was.
    std::optional<imaging::Picture> picture;
    // The result becomes a new picture of the list instead of replacing the working picture
    // (expert functions); needs `picture`.
    bool asNewPicture = false;
    // The new picture's working file is named stem + n + ".jpg" (EditorSession::addNewPicture).
    QString newPictureStem = QStringLiteral("new-");

    static FileToolResult ok() { return {ToolOutcome::Ok, std::nullopt, false, {}}; }
    static FileToolResult ok(const imaging::Picture& p) { return {ToolOutcome::Ok, p, false, {}}; }
    static FileToolResult cancel() { return {}; }
};

using FileToolRun = std::function<FileToolResult(const FileHandOverCall& call)>;

// Writes the working picture to the tool's hand-over file, runs the tool, and on OK records
// one undo step, loads the result and commits. Failed (nothing run) without a working picture.
HandOverResult runFileHandOver(EditorSession& session, FileTool tool, const FileToolRun& run);

// ---- bitmap copy -----------------------------------------------------------------------------

// The tool's side of a bitmap copy: what it asks for takes effect only when it returns OK,
// in this order: the undo step (of the picture as handed over), its result into the working
// picture, then the editor's commit.
class BitmapCopyReturn {
public:
    // The tool records the undo step itself (honours SuppressUndo).
    void recordUndoStep() { undoRequested_ = true; }
    // The tool's result for the working picture; without one the commit writes the picture
    // as it was handed over.
    void setResult(const imaging::Picture& result) { result_ = result; }

    bool undoRequested() const { return undoRequested_; }
    const std::optional<imaging::Picture>& result() const { return result_; }

private:
    bool undoRequested_ = false;
    std::optional<imaging::Picture> result_;
};

using BitmapToolRun = std::function<ToolOutcome(const imaging::Picture& copy, BitmapCopyReturn& back)>;

// Gives the tool a copy of the working picture; on OK applies what the tool asked for and
// commits. Failed (nothing run) without a working picture, or when the commit cannot write.
HandOverResult runBitmapCopy(EditorSession& session, const BitmapToolRun& run);

} // namespace editor
