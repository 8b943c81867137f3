/*
 * Connects the chooser's tiles to the expert tool windows and runs the chooser as a file tool of
 * the editor. fillExpertTiles gives each tile a lambda that sets handOver.asNewPicture, builds its
 * tool window on the stack and runs it modally. runExpertChooser fills in the hand-over folders,
 * creates the chooser inside runFileToolWindow, and afterwards loads the assign file as a new
 * picture when asNewPicture is set. The lambdas hold handOver, memory and dialogs by reference, so
 * these must outlive the chooser. memory keeps slider positions and other choices between runs.
 */
#include "expert/ui/ExpertTools.h"

#include "editor/EditorSession.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "expert/fAutoGeraderichten.h"
#include "expert/fAutoGeraderichten_Absicherung.h"
#include "expert/fCloneBrush.h"
#include "expert/fEffektpinsel.h"
#include "expert/fExpertEffects.h"
#include "expert/fFreistellen_Draw.h"
#include "expert/fHistogramm.h"
#include "expert/fRadialStretch.h"
#include "widgets/ui/DialogService.h"

#include <QCoreApplication>

namespace expert {

void fillExpertTiles(TSeletctExpertEffectsForm& chooser, ExpertHandOver& handOver, ExpertToolsMemory& memory,
                     const QString& programFolder, QWidget* parent,
                     const std::function<void(const QString& topic)>& help)
{
    const widgets::ToolLook look = chooser.look();
    auto& dialogs = widgets::DialogService::instance();
    // expertWindow makes the tile action for a TExpertFunctionsForm in the given mode. help is
    // copied into each action, and handOver and dialogs are referenced.
    const auto expertWindow = [&handOver, look, parent, &dialogs, help](ExpertMode mode, bool asNewPicture) {
        return [&handOver, look, parent, &dialogs, help, mode, asNewPicture] {
            handOver.asNewPicture = asNewPicture;
            TExpertFunctionsForm window(handOver, mode, look, parent);
            // A help action is passed on only when the caller supplied one.
            if (help)
                window.setHelpAction(help);
            dialogs.runModal(&window);
        };
    };
    // Masks comes back as a new picture; Radial changes the current one.
    chooser.setTileAction(ExpertTile::Masks, expertWindow(ExpertMode::Masks, true));
    chooser.setTileAction(ExpertTile::Radial, expertWindow(ExpertMode::Radial, false));
    // programFolder is copied, while the slider memory is referenced, so positions carry over to
    // the next run.
    chooser.setTileAction(ExpertTile::RadialStretch, [&handOver, &memory, programFolder, look, parent, &dialogs] {
        handOver.asNewPicture = false;
        TRadialStretchForm window(handOver, memory.radialSliders, programFolder, look, parent);
        dialogs.runModal(&window);
    });
    chooser.setTileAction(ExpertTile::CloneBrush, [&handOver, look, parent, &dialogs] {
        handOver.asNewPicture = false;
        TCloneBrushForm window(handOver, look, parent);
        dialogs.runModal(&window);
    });
    chooser.setTileAction(ExpertTile::EffectBrush, [&handOver, look, parent, &dialogs] {
        handOver.asNewPicture = false;
        TEffektpinselForm window(handOver, look, parent);
        dialogs.runModal(&window);
    });
    chooser.setTileAction(ExpertTile::CutOut, [&handOver, look, parent, &dialogs, help] {
        // The cut-out comes back as a new picture; each run starts the paste state afresh.
        handOver.asNewPicture = true;
        TFreistellen_DrawForm window(handOver, look, parent);
        if (help)
            window.setHelpAction(help);
        dialogs.runModal(&window);
    });
    chooser.setTileAction(ExpertTile::Histogram, [&handOver, &memory, look, parent, &dialogs] {
        handOver.asNewPicture = false;
        THistogrammForm window(handOver, memory.histogramSelectionTool, look, parent);
        dialogs.runModal(&window);
    });
    chooser.setTileAction(ExpertTile::Straighten, [&handOver, &memory, look, parent, &dialogs] {
        // The notice gets memory.noticeUnderstood, which persists between runs.
        TAbsicherungAutoGeradeForm notice(handOver, memory.noticeUnderstood, look, parent);
        // Unless the notice is accepted, the straightening window is not opened.
        if (dialogs.runModal(&notice) != QDialog::Accepted)
            return;
        handOver.asNewPicture = false;
        TAutoGeraderichtenForm window(handOver, look, parent);
        dialogs.runModal(&window);
    });
}

bool runExpertChooser(editor::TBildModulForm& form, ExpertToolsMemory& memory)
{
    editor::EditorSession& session = *form.session();
    ExpertHandOver handOver;
    handOver.pictureFolder = session.sourceFolder();
    handOver.tempFolder = session.workTempFolder();
    handOver.userDataFolder = session.userDataFolder();
    QString programFolder = session.programFolder();
    // Program folder fallback: the session first, then the form's start values, then the
    // application directory with a trailing '/', which DemoClick relies on.
    if (programFolder.isEmpty())
        programFolder = form.startValues().programFolder;
    if (programFolder.isEmpty())
        programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    handOver.programFolder = programFolder;
    const editor::HandOverResult result = editor::runFileToolWindow(
        session, editor::FileTool::ExpertFunctions,
        [&](const editor::FileHandOverCall& call) {
            // The assign file comes from the call and is set before the chooser and its tools are
            // created.
            handOver.assignFile = call.path;
            auto chooser = std::make_unique<TSeletctExpertEffectsForm>(handOver, form.toolLook(), &form);
            fillExpertTiles(*chooser, handOver, memory, programFolder, &form,
                            [&form](const QString& topic) { form.openHelpTopic(topic); });
            return chooser;
        },
        [&](QDialog&) {
            editor::FileToolResult back = editor::FileToolResult::ok();
            // The picture is read back from the assign file only when the last tool set
            // asNewPicture. A read failure turns the whole run into a cancel.
            if (handOver.asNewPicture) {
                try {
                    back.picture = handOver.loadAssignPicture();
                    back.asNewPicture = true;
                    back.newPictureStem = QStringLiteral("new-expert-");
                } catch (const std::exception&) {
                    return editor::FileToolResult::cancel();
                }
            }
            return back;
        });
    // The outcome goes to reportHandOverFailure. True is returned only when the picture changed,
    // which is when the command refreshes the editor.
    editor::reportHandOverFailure(&form, form.toolLook().windowTitle, result);
    return result.pictureChanged();
}

} // namespace expert
