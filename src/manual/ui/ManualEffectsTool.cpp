/*
 * Owns a single effects window tied to host_ and runs it in two ways. The adjustment and effect
 * panels run modally inside runDrawingSurfaceTool, with a HandOverScope binding host_ to the
 * hand-over for the length of the window. The automatic panel is not modal: it keeps its own
 * DrawingSurfaceHandOver in pending_, and the window's finished signal triggers finishAutoImprove,
 * which hands on the result. While pending_ is set, no other run may start.
 */
#include "manual/ui/ManualEffectsTool.h"

#include "editor/EditorSession.h"
#include "manual/EffectSeries.h"

#include <QWidget>

namespace manual {

ManualEffectsTool::ManualEffectsTool(QWidget* editorWindow)
    : QObject(editorWindow), window_(std::make_unique<TBildModulZudEffects>(host_, editorWindow))
{
}

ManualEffectsTool::~ManualEffectsTool()
{
    // A still-open automatic run is finished here, so its files are removed and its callback
    // receives the last take-back.
    if (pending_)
        finishAutoImprove();
}

editor::HandOverResult ManualEffectsTool::runModal(editor::EditorSession& session, const EffectsEditorLink& link,
                                                   editor::SurfaceSize size, bool adjust)
{
    // While the automatic panel holds the host, a modal run is refused with an empty result.
    if (pending_)
        return {};
    window_->setEditorLink(link);
    return editor::runDrawingSurfaceTool(session, host_.surface(), size, false,
                                         [&](editor::DrawingSurfaceHandOver& handOver) {
                                             // The scope keeps host_ on this hand-over only while
                                             // the window runs.
                                             const HandOverScope scope(host_, handOver);
                                             return OpenEffectsWindow(adjust) ? editor::ToolOutcome::Ok
                                                                              : editor::ToolOutcome::Cancel;
                                         });
}

bool ManualEffectsTool::OpenEffectsWindow(bool adjust)
{
    window_->showPanel(adjust ? EffectsPanel::Adjust : EffectsPanel::Effect);
    return window_->runModal();
}

void ManualEffectsTool::ShowAutoImprove()
{
    window_->showPanel(EffectsPanel::Automatic);
    window_->showNonModal();
    window_->AutoImprove();
}

editor::HandOverResult ManualEffectsTool::runAdjust(editor::EditorSession& session, const EffectsEditorLink& link)
{
    // The adjustment panel works on a full-size surface, while the effect panel below uses a
    // reduced one.
    return runModal(session, link, editor::SurfaceSize::Full, true);
}

editor::HandOverResult ManualEffectsTool::runEffects(editor::EditorSession& session, const EffectsEditorLink& link)
{
    return runModal(session, link, editor::SurfaceSize::Reduced, false);
}

editor::HandOverResult ManualEffectsTool::showAutoImprove(editor::EditorSession& session,
                                                          const EffectsEditorLink& link,
                                                          std::function<void(const editor::HandOverResult&)> finished)
{
    if (pending_)
        return {};
    window_->setEditorLink(link);
    pending_ = std::make_unique<editor::DrawingSurfaceHandOver>(session, host_.surface());
    const editor::HandOverResult loaded = pending_->LoadDrawingSurface();
    // If loading fails, the assigned files are removed and pending_ is cleared, so the next call
    // can start again; the failure is returned to be reported.
    if (!loaded.done()) {
        pending_->removeAssignFiles();
        pending_.reset();
        return loaded;
    }
    pendingFinished_ = std::move(finished);
    pendingResult_ = {};
    host_.setHandOver(pending_.get());
    // Each take-back only records its result here; the callback receives it in finishAutoImprove.
    host_.setTookBack([this](const editor::HandOverResult& result) { pendingResult_ = result; });
    // The window does not block the editor: OK must not land on another picture.
    const QString file = session.workingFile();
    const imaging::Picture picture = session.workingPicture();
    // The guard compares the working file and picture captured now, so OK hands back only while
    // the editor still shows the same picture.
    host_.setHandBackGuard([&session, file, picture] {
        return session.workingFile() == file && session.workingPicture() == picture;
    });
    // A single-shot connection fires once per showing, so closing the window finishes this run
    // exactly once.
    connect(window_.get(), &QDialog::finished, this, &ManualEffectsTool::finishAutoImprove, Qt::SingleShotConnection);
    ShowAutoImprove();
    return loaded;
}

void ManualEffectsTool::finishAutoImprove()
{
    host_.setHandOver(nullptr);
    host_.setHandBackGuard({});
    host_.setTookBack({});
    // The result is copied before the hand-over is dropped; the callback is moved out and cleared
    // before it runs, so it is called at most once.
    const editor::HandOverResult result = pendingResult_;
    if (pending_)
        pending_->removeAssignFiles();
    pending_.reset();
    if (auto finished = std::move(pendingFinished_)) {
        pendingFinished_ = {};
        finished(result);
    }
}

editor::SeriesOperation ManualEffectsTool::autoImproveSeries()
{
    // Both series operations work on this tool's host.
    return autoImproveSeriesOperation(host_);
}

editor::SeriesOperation ManualEffectsTool::reapplyAdjustmentsSeries()
{
    return reapplyAdjustmentsSeriesOperation(host_);
}

} // namespace manual
