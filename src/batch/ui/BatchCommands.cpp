/*
 * Implements the editor's two batch commands. BitBtnNew19Click shows the operation choice, then
 * dispatches to a run function. That function asks for its settings once, if any, and passes a
 * per-picture operation to BatchRun. BatchRun wraps the series in the progress window and reports
 * how it ended, and setModifiedAfter marks the session changed when at least one picture was
 * visited. BildformatKonvertierenClick refuses while changes are unwritten. Otherwise it fills the
 * conversion window from the session's entries and, on success, reads ConvertFolder back as the
 * series. Neither command runs without a picture or while a series is being read.
 */
#include "batch/ui/BatchCommands.h"

#include "batch/fBatchResize.h"
#include "batch/fKonvertModul.h"
#include "batch/fSchatten.h"
#include "batch/fStapel.h"
#include "batch/ui/BatchProgress.h"
#include "composition/WatermarkSeries.h"
#include "composition/fWasserzeichen.h"
#include "editor/SeriesRun.h"
#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "editor/ui/ToolRegistry.h"
#include "effects/LeadEffects.h"
#include "effects/LeadEffectsSeries.h"
#include "effects/fBildModulLeadEffects.h"
#include "imaging/Codecs.h"
#include "manual/ui/ManualEffectsCommands.h"
#include "manual/ui/ManualEffectsTool.h"
#include "widgets/ui/DialogService.h"

#include <QAction>
#include <QCoreApplication>

#include <memory>

namespace batch {

namespace {

// What the batch's adjustment dialog keeps from one use to the next.
class BatchState : public QObject {
public:
    // Parenting the state to the editor window ties its lifetime to that window; stateOf finds it
    // by this object name.
    explicit BatchState(QObject* editorWindow) : QObject(editorWindow)
    {
        setObjectName(QStringLiteral("BatchCommands"));
    }
    // Kept between uses, so the colour and sharpness dialog opens with the values from the last
    // time.
    effects::LeadEffectsValues leadValues;
};

BatchState& stateOf(editor::TBildModulForm& form)
{
    // Only direct children are searched. The first call creates the state and later calls find
    // that same object, so there is one per editor window.
    auto* found = form.findChild<BatchState*>(QStringLiteral("BatchCommands"), Qt::FindDirectChildrenOnly);
    return found ? *found : *new BatchState(&form);
}

QString title(const editor::TBildModulForm& form)
{
    return form.startValues().windowTitle;
}

// Runs `operation` over every picture with the progress window, shows each picture as it is
// done and says afterwards what stopped the run.
using SeriesRunner = std::function<editor::SeriesRunResult(const editor::SeriesHooks& hooks)>;

editor::SeriesRunResult BatchRun(editor::TBildModulForm& form, const SeriesRunner& run)
{
    editor::EditorSession& session = *form.session();
    // The bar's length is the number of entries in the list.
    BatchProgress progress(int(session.entries().size()), form.toolLook(), &form);
    progress.show();
    // The abort check reads the flag that Abbrechen sets in BatchProgress, so the run can stop
    // only between pictures.
    editor::SeriesHooks hooks = editor::windowSeriesHooks([&progress] { return progress.abortRequested(); });
    // Each finished picture moves the bar and redraws the editor, so the picture just done is
    // shown.
    hooks.progress = [&](int done, int) {
        progress.setDone(done);
        form.refreshPictureState();
    };
    // Lets the progress window paint before the run starts inside this same call.
    QCoreApplication::processEvents();
    const editor::SeriesRunResult result = run(hooks);
    progress.hide();
    // A second refresh after the run shows the final state even if no progress callback came.
    form.refreshPictureState();

    auto& dialogs = widgets::DialogService::instance();
    // Only one of unreadable, unwritten and aborted is reported, in that order of priority. The
    // failed list is reported as well. For example, an aborted run with two failed pictures shows
    // the abort note and then the two names, one per line.
    if (!result.unreadable.isEmpty())
        dialogs.warning(&form, title(form),
                        QCoreApplication::translate("BatchCommands",
                                                    "Das Bild \"%1\" konnte nicht gelesen werden. Die "
                                                    "Stapelverarbeitung endet bei diesem Bild; die Bilder davor "
                                                    "sind bearbeitet.")
                            .arg(result.unreadable));
    else if (!result.unwritten.isEmpty())
        dialogs.warning(&form, title(form), result.unwritten);
    else if (result.aborted)
        dialogs.information(&form, title(form),
                            QCoreApplication::translate("BatchCommands",
                                                        "Die Stapelverarbeitung wurde abgebrochen. %1 von %2 "
                                                        "Bildern sind bearbeitet.")
                                .arg(result.visited)
                                .arg(session.entries().size()));
    if (!result.failed.isEmpty())
        dialogs.warning(&form, title(form),
                        QCoreApplication::translate("BatchCommands", "Diese Bilder konnten nicht bearbeitet werden:")
                            + QLatin1Char('\n') + result.failed.join(QLatin1Char('\n')));
    return result;
}

void setModifiedAfter(editor::TBildModulForm& form, const editor::SeriesRunResult& result)
{
    // A run that visited no picture leaves the modified flag as it was.
    if (result.visited > 0)
        form.session()->setModified(true);
}

void runResize(editor::TBildModulForm& form)
{
    TBatchResizeForm window(form.toolLook(), &form);
    // Any result other than accept, Escape included, ends without a run.
    if (widgets::DialogService::instance().runModal(&window) != QDialog::Accepted)
        return;
    // The width is read once and applied to every picture of the run.
    const int width = window.newWidth();
    BatchRun(form, [&](const editor::SeriesHooks& hooks) {
        return editor::runResizeSeries(*form.session(), width, hooks);
    });
}

void runShadow(editor::TBildModulForm& form)
{
    TSchattenForm window(form.toolLook(), &form);
    if (widgets::DialogService::instance().runModal(&window) != QDialog::Accepted)
        return;
    // As with resizing, one colour is taken from the window and used for every picture.
    const QRgb colour = window.backgroundColour();
    BatchRun(form, [&](const editor::SeriesHooks& hooks) {
        return editor::runShadowSeries(*form.session(), colour, hooks);
    });
}

manual::EffectsEditorLink effectsLink(editor::TBildModulForm& form)
{
    manual::EffectsEditorLink link;
    link.look = form.toolLook();
    // Through this link, the adjustment panel can stop reading and mark the session changed
    // without knowing the form.
    link.setAbort = [&form] { form.abortReading(); };
    link.setModified = [&form] { form.session()->setModified(true); };
    return link;
}

// The adjustment panel on the current picture; its OK already adjusts that picture, so the run
// leaves it out and gives every other picture the same values.
void runAdjust(editor::TBildModulForm& form)
{
    manual::ManualEffectsTool& tool = manual::effectsToolOf(form);
    // The current index is taken before the panel runs, because the series must skip the picture
    // the panel's OK already adjusted.
    const int current = form.session()->currentIndex();
    const editor::HandOverResult first = tool.runAdjust(*form.session(), effectsLink(form));
    // Failures are reported first, and a changed picture is redrawn even when the panel did not
    // finish.
    editor::reportHandOverFailure(&form, title(form), first);
    if (first.pictureChanged())
        form.refreshPictureState();
    // Only a panel that finished starts the series over the other pictures.
    if (!first.done())
        return;
    const editor::SeriesOperation adjust = tool.reapplyAdjustmentsSeries();
    const editor::SeriesRunResult result = BatchRun(form, [&](const editor::SeriesHooks& hooks) {
        return editor::runSeries(
            *form.session(),
            [&](editor::EditorSession& session, int index) { return index == current || adjust(session, index); },
            hooks);
    });
    setModifiedAfter(form, result);
}

void runAutoImprove(editor::TBildModulForm& form)
{
    // Auto-improve asks for no settings and starts its run at once.
    const editor::SeriesOperation improve = manual::effectsToolOf(form).autoImproveSeries();
    const editor::SeriesRunResult result = BatchRun(form, [&](const editor::SeriesHooks& hooks) {
        return editor::runSeries(*form.session(), improve, hooks);
    });
    setModifiedAfter(form, result);
}

// The adjustment dialog in colour or sharpness mode on a copy of the current picture; it only
// sets the values, the run then adjusts every picture once.
void runLeadEffects(editor::TBildModulForm& form, std::uint8_t mode)
{
    // The dialog edits the kept values in place, so accepted settings stay for the next use.
    effects::LeadEffectsValues& values = stateOf(form).leadValues;
    effects::LeadEffects state(values);
    state.loadPicture(form.session()->workingPicture());
    state.FMode = mode;
    {
        effects::TLeadEffectsForm window(state, form.toolLook(), &form);
        window.setSupportAction([&form] { form.HilfedateiClick(); });
        // The run starts only on accept and when the values were not marked aborted.
        if (widgets::DialogService::instance().runModal(&window) != QDialog::Accepted || values.FAborted)
            return;
    }
    // Any mode other than kColourMode is treated as sharpness.
    const editor::SeriesOperation operation =
        mode == effects::kColourMode ? effects::colourCorrectionSeriesOperation(effects::colourFactorsForSeries(values))
                                     : effects::sharpnessSeriesOperation(effects::sharpnessForSeries(values));
    const editor::SeriesRunResult result = BatchRun(form, [&](const editor::SeriesHooks& hooks) {
        return editor::runSeries(*form.session(), operation, hooks);
    });
    setModifiedAfter(form, result);
}

void runWatermark(editor::TBildModulForm& form)
{
    editor::EditorSession& session = *form.session();
    std::vector<QString> files;
    // The files are in list order, so files[i] belongs to entry i and to the window's index i.
    for (const editor::FileListEntry& entry : session.entries())
        files.push_back(entry.workingFile);
    composition::TWasserzeichenForm window(
        int(files.size()),
        [&session, files](int index) {
            // The current picture comes from memory and every other one is loaded from its working
            // file. A load that throws gives an empty Picture, so the window gets no exception.
            // files is captured by value, so the loader keeps its own copy of the list.
            if (index == session.currentIndex())
                return session.workingPicture();
            try {
                return imaging::loadPicture(files.at(size_t(index)), 24);
            } catch (const std::exception&) {
                return imaging::Picture();
            }
        },
        std::max(0, session.currentIndex()), form.toolLook(), &form);
    // Nothing runs unless the window was accepted and the setup actually has a mark.
    if (widgets::DialogService::instance().runModal(&window) != QDialog::Accepted || !window.setup().hasMark())
        return;
    const editor::SeriesOperation stamp = composition::watermarkSeriesOperation(window.setup());
    const editor::SeriesRunResult result = BatchRun(form, [&](const editor::SeriesHooks& hooks) {
        return editor::runSeries(session, stamp, hooks);
    });
    setModifiedAfter(form, result);
}

bool hasPicture(const editor::TBildModulForm& form)
{
    // A picture needs a session, a non-null working picture and a non-empty list; the session is
    // checked first because the other two go through it.
    return form.session() && !form.session()->workingPicture().isNull() && !form.session()->entries().empty();
}

} // namespace

void BitBtnNew19Click(editor::TBildModulForm& form)
{
    if (!hasPicture(form) || form.readingSeries())
        return;
    TStapelForm choice(form.toolLook(), &form);
    // Even after accept, an empty choice ends here.
    if (widgets::DialogService::instance().runModal(&choice) != QDialog::Accepted || !choice.choice())
        return;
    switch (*choice.choice()) {
    case BatchOperation::Resize: runResize(form); break;
    case BatchOperation::Shadow: runShadow(form); break;
    case BatchOperation::Adjust: runAdjust(form); break;
    case BatchOperation::Colour: runLeadEffects(form, effects::kColourMode); break;
    case BatchOperation::Watermark: runWatermark(form); break;
    case BatchOperation::Sharpness: runLeadEffects(form, effects::kSharpnessMode); break;
    case BatchOperation::AutoImprove: runAutoImprove(form); break;
    }
}

void BildformatKonvertierenClick(editor::TBildModulForm& form)
{
    if (!hasPicture(form) || form.readingSeries())
        return;
    editor::EditorSession& session = *form.session();
    auto& dialogs = widgets::DialogService::instance();
    if (session.hasUnwrittenChanges()) {
        // The working file of such a picture is older than what the editor shows.
        dialogs.warning(&form, title(form),
                        QCoreApplication::translate("BatchCommands",
                                                    "Eine Änderung konnte nicht gespeichert werden; die Bilder "
                                                    "werden deshalb nicht konvertiert.")
                            + QLatin1Char('\n') + session.lastWriteFailure());
        return;
    }
    std::vector<ConversionRow> rows;
    QStringList thumbnails;
    for (const editor::FileListEntry& entry : session.entries()) {
        // Every row starts ticked.
        rows.push_back({entry.workingFile, entry.displayName, entry.sourcePath, true});
        thumbnails << entry.thumbnail;
    }
    TKonvertModulForm window(std::move(rows), thumbnails, session.convertFolder(), session.removeLocation(),
                             form.toolLook(), &form);
    // Accepting alone is not enough; the window must also report that it converted.
    if (dialogs.runModal(&window) != QDialog::Accepted || !window.converted())
        return;
    // The converted pictures become the series; ConvertFolder belongs to this session, so it is
    // not remembered among the recent series.
    form.ReadSeries(session.convertFolder(), false);
    // The session is checked again after reading before it is marked changed.
    if (form.session())
        form.session()->setModified(true);
}

void registerBatchCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew19"), BitBtnNew19Click, {}});
    tools.addCommand({QStringLiteral("BildformatKonvertieren"), BildformatKonvertierenClick, {}});
}

} // namespace batch
