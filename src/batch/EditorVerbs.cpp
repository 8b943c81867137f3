/*
 * Builds the verbs that treat single files as the editor does. Each run function first calls
 * readArguments, then hands the parsed values to the editor's own routines and prints what they
 * return. Only turn has a check function; it is attached after verb() builds it, and it rules out
 * ANGLE and --left for every kind except free turning.
 */
#include "batch/EditorVerbs.h"

#include "app/FileHelpers.h"
#include "batch/InputPicture.h"
#include "batch/PictureInfoText.h"
#include "batch/SaveByExtension.h"
#include "batch/VerbCall.h"
#include "editor/PictureTransfer.h"
#include "editor/Thumbnails.h"
#include "editor/TurnPicture.h"
#include "editor/WorkingFileNames.h"

#include <stdexcept>

namespace batch {
namespace {

int runInfo(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    out << pictureInfoText(call.text("FILE"));
    return 0;
}

int runImport(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    const QString file = call.text("FILE");
    const QString folder = call.text("--to");
    // The file name is tested before anything is read, and the error lists every extension that
    // imaging::fileExtensions gives.
    if (!editor::isPictureFileName(file))
        throw std::runtime_error("Cannot import '" + file.toStdString() + "': only "
                                 + imaging::fileExtensions().join(' ').toStdString() + " files are read.");
    // Checked as the editor checks a picture it opens.
    const editor::CheckedPicture checked = editor::checkSourcePicture(file);
    // A damaged picture is still imported: the call only notes the damage, so the run warns and
    // ends with the damaged exit code instead of failing.
    if (!checked.damage.empty())
        call.noteDamage(file, QString::fromStdString(checked.damage));
    // The folder is made only after the picture has passed its checks, so a refused file leaves no
    // new folder behind.
    if (!app::ensureFolder(folder))
        throw std::runtime_error("Cannot create the folder '" + folder.toStdString() + "'.");
    out << editor::importPicture(file, folder, {}, checked.decoded) << '\n';
    return 0;
}

int runExport(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    try {
        out << editor::exportPicture(call.text("WORKFILE"), call.text("TARGET")) << '\n';
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(e.what()); // a working file without a format: not a usage error
    }
    return 0;
}

int runThumb(VerbCall& call, QTextStream&)
{
    readArguments(call);
    editor::makeThumbnail(call.text("WORKFILE"), call.text("-o"), true);
    return 0;
}

void checkTurn(const VerbCall& call)
{
    // KIND TurnFree needs ANGLE, while every other kind takes neither ANGLE nor --left. So "turn
    // 0" without an angle is refused, as is --left with kind 1.
    const bool free = call.integer("KIND") == editor::TurnFree;
    if (free && !call.has("ANGLE"))
        usageError(call.verb(), "turn 0 needs ANGLE");
    if (!free && call.has("ANGLE"))
        usageError(call.verb(), "only turn 0 takes an ANGLE");
    if (!free && call.flag("--left"))
        usageError(call.verb(), "--left is for turn 0 only");
}

int runTurn(VerbCall& call, QTextStream&)
{
    readArguments(call);
    imaging::Picture picture = loadInputPicture(call, call.text("IN"), 24);
    const int kind = call.integer("KIND");
    // The angle is read only for free turning, since the other kinds have no ANGLE. --left is
    // passed in every case because checkTurn has already refused it outside free turning.
    editor::turnPicture(picture, kind, kind == editor::TurnFree ? call.integer("ANGLE") : 0, call.flag("--left"));
    saveOutput(picture, call, imaging::SaveSettings{});
    return 0;
}

} // namespace

std::vector<VerbSpec> editorVerbs()
{
    // KIND ranges from TurnFree to TurnMirrorHorizontal. turn is built apart from the list so that
    // checkTurn can be attached before it is returned.
    VerbSpec turn = verb("turn",
                         {wholeNumber("KIND", editor::TurnFree, editor::TurnMirrorHorizontal),
                          optional(wholeNumber("ANGLE")), file("IN")},
                         {flag("--left"), requiredOption("-o", file("OUT")), stripFlag()},
                         "1 right, 2 left, 3 180 degrees, 4 flip top to bottom, 5 mirror, 0 ANGLE degrees "
                         "(--left: anticlockwise)",
                         runTurn);
    turn.check = checkTurn;
    return {
        verb("info", {file("FILE")}, {}, "camera data and picture format, as \"Key: value\" lines", runInfo),
        verb("import", {file("FILE")}, {requiredOption("--to", file("DIR"))},
             "the editor's working file of FILE; prints its path", runImport),
        verb("export", {file("WORKFILE"), file("TARGET")}, {},
             "writes a working file in its marker's format; prints the file written", runExport),
        verb("thumb", {file("WORKFILE")}, {requiredOption("-o", file("OUT"))},
             "the file list's 100-pixel thumbnail", runThumb),
        turn,
    };
}

} // namespace batch
