#pragma once
// The editor's logic without windows: the working picture and its working files, the file list
// with thumbnails, opening one picture or a series, saving, new pictures, the undo ring,
// turning and resizing, the recent-files lists and the start-folder files.
//
// Windows gather parameters, ask the user, and call this class; it never shows anything.
// Questions and progress go through callbacks. Everything runs on the calling thread.
//
// A session owns its folders (see SessionFolders.h): creating one cleans up the folders of
// sessions no live process holds; destroying it removes its own folders.
//
// Typical tool hand-over:
//   session.pushUndoStep();                 // picture still unchanged
//   session.setWorkingPicture(result);
//   session.commitWorkingPicture();         // writes the working file, new thumbnail
// or in one call: session.applyChange(result).
//
// Every change reaches its working file through commitWorkingPicture(). When the file cannot
// be written the change stays in memory (shown again when its entry is selected), the commit
// says why, and saving that entry first tries the write again: a stale working file is never
// saved in place of the change.

#include "editor/FileList.h"
#include "editor/RecentFiles.h"
#include "editor/SessionFolders.h"
#include "editor/SourceFileInfo.h"
#include "editor/TurnPicture.h"
#include "editor/UndoRing.h"
#include "editor/WorkingFileWrite.h"
#include "imaging/Picture.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace editor {

// Folder files in UserDataFolder whose first line is a start folder of a dialog.
enum class FolderFile {
    OpenOnePicture,  // "oldonepic.ini"
    OpenSeries,      // "oldmorepics.ini"
    SaveOnePicture,  // "saveonepic.ini"
    SaveSeries,      // "saveallpic.ini"
};
QString folderFileName(FolderFile which);

enum class HistoryKind { Pictures, Series }; // "history1.ini", "history2.ini"

// The answer to "Bild ... existiert bereits. Möchten Sie es ersetzen?" while saving a series.
enum class OverwriteAnswer {
    Save,              // "Speichern"
    Skip,              // "Abbrechen": this file is not written
    SaveAllFromNowOn,  // "Speichern" with "Alle Bilder überschreiben" ticked: no more questions
};

// done = pictures handled so far (1-based after each), count = total, fileName = current file.
using ProgressCallback = std::function<void(int done, int count, const QString& fileName)>;
// Asked between pictures; true stops reading (the pictures read so far stay listed).
using AbortQuery = std::function<bool()>;
// Asked for each target that exists while questions are on; gets the full target path.
using OverwriteQuestion = std::function<OverwriteAnswer(const QString& targetPath)>;

// A source whose working file had to get another stem because an earlier source of the same
// series mapped to the same name (names differing only in case, e.g. "a.tif" and "a.TIF").
struct RenamedSource {
    QString sourceName;  // "a.TIF"
    QString displayName; // "a~2.tif": the name it is listed and saved under
};

struct ShowResult {
    bool shown = false;   // the picture was (re)loaded into the working picture
    bool reduced = false; // it was larger than 3600 pixels and is held reduced (show the notice)
};

struct OpenResult {
    bool opened = false;            // at least one picture is listed and shown
    bool fromProtectedFolder = false; // source was the program folder or WorkTempFolder:
                                    // the window shows the folder message (opening goes on)
    bool aborted = false;           // series only: the abort query stopped reading
    int listed = 0;                 // entries in the list afterwards
    int skipped = 0;                // files that could not be read
    ShowResult show;                // showing the first entry
    std::vector<RenamedSource> renamed;
    QString damage;                 // single picture: why it decoded only in part; empty when whole
};

struct SeriesSaveResult {
    int written = 0;
    int skipped = 0;           // answered "Abbrechen"
    QStringList skippedFiles;  // their working files
    QStringList failed;        // working files that could not be written
    QStringList writtenFiles;  // full target paths
    QString unwritten;         // why a change kept in memory still could not be written
};

enum class ChangeStatus {
    Written,   // the change is in the working picture and its working file
    Unwritten, // in the working picture only: its working file could not be written
    Failed,    // the operation failed: picture, undo ring and Modified are as they were
    Nothing,   // nothing to do (no picture or working file, nothing to undo, unknown kind)
};

// What became of a change of the working picture.
struct ChangeResult {
    ChangeStatus status = ChangeStatus::Nothing;
    QString message; // Unwritten and Failed: one sentence for the user

    bool written() const { return status == ChangeStatus::Written; }
};

// Thrown by saveCurrentPicture() when the picture's change could still not be written to its
// working file; what() is the sentence for the user.
class UnwrittenChangeError : public std::runtime_error {
public:
    explicit UnwrittenChangeError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

class EditorSession {
public:
    static constexpr int kMaxShownSide = 3600;

    // Creates the session folders under `userDataFolder` (ends in "/"), after removing folders
    // of sessions no live process holds. `programFolder` is ProgramFolder (examples, the folder
    // message). Throws std::runtime_error when the folders cannot be made.
    explicit EditorSession(const QString& userDataFolder, const QString& programFolder = {});
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // ---- folders and state ---------------------------------------------------------------
    const SessionFolders& folders() const { return *folders_; }
    QString userDataFolder() const { return folders_->userDataFolder(); }
    QString workTempFolder() const { return folders_->workTempFolder(); }
    QString thumbFolder() const { return folders_->thumbFolder(); }
    QString convertFolder() const { return folders_->convertFolder(); }
    QString programFolder() const { return programFolder_; }
    QString sourceFolder() const { return sourceFolder_; }
    void setSourceFolder(const QString& folder);

    // Full path of the current picture's working file (settable by the RAW import before it
    // appends its entry).
    QString workingFile() const { return workingFile_; }
    void setWorkingFile(const QString& path) { workingFile_ = path; }

    bool modified() const { return modified_; }
    void setModified(bool on) { modified_ = on; }
    // "GoodQuallity": working files are written as 32-bit BMP under their ".jpg" name.
    bool highQuality() const { return highQuality_; }
    void setHighQuality(bool on) { highQuality_ = on; }
    // With it on, pictures larger than kMaxShownSide are shown and edited at their full size
    // (from the next picture shown on).
    bool fullResolution() const { return fullResolution_; }
    void setFullResolution(bool on) { fullResolution_ = on; }
    // "Standort (GPS) beim Speichern entfernen": saved files carry no location.
    void setRemoveLocation(bool on) { removeLocation_ = on; }
    bool removeLocation() const { return removeLocation_; }
    // Series reading progress.
    int pictureCount() const { return pictureCount_; }
    int picturesDone() const { return picturesDone_; }
    // Set by the last addNewPicture*(), cleared when a picture or series is opened.
    bool newPictureFlag() const { return newPictureFlag_; }

    // ---- the working picture -------------------------------------------------------------
    const imaging::Picture& workingPicture() const { return picture_; }
    // Puts a picture into the view; nothing is written until commitWorkingPicture().
    void setWorkingPicture(const imaging::Picture& picture) { picture_ = picture; }
    // pushUndoStep(), setWorkingPicture(), commitWorkingPicture() in one.
    ChangeResult applyChange(const imaging::Picture& result);

    // Writes the working picture to its working file (BMP 32 bits in HighQuality, else JPEG
    // quality factor 4), makes a new numbered thumbnail, replaces the selected entry with it and
    // sets Modified. Nothing without a picture or a working file. When the file cannot be
    // written: Unwritten, the picture is kept in memory for its entry and saving refuses the
    // stale file until a later write succeeds.
    ChangeResult commitWorkingPicture();
    // The series resize's write: JPEG quality factor 4 whatever HighQuality says; the entry,
    // its thumbnail and Modified stay. A failure is kept in memory as above.
    ChangeResult commitWorkingPictureAsJpeg();

    // The working file writer (tests put in one that fails); an empty one restores the default.
    void setWorkingFileWriter(WorkingFileWriter writer);
    // The current picture (any entry, for the second) holds a change its working file does not.
    bool hasUnwrittenChange() const { return unwritten_.count(workingFile_) > 0; }
    bool hasUnwrittenChanges() const { return !unwritten_.empty(); }
    // The message of the last write that failed, and how many have failed so far.
    QString lastWriteFailure() const { return lastWriteFailure_; }
    int writeFailures() const { return writeFailures_; }

    // Loads a working file into the working picture (a change kept in memory for it instead of
    // the file). Does nothing when `path` is the file shown last and `force` is off. JPEG
    // working files larger than 3600 pixels on a side are loaded with the longer side 3600 and
    // the other round(other / longer * 3600). Errors leave the previous picture.
    ShowResult showWorkingFile(const QString& path, bool force);
    // The file shown last (empty before the first show).
    QString shownFile() const { return shownFile_; }

    // ---- the file list -------------------------------------------------------------------
    const std::vector<FileListEntry>& entries() const { return entries_; }
    int currentIndex() const { return currentIndex_; }
    // The entry texts (HTML fragments) in list order.
    QStringList entryTexts() const;
    // The module lines "thumb|display" in list order.
    QStringList moduleLines() const;
    // Selects an entry as a click does: when it is not the entry shown last, its working file
    // becomes WorkingFile, is shown (force off) and the undo ring is reset. Keeps Modified.
    ShowResult selectEntry(int index);

    // ---- opening -------------------------------------------------------------------------
    // Opens one picture: clears the list and WorkTempFolder, imports it, lists and shows it,
    // Modified := false, records it in RecentPictures, creates "FirstStart.ini".
    OpenResult openSinglePicture(const QString& path);
    // Reads every picture of `folder` in name order. A folder without picture files changes
    // nothing (opened false). Unreadable files are skipped; the abort query is asked after each
    // picture. `recordInHistory` off for the examples at first start (which also do not create
    // "FirstStart.ini").
    OpenResult readSeries(const QString& folder, const ProgressCallback& progress = {},
                          const AbortQuery& abort = {}, bool recordInHistory = true);
    // The same for the pictures `names` of `folder` (in the order given), as several pictures
    // dropped on the window.
    OpenResult readSeriesOf(const QString& folder, const QStringList& names, const ProgressCallback& progress = {},
                            const AbortQuery& abort = {}, bool recordInHistory = true);

    // ---- new pictures --------------------------------------------------------------------
    // Writes the picture as WorkTempFolder + stem + n + ".jpg" (smallest free n >= 1),
    // appends and selects its entry, shows it and sets the new-picture flag. Returns the
    // working file; empty on failure (nothing changed).
    QString addNewPicture(const imaging::Picture& picture, const QString& stem = QStringLiteral("new-"));
    // The same for a clipboard image (alpha flattened onto white); empty for a null image.
    QString addNewPictureFromImage(const QImage& image);
    // The RAW import's hand-back: writes a JPEG copy (quality 100) of the BMP `picture` under
    // the same name with ".jpg", makes it the working file, appends, selects and shows its
    // entry. Returns the working file; empty on failure (nothing changed).
    QString addImportedPicture(const QString& picture);
    // A picture of the given size filled with a colour ("Neues Bild").
    QString addNewBlankPicture(int width, int height, QRgb colour);

    // ---- undo ----------------------------------------------------------------------------
    void pushUndoStep();
    // Restores the newest step into the working picture and commits it. Nothing when there is
    // no step.
    ChangeResult undoLastStep();
    // Restores the last undone step (the undone picture was recorded by undoLastStep) and
    // commits it. Nothing when there is nothing to redo.
    ChangeResult redoLastStep();
    bool canUndo() const { return undo_.canUndo(); }
    bool canRedo() const { return undo_.canRedo(); }
    void resetUndo() { undo_.reset(); }
    bool suppressUndo() const { return undo_.suppressed(); }
    void setSuppressUndo(bool on) { undo_.setSuppressed(on); }
    const UndoRing& undoRing() const { return undo_; }

    // ---- turning and resizing ------------------------------------------------------------
    // Kinds 0..5 (see TurnPicture.h). Turns, then records an undo step and commits. A failed
    // turn changes nothing (Failed, with the reason); Nothing for a kind outside 0..5.
    ChangeResult rotateWorkingPicture(int kind, int angle = 0, bool rotateLeft = false);
    // Resamples to width x height (flag 2), then records an undo step and commits. Sizes outside
    // 1..25000 or a failed resize change nothing (Failed, with the reason).
    ChangeResult resizeWorkingPicture(int width, int height);

    // ---- saving --------------------------------------------------------------------------
    // The name the save dialog proposes: the working-file name with its marker turned back
    // into the extension, in `folder` (or bare when `folder` is empty).
    QString proposedSaveName(const QString& folder = {}) const;
    // The type change in the save dialog: copies the working file to its bare stem + the marker
    // of `newExtension` (".bmp", "png", ...; none for ".jpg") + ".jpg" (stem + "~" + n when
    // another entry owns that name), makes it WorkingFile and updates the selected entry. Returns the new working file; empty for an unknown extension
    // or a failed copy.
    QString changeSaveType(const QString& newExtension);
    // The file saveCurrentPicture(target) writes: the target's name with the marker's extension
    // (ask the overwrite question for this one).
    QString saveTargetFor(const QString& target) const;
    // Exports the working file to `target` (extension set by the marker), records the written
    // file in RecentPictures, writes the folder to "saveonepic.ini", Modified := false.
    // Returns the file written; throws on failure (Modified then unchanged). The window asks
    // the overwrite question before calling. Uses the working file as written, whatever
    // HighQuality says. A change kept in memory is written to the working file first; when
    // that still fails, UnwrittenChangeError and nothing is exported.
    QString saveCurrentPicture(const QString& target);
    // Writes the working file of every list entry into `folder` (other files in WorkTempFolder
    // are left alone). For each target that exists, `question` is asked until it answers
    // SaveAllFromNowOn; no question means overwrite. Writes "saveallpic.ini", records the
    // folder in RecentSeries (or the one file in RecentPictures when the list has one entry),
    // Modified := false, selects the last entry. Failures of single files are collected; an
    // entry whose change kept in memory still cannot be written is one of them (`unwritten`
    // says why) and its stale working file is not exported.
    SeriesSaveResult saveSeries(const QString& folder, const OverwriteQuestion& question = {},
                                const ProgressCallback& progress = {});

    // ---- folder files, history, markers --------------------------------------------------
    // The start folder of a dialog: the file's first line, or `documentsFolder` when missing or
    // empty.
    QString startFolder(FolderFile which, const QString& documentsFolder) const;
    void rememberFolder(FolderFile which, const QString& folder) const;
    QString historyFile(HistoryKind kind) const;
    std::vector<RecentEntry> recentEntries(HistoryKind kind) const;
    bool recordRecent(HistoryKind kind, const QString& path) const;

    // "FirstStart.ini": while it is missing the examples are shown at start.
    bool firstStartPending() const;
    void markFirstStartDone() const;
    // Deletes "calenderpicstotal.ini" and "calenderpics.ini".
    void deleteCalendarFiles() const;

    // ---- information ---------------------------------------------------------------------
    // The hover panel's data for the source of entry `index` (empty info for a bad index).
    SourceFileInfo hoverInfo(int index) const;
    // The EXIF memo lines of the current entry's source (of the working file for new
    // pictures); empty without camera data.
    QStringList exifMemoLines() const;

private:
    void clearList();
    QString importInto(const QString& sourcePath, std::vector<RenamedSource>* renamed,
                       const imaging::Picture& decoded = {});
    bool appendEntry(const QString& workingFile, const QString& sourcePath);
    // Gives the entry its numbered copy of the thumbnail made for its working file.
    bool numberThumbnail(FileListEntry& entry);
    // Lists a new picture's working file as the selected entry with the new-picture flag; empty
    // (and the file removed) when it cannot be listed.
    QString listNewPicture(const QString& path);
    bool refreshEntryThumbnail(FileListEntry& entry);
    bool isProtectedFolder(const QString& folder) const;
    bool isInWorkFolder(const QString& path) const;
    ChangeResult writeWorkingPicture(bool seriesResize);
    ChangeResult writeKeptChange(const QString& workingFile);

    // A change the working file does not hold yet: the picture and whether it goes as BMP.
    struct KeptChange {
        imaging::Picture picture;
        bool bmp32 = false;
    };

    std::unique_ptr<SessionFolders> folders_;
    QString programFolder_;
    QString sourceFolder_;
    QString workingFile_;
    QString shownFile_;
    imaging::Picture picture_;
    std::vector<FileListEntry> entries_;
    int currentIndex_ = -1;
    UndoRing undo_;
    bool modified_ = false;
    bool highQuality_ = false;
    bool fullResolution_ = false;
    bool removeLocation_ = false;
    bool newPictureFlag_ = false;
    int pictureCount_ = 0;
    int picturesDone_ = 0;
    WorkingFileWriter writer_ = defaultWorkingFileWriter();
    std::map<QString, KeptChange> unwritten_; // by working file
    QString lastWriteFailure_;
    int writeFailures_ = 0;
};

} // namespace editor
