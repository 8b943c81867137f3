/*
 * EditorSession keeps the pictures of one editing session as working files in a session work
 * folder. It lists them as FileListEntry values with thumbnails and holds the one picture that is
 * shown and edited in picture_. Sources come in through importInto, from openSinglePicture,
 * readSeriesOf or the addNew… methods. selectEntry and showWorkingFile load a working file into
 * picture_. Each change pushes an undo step, replaces picture_ and writes it back through writer_.
 * A write that fails is kept in unwritten_ under its file name, and showing, saving and renaming
 * all consult that map before the file on disk. Saving exports working files to chosen targets and
 * records remembered folders and history files in the user data folder.
 */
#include "editor/EditorSession.h"

#include "app/FileHelpers.h"
#include "app/MarkerFiles.h"
#include "app/TextHelpers.h"
#include "editor/DisplayProfile.h"
#include "editor/Exif.h"
#include "editor/NaturalOrder.h"
#include "editor/PictureTransfer.h"
#include "editor/Thumbnails.h"
#include "editor/TurnPicture.h"
#include "editor/WorkingFileNames.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <deque>
#include <future>

namespace editor {
namespace {

// Passed as the quality argument of savePicture when addNewPicture writes a new picture's first
// working file.
constexpr int kWorkingQualityFactor = 4;
// Lives in the user data folder; firstStartPending is true exactly while this file does not exist.
constexpr auto kFirstStartMarker = "FirstStart.ini";

// The folder part of path, passed through includeTrailingSlash so that two results can be compared
// as plain strings.
QString folderOf(const QString& path)
{
    const QFileInfo info(path);
    return app::includeTrailingSlash(info.absolutePath());
}

// Cuts at the last dot only: "a.b.jpg" gives "a.b", a name without a dot comes back whole, and
// ".x" gives an empty stem.
QString stemOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}

} // namespace

// Names the one-line files in the user data folder that startFolder reads and rememberFolder
// writes; an enum value outside the four cases gives an empty name.
QString folderFileName(FolderFile which)
{
    switch (which) {
    case FolderFile::OpenOnePicture: return QStringLiteral("oldonepic.ini");
    case FolderFile::OpenSeries: return QStringLiteral("oldmorepics.ini");
    case FolderFile::SaveOnePicture: return QStringLiteral("saveonepic.ini");
    case FolderFile::SaveSeries: return QStringLiteral("saveallpic.ini");
    }
    return {};
}

// Stale sessions are removed before this session's folders are created. Undo steps are stored in
// an "undo/" subfolder of the work folder.
EditorSession::EditorSession(const QString& userDataFolder, const QString& programFolder)
    : programFolder_(app::includeTrailingSlash(programFolder))
{
    const QString base = app::includeTrailingSlash(userDataFolder);
    SessionFolders::removeStaleSessions(base);
    folders_ = std::make_unique<SessionFolders>(base);
    undo_.setStoreFolder(folders_->workTempFolder() + QStringLiteral("undo/"));
}

EditorSession::~EditorSession() = default;

void EditorSession::setSourceFolder(const QString& folder)
{
    // Kept with a trailing slash because readSeriesOf builds source paths as sourceFolder_ + name.
    sourceFolder_ = app::includeTrailingSlash(folder);
}

// ---- the working picture -------------------------------------------------------------------

ChangeResult EditorSession::applyChange(const imaging::Picture& result)
{
    // The old picture goes onto the undo stack before it is replaced, so undo returns to the state
    // before this change.
    pushUndoStep();
    picture_ = result;
    return commitWorkingPicture();
}

void EditorSession::setWorkingFileWriter(WorkingFileWriter writer)
{
    // A null writer falls back to the default one, so writer_ stays callable for every later
    // write.
    writer_ = writer ? std::move(writer) : defaultWorkingFileWriter();
}

ChangeResult EditorSession::commitWorkingPicture()
{
    return writeWorkingPicture(false);
}

ChangeResult EditorSession::commitWorkingPictureAsJpeg()
{
    return writeWorkingPicture(true);
}

// A normal commit marks the session modified, may write the high-quality format, and updates the
// current list entry and its thumbnail. A series resize (seriesResize true) does none of these. A
// failed write keeps the picture in unwritten_ so the change survives until writeKeptChange or a
// later commit succeeds.
ChangeResult EditorSession::writeWorkingPicture(bool seriesResize)
{
    // Without a picture or a working file there is nothing to write; the empty ChangeResult tells
    // callers nothing happened.
    if (picture_.isNull() || workingFile_.isEmpty())
        return {};
    if (!seriesResize)
        modified_ = true;
    const QFileInfo info(workingFile_);
    const QString previous = workingFile_;
    // The working name is derived anew on each write and may differ from the old one. A change
    // kept under the old name is then dropped, since this write carries the newer picture.
    workingFile_ = app::includeTrailingSlash(info.absolutePath()) + workingFileNameFor(info.fileName());
    if (previous != workingFile_)
        unwritten_.erase(previous);
    // bmp32 is true only for a normal commit while highQuality_ is set; series resizes always go
    // through the other format.
    const bool bmp32 = highQuality_ && !seriesResize;
    try {
        writer_(picture_, workingFile_, bmp32);
    } catch (const std::exception& error) {
        // The view shows the change; it must not be lost because the file lags behind.
        unwritten_[workingFile_] = KeptChange{picture_, bmp32};
        lastWriteFailure_ = unwrittenChangeMessage(workingFile_, writeFailureReason(error));
        ++writeFailures_;
        return {ChangeStatus::Unwritten, lastWriteFailure_};
    }
    // A successful write supersedes any change kept for this file.
    unwritten_.erase(workingFile_);
    if (seriesResize)
        return {ChangeStatus::Written, {}};
    shownFile_ = workingFile_;
    // A picture written before any list exists becomes the first entry and the current one.
    if (entries_.empty()) {
        appendEntry(workingFile_, QString());
        currentIndex_ = 0;
        return {ChangeStatus::Written, {}};
    }
    // An index outside the list is moved to the last entry so the write still lands on one; for
    // example -1 with three entries becomes 2.
    if (currentIndex_ < 0 || currentIndex_ >= int(entries_.size()))
        currentIndex_ = int(entries_.size()) - 1;
    FileListEntry& entry = entries_[currentIndex_];
    entry.workingFile = workingFile_;
    entry.displayName = displayNameFor(workingFile_);
    refreshEntryThumbnail(entry);
    return {ChangeStatus::Written, {}};
}

// Retries the write of a change kept in memory. A file without a kept change counts as written, so
// callers can call this before every export. On success every entry using that file gets a fresh
// thumbnail.
ChangeResult EditorSession::writeKeptChange(const QString& workingFile)
{
    const auto kept = unwritten_.find(workingFile);
    if (kept == unwritten_.end())
        return {ChangeStatus::Written, {}};
    try {
        writer_(kept->second.picture, workingFile, kept->second.bmp32);
    } catch (const std::exception& error) {
        lastWriteFailure_ = unwrittenChangeMessage(workingFile, writeFailureReason(error));
        ++writeFailures_;
        return {ChangeStatus::Unwritten, lastWriteFailure_};
    }
    unwritten_.erase(kept);
    for (FileListEntry& entry : entries_)
        if (entry.workingFile == workingFile)
            refreshEntryThumbnail(entry);
    return {ChangeStatus::Written, {}};
}

// Paths are first mapped to their working-file name, so a source-style name finds the same file.
// Unless force is set, the file already shown is not loaded again.
ShowResult EditorSession::showWorkingFile(const QString& path, bool force)
{
    const QFileInfo info(path);
    const QString file = app::includeTrailingSlash(info.absolutePath()) + workingFileNameFor(info.fileName());
    if (file == shownFile_ && !force)
        return {};
    ShowResult result;
    // A kept change is newer than the file on disk, so it is shown instead of reading the file.
    if (const auto kept = unwritten_.find(file); kept != unwritten_.end()) {
        picture_ = kept->second.picture;
        result.shown = true;
        shownFile_ = file;
        workingFile_ = file;
        return result;
    }
    try {
        imaging::Picture loaded;
        // The header is read only for JPEG files that do not hold a BMP. For every other file the
        // header stays zero, longer is 0, and the full picture is loaded.
        const bool jpegFile = file.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) && !holdsBmp(file);
        const imaging::PictureInfo header = jpegFile ? imaging::readPictureInfo(file) : imaging::PictureInfo{};
        const int longer = std::max(header.width, header.height);
        if (jpegFile && longer > kMaxShownSide && !fullResolution_) {
            // Scales both sides so the longer one becomes kMaxShownSide, keeping the aspect and at
            // least 1 pixel per side. With kMaxShownSide at 2000, a 6000×4000 picture loads as
            // 2000×1333.
            const auto reducedSide = [longer](int side) {
                return std::max(1, int(std::nearbyint(double(side) / longer * kMaxShownSide)));
            };
            loaded = imaging::loadPictureResized(file, reducedSide(header.width), reducedSide(header.height));
            result.reduced = true;
        } else {
            loaded = imaging::loadPicture(file, 24);
        }
        picture_ = loaded;
    } catch (const std::exception&) {
        return {};
    }
    result.shown = true;
    shownFile_ = file;
    workingFile_ = file;
    return result;
}

// ---- the file list -------------------------------------------------------------------------

QStringList EditorSession::entryTexts() const
{
    // One text per entry, in list order, so index i of the result matches entry i.
    QStringList texts;
    for (const FileListEntry& entry : entries_)
        texts << entry.entryText();
    return texts;
}

QStringList EditorSession::moduleLines() const
{
    // One module line per entry, in the same order as entryTexts.
    QStringList lines;
    for (const FileListEntry& entry : entries_)
        lines << entry.moduleLine();
    return lines;
}

// Out-of-range indexes are ignored. Undo history is reset on every real switch, because the steps
// belong to the picture that was shown before.
ShowResult EditorSession::selectEntry(int index)
{
    if (index < 0 || index >= int(entries_.size()))
        return {};
    const FileListEntry& entry = entries_[index];
    // Both checks are needed because a write can rename the working file. clearList and
    // listNewPicture clear shownFile_ so that the same index is loaded again.
    if (index == currentIndex_ && entry.workingFile == shownFile_)
        return {};
    currentIndex_ = index;
    workingFile_ = entry.workingFile;
    const ShowResult result = showWorkingFile(entry.workingFile, false);
    undo_.reset();
    return result;
}

// Forgets the list, kept changes and thumbnails. The working files themselves and the undo steps
// are left to the callers.
void EditorSession::clearList()
{
    entries_.clear();
    unwritten_.clear();
    currentIndex_ = -1;
    shownFile_.clear();
    folders_->clearThumbFolder();
}

// Makes the base thumbnail, then a numbered copy of it. entry.thumbnail changes only when both
// steps succeed.
bool EditorSession::refreshEntryThumbnail(FileListEntry& entry)
{
    try {
        makeThumbnail(entry.workingFile, baseThumbnailPath(folders_->thumbFolder(), entry.workingFile), true,
                      displayProfileOf(entry));
    } catch (const std::exception&) {
        return false;
    }
    return numberThumbnail(entry);
}

bool EditorSession::numberThumbnail(FileListEntry& entry)
{
    const QString thumbs = folders_->thumbFolder();
    // Each call takes a new free numbered name, so entry.thumbnail always points at the latest
    // copy.
    const QString numbered = nextFreeNumberedThumbnail(thumbs, entry.workingFile);
    if (!QFile::copy(baseThumbnailPath(thumbs, entry.workingFile), numbered))
        return false;
    entry.thumbnail = numbered;
    return true;
}

// An entry is listed only once its thumbnail exists. On false the callers remove the working file
// themselves.
bool EditorSession::appendEntry(const QString& workingFile, const QString& sourcePath)
{
    FileListEntry entry{workingFile, QString(), displayNameFor(workingFile), sourcePath};
    if (!refreshEntryThumbnail(entry))
        return false;
    entries_.push_back(entry);
    return true;
}

// Compares case-insensitively and without trailing slashes. "C:/Prog/" matches a program folder
// "c:/prog", and an empty program folder never matches.
bool EditorSession::isProtectedFolder(const QString& folder) const
{
    const QString wanted = app::excludeTrailingSlash(folder).toUpper();
    return (!programFolder_.isEmpty() && wanted == app::excludeTrailingSlash(programFolder_).toUpper())
        || wanted == app::excludeTrailingSlash(folders_->workTempFolder()).toUpper();
}

bool EditorSession::isInWorkFolder(const QString& path) const
{
    // The "x" makes a file path inside the work folder, so both sides reduce to a folder through
    // folderOf in the same way.
    return folderOf(path) == folderOf(folders_->workTempFolder() + QStringLiteral("x"));
}

// When the working name for a source already exists, stems "<stem>~2", "<stem>~3", … are tried
// until one is free. For "IMG.JPG" the stems are "IMG~2", then "IMG~3". A renamed source is
// reported through renamed when that pointer is given, and decoded is passed on to importPicture.
QString EditorSession::importInto(const QString& sourcePath, std::vector<RenamedSource>* renamed,
                                  const imaging::Picture& decoded)
{
    const QString sourceName = QFileInfo(sourcePath).fileName();
    const QString work = folders_->workTempFolder();
    QString stem;
    // Names that differ only in case map to one working file on a case-sensitive file system;
    // the later source gets a stem of its own so neither overwrites the other.
    if (QFileInfo::exists(work + workingFileNameFor(sourceName))) {
        for (int n = 2;; ++n) {
            stem = stemOf(sourceName) + '~' + QString::number(n);
            if (!QFileInfo::exists(work + workingFileNameFor(sourceName, stem)))
                break;
        }
    }
    const QString working = importPicture(sourcePath, work, stem, decoded);
    if (!stem.isEmpty() && renamed)
        renamed->push_back({sourceName, displayNameFor(working)});
    return working;
}

// ---- opening -------------------------------------------------------------------------------

OpenResult EditorSession::openSinglePicture(const QString& path)
{
    // The source is checked before anything is cleared. After that the order matters: reset undo,
    // clear the list, copy a source lying in the work folder into staging, empty the work folder,
    // then import.
    markFirstStartDone();
    OpenResult result;
    // A name that is not a picture name returns an empty result with no skipped count.
    if (!isPictureFileName(path))
        return result;
    // A file we cannot read must not cost the pictures already open.
    CheckedPicture checked;
    try {
        checked = checkSourcePicture(path);
    } catch (const std::exception&) {
        result.skipped = 1;
        return result;
    }
    undo_.reset();
    setSourceFolder(folderOf(path));
    clearList();
    result.fromProtectedFolder = isProtectedFolder(sourceFolder_);
    // Emptying the session folder would take a source that lies in it along.
    QTemporaryDir staging;
    QString importFrom = path;
    // The staging copy outlives clearWorkFolder; QTemporaryDir deletes it when the function
    // returns.
    if (isInWorkFolder(path)) {
        importFrom = staging.filePath(QFileInfo(path).fileName());
        QFile::copy(path, importFrom);
    }
    folders_->clearWorkFolder();
    pictureCount_ = 0;
    newPictureFlag_ = false;
    QString working;
    try {
        working = importInto(importFrom, nullptr, checked.decoded);
    } catch (const std::exception&) {
        result.skipped = 1;
        return result;
    }
    // picturesDone_ is 1 only while the single picture is being listed and returns to 0 on every
    // path.
    picturesDone_ = 1;
    workingFile_ = working;
    // A picture whose thumbnail cannot be made loses its working file and counts as skipped.
    if (!appendEntry(working, path)) {
        QFile::remove(working);
        result.skipped = 1;
        picturesDone_ = 0;
        return result;
    }
    picturesDone_ = 0;
    result.show = selectEntry(0);
    result.listed = int(entries_.size());
    result.opened = result.show.shown;
    // Set after selectEntry, because a freshly opened picture counts as unmodified.
    modified_ = false;
    result.damage = QString::fromStdString(checked.damage);
    recordRecent(HistoryKind::Pictures, QFileInfo(path).absoluteFilePath());
    return result;
}

OpenResult EditorSession::readSeries(const QString& folder, const ProgressCallback& progress,
                                     const AbortQuery& abort, bool recordInHistory)
{
    // Only files passing qualifiesForSeries are taken, in natural order, so "2.jpg" comes before
    // "10.jpg".
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (qualifiesForSeries(name))
            names << name;
    sortNaturally(names);
    return readSeriesOf(folder, names, progress, abort, recordInHistory);
}

OpenResult EditorSession::readSeriesOf(const QString& folder, const QStringList& names,
                                       const ProgressCallback& progress, const AbortQuery& abort,
                                       bool recordInHistory)
{
    // The first-start marker is written only for reads that are also recorded in history.
    if (recordInHistory)
        markFirstStartDone();
    OpenResult result;
    const QDir dir(folder);
    // An empty name list returns before anything is reset, so the old list stays open.
    if (names.isEmpty())
        return result;

    undo_.reset();
    modified_ = false;
    newPictureFlag_ = false;
    setSourceFolder(dir.absolutePath());
    pictureCount_ = int(names.size());
    clearList();
    result.fromProtectedFolder = isProtectedFolder(sourceFolder_);
    // Emptying the session folder would take sources that lie in it along.
    QTemporaryDir staging;
    QString readFrom = sourceFolder_;
    // Checking the first name is enough, since every name lies in sourceFolder_.
    if (isInWorkFolder(sourceFolder_ + names.first())) {
        readFrom = staging.path() + '/';
        for (const QString& name : names)
            QFile::copy(sourceFolder_ + name, readFrom + name);
    }
    folders_->clearWorkFolder();
    picturesDone_ = 0;
    // The pictures are imported in order; their thumbnails, the slow part, are made by worker
    // threads a few pictures ahead, and listed in order.
    struct Imported {
        QString name;
        FileListEntry entry;
        std::future<void> thumbnail; // invalid when the picture was not imported
    };
    const QString thumbs = folders_->thumbFolder();
    // The look-ahead window is the worker thread count, at least 1.
    const int ahead = std::max(1, imaging::workerThreads());
    std::deque<Imported> imported;
    qsizetype nextName = 0;
    // Fills the queue up to the window, importing in name order on this thread and starting each
    // thumbnail on a worker. Names that are not pictures are queued too, with an invalid future,
    // so progress still counts them.
    const auto importAhead = [&] {
        for (; nextName < names.size() && qsizetype(imported.size()) < ahead; ++nextName) {
            Imported next{names[nextName], {}, {}};
            if (isPictureFileName(next.name)) {
                try {
                    const QString working = importInto(readFrom + next.name, &result.renamed);
                    next.entry = FileListEntry{working, QString(), displayNameFor(working), sourceFolder_ + next.name};
                    // The lambda captures copies only; the base path and profile are computed
                    // here, so the worker never touches the queue.
                    next.thumbnail = std::async(std::launch::async, [working, base = baseThumbnailPath(thumbs, working),
                                                                     profile = displayProfileOf(next.entry)] {
                        makeThumbnail(working, base, true, profile);
                    });
                } catch (const std::exception&) {
                    // importInto throwing leaves workingFile empty. Only a failed thread start
                    // gets here with a file that must go.
                    if (!next.entry.workingFile.isEmpty()) // imported, but its thumbnail could not start
                        QFile::remove(next.entry.workingFile);
                }
            }
            imported.push_back(std::move(next));
        }
    };
    // Takes the oldest queued picture, waits for its thumbnail, lists it, then refills the window.
    // With a window of 4 and 10 names, names 1–4 are queued first, and name 5 joins after name 1
    // is taken.
    for (importAhead(); !imported.empty(); importAhead()) {
        Imported current = std::move(imported.front());
        imported.pop_front();
        ++picturesDone_;
        if (current.thumbnail.valid()) {
            bool made = true;
            try {
                current.thumbnail.get();
            } catch (const std::exception&) {
                made = false;
            }
            // Numbering runs on this thread in list order, so numbered thumbnails follow the order
            // of the list.
            if (made && numberThumbnail(current.entry)) {
                entries_.push_back(current.entry);
                workingFile_ = current.entry.workingFile;
            } else {
                QFile::remove(current.entry.workingFile);
                ++result.skipped;
            }
        } else if (isPictureFileName(current.name)) {
            ++result.skipped; // not imported
        }
        if (progress)
            progress(picturesDone_, pictureCount_, current.name);
        // Abort is checked after the current picture's progress, so that picture stays listed.
        if (abort && abort()) {
            result.aborted = true;
            break;
        }
    }
    // Pictures imported ahead of an abort are not listed: their files go again.
    for (Imported& left : imported)
        if (left.thumbnail.valid()) {
            // The wait comes before the removal because the worker may still be writing the base
            // thumbnail.
            left.thumbnail.wait();
            QFile::remove(baseThumbnailPath(thumbs, left.entry.workingFile));
            QFile::remove(left.entry.workingFile);
        }
    // Sources whose renamed twin was skipped are not worth a message.
    std::erase_if(result.renamed, [this](const RenamedSource& r) {
        return std::none_of(entries_.begin(), entries_.end(),
                            [&r](const FileListEntry& e) { return e.displayName == r.displayName; });
    });
    result.listed = int(entries_.size());
    // The list was cleared with currentIndex_ -1, so selectEntry(0) always loads.
    if (!entries_.empty()) {
        result.show = selectEntry(0);
        result.opened = true;
    } else {
        // Nothing readable: the old working files are gone, so nothing may point at them.
        picture_ = imaging::Picture();
        workingFile_.clear();
    }
    // Zero counters mean no series is being read.
    pictureCount_ = 0;
    picturesDone_ = 0;
    if (recordInHistory)
        recordRecent(HistoryKind::Series, app::excludeTrailingSlash(sourceFolder_));
    return result;
}

// ---- new pictures --------------------------------------------------------------------------

QString EditorSession::listNewPicture(const QString& path)
{
    if (!appendEntry(path, QString())) {
        QFile::remove(path);
        return {};
    }
    workingFile_ = path;
    shownFile_.clear();
    currentIndex_ = int(entries_.size()) - 1;
    selectEntry(currentIndex_);
    newPictureFlag_ = true;
    return path;
}

// Tries numbers from 1 upward: with no stem the names are "new-1.jpg", "new-2.jpg", …; with stem
// "scan" they are "scan1.jpg", ….
QString EditorSession::addNewPicture(const imaging::Picture& picture, const QString& stem)
{
    if (picture.isNull())
        return {};
    const QString work = folders_->workTempFolder();
    QString path;
    for (int n = 1;; ++n) {
        path = work + (stem.isEmpty() ? QStringLiteral("new-") : stem) + QString::number(n) + QStringLiteral(".jpg");
        if (!QFileInfo::exists(path))
            break;
    }
    try {
        imaging::savePicture(picture, path, imaging::SaveJpeg, 24, kWorkingQualityFactor);
    } catch (const std::exception&) {
        return {};
    }
    return listNewPicture(path);
}

// Writes a JPEG beside the given file, keeping its complete base name ("a.b.png" gives "a.b.jpg"),
// and lists that file. A lower-case ".jpg" input is written back onto its own path.
QString EditorSession::addImportedPicture(const QString& picture)
{
    const QFileInfo info(picture);
    const QString path = info.absolutePath() + '/' + info.completeBaseName() + QStringLiteral(".jpg");
    try {
        const imaging::Picture loaded = imaging::loadPicture(picture);
        imaging::savePicture(loaded, path, imaging::SaveJpeg, 24, 0); // quality 100
    } catch (const std::exception&) {
        return {};
    }
    return listNewPicture(path);
}

QString EditorSession::addNewPictureFromImage(const QImage& image)
{
    // A null image adds nothing and gives an empty path.
    if (image.isNull())
        return {};
    return addNewPicture(imaging::Picture::fromImage(image, 24));
}

QString EditorSession::addNewBlankPicture(int width, int height, QRgb colour)
{
    try {
        // A size the Picture constructor rejects gives an empty path instead of an exception.
        return addNewPicture(imaging::Picture(width, height, 24, colour));
    } catch (const std::exception&) {
        return {};
    }
}

// ---- undo ----------------------------------------------------------------------------------

void EditorSession::pushUndoStep()
{
    // Without a picture no step is recorded, so undo never restores a null picture.
    if (!picture_.isNull())
        undo_.push(picture_);
}

ChangeResult EditorSession::undoLastStep()
{
    // The current picture is handed over so the undo stack can offer it for redo. The restored
    // picture is written like any change and marks the session modified.
    const std::optional<imaging::Picture> restored = undo_.undo(picture_);
    if (!restored)
        return {};
    picture_ = *restored;
    return commitWorkingPicture();
}

ChangeResult EditorSession::redoLastStep()
{
    // Mirrors undoLastStep, with undo and redo exchanged.
    const std::optional<imaging::Picture> restored = undo_.redo(picture_);
    if (!restored)
        return {};
    picture_ = *restored;
    return commitWorkingPicture();
}

// ---- turning and resizing ------------------------------------------------------------------

ChangeResult EditorSession::rotateWorkingPicture(int kind, int angle, bool rotateLeft)
{
    // Kinds outside TurnFree…TurnMirrorHorizontal and a missing picture give an empty result.
    if (kind < TurnFree || kind > TurnMirrorHorizontal || picture_.isNull())
        return {};
    // The turn runs on a copy, so a failure leaves picture_ and the undo stack untouched.
    imaging::Picture turned = picture_;
    try {
        turnPicture(turned, kind, angle, rotateLeft);
    } catch (const std::exception& error) {
        return {ChangeStatus::Failed, turnFailedMessage(operationFailureReason(error))};
    }
    return applyChange(turned);
}

ChangeResult EditorSession::resizeWorkingPicture(int width, int height)
{
    if (picture_.isNull())
        return {};
    // Resized on a copy for the same reason; only applyChange records an undo step.
    imaging::Picture sized = picture_;
    try {
        imaging::sizePicture(sized, width, height, imaging::SizeResample);
    } catch (const std::exception& error) {
        return {ChangeStatus::Failed, resizeFailedMessage(operationFailureReason(error))};
    }
    return applyChange(sized);
}

// ---- saving --------------------------------------------------------------------------------

QString EditorSession::proposedSaveName(const QString& folder) const
{
    // Returns the bare display name when no folder is given.
    const QString name = displayNameFor(workingFile_);
    return folder.isEmpty() ? name : app::includeTrailingSlash(folder) + name;
}

// Normalises the extension ("PNG " becomes ".png") and looks up its format. The working file is
// then copied to folder + stem + marker + ".jpg". The old working file stays on disk. An empty
// string means an unknown extension, no working file or a failed copy.
QString EditorSession::changeSaveType(const QString& newExtension)
{
    QString ext = newExtension.trimmed().toLower();
    if (!ext.startsWith('.'))
        ext.prepend('.');
    const auto format = sourceFormatForName(QStringLiteral("x") + ext);
    if (!format || workingFile_.isEmpty())
        return {};
    const QString folder = folderOf(workingFile_);
    const QString stem = bareStemOf(workingFile_);
    QString target = folder + stem + format->marker + QStringLiteral(".jpg");
    // Another listed picture may own that name already ("a.jpg" turned into BMP beside "a.bmp").
    const auto ownedByOtherEntry = [this](const QString& path) {
        for (int i = 0; i < int(entries_.size()); ++i)
            if (i != currentIndex_ && entries_[i].workingFile == path)
                return true;
        return false;
    };
    // Another entry's name gets "~2", "~3", … before the marker. The loop also ends once the
    // target equals the current working file.
    for (int n = 2; target != workingFile_ && ownedByOtherEntry(target); ++n)
        target = folder + stem + '~' + QString::number(n) + format->marker + QStringLiteral(".jpg");
    if (target != workingFile_) {
        try {
            copyFileAtomically(workingFile_, target);
        } catch (const std::exception&) {
            return {};
        }
    }
    if (const auto kept = unwritten_.find(workingFile_); kept != unwritten_.end() && target != workingFile_) {
        // The copy holds the stale picture: the change kept in memory goes with the new name.
        unwritten_[target] = kept->second;
        unwritten_.erase(workingFile_);
    }
    workingFile_ = target;
    shownFile_ = target;
    if (currentIndex_ >= 0 && currentIndex_ < int(entries_.size())) {
        FileListEntry& entry = entries_[currentIndex_];
        entry.workingFile = target;
        entry.displayName = displayNameFor(target);
        refreshEntryThumbnail(entry);
    }
    return target;
}

QString EditorSession::saveTargetFor(const QString& target) const
{
    // Delegates to exportTargetFor with the current working file.
    return exportTargetFor(workingFile_, target);
}

QString EditorSession::saveCurrentPicture(const QString& target)
{
    // A kept change is written first so the export reads the current picture; if that fails,
    // nothing is exported.
    if (const ChangeResult kept = writeKeptChange(workingFile_); !kept.written())
        throw UnwrittenChangeError(kept.message);
    if (workingFile_.isEmpty() || !QFileInfo::exists(workingFile_))
        throw std::runtime_error("There is no working file to save.");
    QString source;
    // When several entries share the working file, the last one's source path is used.
    for (const FileListEntry& entry : entries_)
        if (entry.workingFile == workingFile_)
            source = entry.sourcePath;
    const QString written = exportPicture(workingFile_, target, {source, removeLocation_});
    rememberFolder(FolderFile::SaveOnePicture, app::excludeTrailingSlash(folderOf(written)));
    recordRecent(HistoryKind::Pictures, written);
    modified_ = false;
    return written;
}

// Asks about each existing target until the answer is SaveAllFromNowOn. Skipped pictures count
// neither in picturesDone_ nor as written. A failed kept write or export goes to failed, and the
// loop carries on.
SeriesSaveResult EditorSession::saveSeries(const QString& folder, const OverwriteQuestion& question,
                                           const ProgressCallback& progress)
{
    SeriesSaveResult result;
    const QString target = app::includeTrailingSlash(folder);
    app::ensureFolder(target);
    rememberFolder(FolderFile::SaveSeries, app::excludeTrailingSlash(target));
    bool ask = true;
    pictureCount_ = int(entries_.size());
    picturesDone_ = 0;
    for (const FileListEntry& entry : entries_) {
        const QString name = QFileInfo(entry.workingFile).fileName();
        // The existence check uses the name exportTargetFor gives, which may differ from target +
        // name.
        const QString written = exportTargetFor(name, target + name);
        if (ask && question && QFileInfo::exists(written)) {
            const OverwriteAnswer answer = question(written);
            if (answer == OverwriteAnswer::Skip) {
                ++result.skipped;
                result.skippedFiles << entry.workingFile;
                continue;
            }
            if (answer == OverwriteAnswer::SaveAllFromNowOn)
                ask = false;
        }
        ++picturesDone_;
        if (progress)
            progress(picturesDone_, pictureCount_, QFileInfo(written).fileName());
        if (const ChangeResult kept = writeKeptChange(entry.workingFile); !kept.written()) {
            result.failed << entry.workingFile;
            result.unwritten = kept.message;
            continue;
        }
        try {
            result.writtenFiles << exportPicture(entry.workingFile, target + name, {entry.sourcePath, removeLocation_});
            ++result.written;
        } catch (const std::exception&) {
            result.failed << entry.workingFile;
        }
    }
    // A picture the user declined to overwrite was not saved either.
    if (result.failed.isEmpty() && result.skipped == 0)
        modified_ = false;
    // A list of one picture saved as one file goes to the picture history; anything else goes to
    // the series history.
    if (entries_.size() == 1 && result.written == 1)
        recordRecent(HistoryKind::Pictures, result.writtenFiles.first());
    else
        recordRecent(HistoryKind::Series, app::excludeTrailingSlash(target));
    // The last entry is selected afterwards; an unchanged selection loads nothing.
    if (!entries_.empty())
        selectEntry(int(entries_.size()) - 1);
    pictureCount_ = 0;
    picturesDone_ = 0;
    return result;
}

// ---- folder files, history, markers --------------------------------------------------------

QString EditorSession::startFolder(FolderFile which, const QString& documentsFolder) const
{
    // The trimmed first line of the folder file. A missing or empty line falls back to
    // documentsFolder.
    const QString folder = app::readFirstLine(userDataFolder() + folderFileName(which)).trimmed();
    return folder.isEmpty() ? documentsFolder : folder;
}

void EditorSession::rememberFolder(FolderFile which, const QString& folder) const
{
    app::writeOneLine(userDataFolder() + folderFileName(which), folder);
}

QString EditorSession::historyFile(HistoryKind kind) const
{
    return userDataFolder() + QLatin1String(kind == HistoryKind::Pictures ? kRecentPicturesFile : kRecentSeriesFile);
}

std::vector<RecentEntry> EditorSession::recentEntries(HistoryKind kind) const
{
    return readRecent(historyFile(kind));
}

bool EditorSession::recordRecent(HistoryKind kind, const QString& path) const
{
    // Qualified with the namespace so the free function is called, not this member.
    return editor::recordRecent(historyFile(kind), path);
}

bool EditorSession::firstStartPending() const
{
    return !app::markerExists(userDataFolder() + QLatin1String(kFirstStartMarker));
}

void EditorSession::markFirstStartDone() const
{
    // The marker is created only while it is missing.
    if (firstStartPending())
        app::createMarker(userDataFolder() + QLatin1String(kFirstStartMarker));
}

void EditorSession::deleteCalendarFiles() const
{
    QFile::remove(userDataFolder() + QStringLiteral("calenderpicstotal.ini"));
    QFile::remove(userDataFolder() + QStringLiteral("calenderpics.ini"));
}

// ---- information ---------------------------------------------------------------------------

SourceFileInfo EditorSession::hoverInfo(int index) const
{
    if (index < 0 || index >= int(entries_.size()))
        return {};
    const FileListEntry& entry = entries_[index];
    // New pictures have no source path, so their working file is described instead.
    return sourceFileInfo(entry.sourcePath.isEmpty() ? entry.workingFile : entry.sourcePath);
}

QStringList EditorSession::exifMemoLines() const
{
    // Reads from the current entry's source when it has one, otherwise from the working file.
    QString path = workingFile_;
    if (currentIndex_ >= 0 && currentIndex_ < int(entries_.size()) && !entries_[currentIndex_].sourcePath.isEmpty())
        path = entries_[currentIndex_].sourcePath;
    TExif exif;
    exif.ReadFromFile(path);
    return exif.memoLines();
}

} // namespace editor
