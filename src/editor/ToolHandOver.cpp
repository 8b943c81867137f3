/*
 * Passes the working picture to tools and takes their result back. The file route looks up the
 * tool's row in kFileTools and writes the picture to a file named after that row in the user-data
 * folder. It then runs the tool, loads the result back after an undo step and commits it. The
 * bitmap route hands over a picture in memory and takes the result through BitmapCopyReturn. Both
 * report through HandOverResult; HighQualityOff and FileCleanup undo the quality change and remove
 * the files on every return.
 */
#include "editor/ToolHandOver.h"

#include "editor/EditorSession.h"
#include "editor/HandOverFiles.h"
#include "imaging/Codecs.h"

#include <array>
#include <stdexcept>

namespace editor {
namespace {

// Rows with the same stem use the same file: Crop and ExpertFunctions both write "Assign", and
// PictureInPicture and Masks both write "gr32"; only Crop leaves its files behind.
constexpr std::array<FileToolParticulars, 7> kFileTools{{
    // tool                         stem        format                        result file   delete HQ off
    {FileTool::Crop,             "Assign",   HandOverFormat::ByQuality,   nullptr,      false, false},
    {FileTool::Frame,            "rahmen",   HandOverFormat::ByQuality,   "rahmen.bmp", true,  false},
    {FileTool::Morph,            "Morph",    HandOverFormat::AlwaysJpeg,  "Morph.jpg",  true,  false},
    {FileTool::Airbrush,         "airbrush", HandOverFormat::AlwaysBmp32, nullptr,      true,  false},
    {FileTool::PictureInPicture, "gr32",     HandOverFormat::AlwaysBmp32, nullptr,      true,  true},
    {FileTool::Masks,            "gr32",     HandOverFormat::ByQuality,   "gr32.bmp",   true,  false},
    {FileTool::ExpertFunctions,  "Assign",   HandOverFormat::ByQuality,   nullptr,      true,  true},
}};

bool writesBmp(HandOverFormat format, bool highQuality)
{
    // Frame in high quality writes "rahmen.bmp" and otherwise "rahmen.jpg"; AlwaysJpeg rows never
    // write BMP.
    return format == HandOverFormat::AlwaysBmp32 || (format == HandOverFormat::ByQuality && highQuality);
}

// Deletes the call's files when it ends, however it ends.
class FileCleanup {
public:
    FileCleanup(bool active, QString handOver, QString result)
        : active_(active), handOver_(std::move(handOver)), result_(std::move(result)) {}
    ~FileCleanup()
    {
        if (!active_)
            return;
        removeHandOverFile(handOver_);
        // Without a separate result file both paths are equal, so the file is removed once.
        if (result_ != handOver_)
            removeHandOverFile(result_);
    }
    FileCleanup(const FileCleanup&) = delete;
    FileCleanup& operator=(const FileCleanup&) = delete;

private:
    bool active_;
    QString handOver_;
    QString result_;
};

} // namespace

HandOverResult HandOverResult::failed(const QString& message, bool undoRecorded)
{
    HandOverResult result;
    result.status = HandOverStatus::Failed;
    result.error = message;
    result.undoRecorded = undoRecorded;
    return result;
}

HandOverResult HandOverResult::committed(const ChangeResult& change, bool undoRecorded)
{
    HandOverResult result;
    result.undoRecorded = undoRecorded;
    switch (change.status) {
    case ChangeStatus::Written:
        result.status = HandOverStatus::Done;
        break;
    case ChangeStatus::Unwritten:
        result.status = HandOverStatus::Unwritten;
        result.error = change.message;
        break;
    case ChangeStatus::Failed:
    case ChangeStatus::Nothing:
        result.status = HandOverStatus::Failed;
        // Nothing also counts as a failure; an empty message gets a default text.
        result.error = change.message.isEmpty() ? QStringLiteral("There is no picture to hand back.") : change.message;
        break;
    }
    return result;
}

HighQualityOff::HighQualityOff(EditorSession& session, bool off)
    : session_(session), saved_(session.highQuality())
{
    if (off)
        session_.setHighQuality(false);
}

HighQualityOff::~HighQualityOff()
{
    session_.setHighQuality(saved_);
}

// ---- file hand-over --------------------------------------------------------------------------

std::span<const FileToolParticulars> fileToolTable()
{
    return kFileTools;
}

const FileToolParticulars& particularsOf(FileTool tool)
{
    for (const FileToolParticulars& row : kFileTools) {
        // Linear search over the seven rows; a tool not listed throws std::invalid_argument.
        if (row.tool == tool)
            return row;
    }
    throw std::invalid_argument("unknown file tool");
}

QString handOverFileName(FileTool tool, bool highQuality)
{
    const FileToolParticulars& row = particularsOf(tool);
    return QString::fromUtf8(row.stem) + (writesBmp(row.format, highQuality) ? ".bmp" : ".jpg");
}

QString handOverFilePath(const EditorSession& session, FileTool tool)
{
    return session.userDataFolder() + handOverFileName(tool, session.highQuality());
}

HandOverResult runFileHandOver(EditorSession& session, FileTool tool, const FileToolRun& run)
{
    const FileToolParticulars& row = particularsOf(tool);
    if (session.workingPicture().isNull())
        return HandOverResult::failed(QStringLiteral("There is no picture to hand over."), false);

    // Built before highQuality is read, so the file name and the BMP-or-JPEG choice follow the
    // lowered setting for PictureInPicture and ExpertFunctions.
    const HighQualityOff qualityGuard(session, row.highQualityOff);
    const bool highQuality = session.highQuality();
    const QString handOverPath = handOverFilePath(session, tool);
    const QString resultPath =
        row.resultFile ? session.userDataFolder() + QString::fromUtf8(row.resultFile) : handOverPath;
    // Declared after the guard, so it is destroyed first: the files are removed before the quality
    // setting is restored.
    const FileCleanup cleanup(row.deleteAfter, handOverPath, resultPath);

    try {
        writeHandOverPicture(session.workingPicture(), handOverPath, writesBmp(row.format, highQuality));
    } catch (const std::exception& error) {
        return HandOverResult::failed(failureText(error), false);
    }

    const FileToolResult toolResult = run(FileHandOverCall{tool, handOverPath, highQuality});
    // Any outcome other than Ok returns a default result with the working picture untouched; the
    // cleanup still runs.
    if (toolResult.outcome != ToolOutcome::Ok)
        return {};

    // A result meant as a new picture is added under the tool's stem, and no undo step is pushed.
    if (toolResult.asNewPicture && toolResult.picture) {
        if (session.addNewPicture(*toolResult.picture, toolResult.newPictureStem).isEmpty())
            return HandOverResult::failed(QStringLiteral("The result could not be added as a new picture."), false);
        return HandOverResult::committed(session.commitWorkingPicture(), false);
    }

    // Read before pushUndoStep to report whether that step is recorded; the step comes before
    // loading, so a load failure still reports it.
    const bool undoRecorded = !session.suppressUndo();
    session.pushUndoStep();
    imaging::Picture loaded;
    try {
        // Without a picture in memory, the hand-over file itself is loaded back, so changes the
        // tool made to that file are taken up.
        QString loadPath = handOverPath;
        if (toolResult.picture) {
            writeResultPicture(*toolResult.picture, resultPath);
            loadPath = resultPath;
        }
        loaded = imaging::loadPicture(loadPath, 24);
    } catch (const std::exception& error) {
        return HandOverResult::failed(failureText(error), undoRecorded);
    }
    session.setWorkingPicture(loaded);
    return HandOverResult::committed(session.commitWorkingPicture(), undoRecorded);
}

// ---- bitmap copy -----------------------------------------------------------------------------

HandOverResult runBitmapCopy(EditorSession& session, const BitmapToolRun& run)
{
    if (session.workingPicture().isNull())
        return HandOverResult::failed(QStringLiteral("There is no picture to hand over."), false);

    // The tool reads a copy; what it makes reaches the working picture only through `back`.
    const imaging::Picture copy = session.workingPicture();
    BitmapCopyReturn back;
    if (run(copy, back) != ToolOutcome::Ok)
        return {};

    bool undoRecorded = false;
    // An undo step is pushed only when the tool asked for it through back.
    if (back.undoRequested()) {
        undoRecorded = !session.suppressUndo();
        session.pushUndoStep();
    }
    if (back.result()) {
        imaging::Picture result = *back.result();
        if (result.isNull())
            return HandOverResult::failed(QStringLiteral("The tool handed back an empty picture."), undoRecorded);
        // Any other bit depth is converted to 24 bits before it replaces the working picture.
        if (result.bitsPerPixel() != 24)
            result.convertTo(24);
        session.setWorkingPicture(result);
    }
    // Without a result picture, the working picture is committed as it stands.
    return HandOverResult::committed(session.commitWorkingPicture(), undoRecorded);
}

} // namespace editor
