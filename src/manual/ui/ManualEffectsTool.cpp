#include "manual/ui/ManualEffectsTool.h"

#include "editor/EditorSession.h"
#include "manual/EffectSeries.h"

#include <QWidget>

namespace manual {

ManualEffectsTool::ManualEffectsTool(QWidget* editorWindow) : QObject(editorWindow)
{
    if (!TjanDrawImage::windowLink())
        window_ = std::make_unique<TBildModulZudEffects>(host_, editorWindow);
}

ManualEffectsTool::~ManualEffectsTool()
{
    if (pending_)
        finishAutoImprove();
}

TBildModulZudEffects* ManualEffectsTool::window() const
{
    return dynamic_cast<TBildModulZudEffects*>(TjanDrawImage::windowLink());
}

TjanDrawImage& ManualEffectsTool::host()
{
    TBildModulZudEffects* w = window();
    return w ? w->host() : host_;
}

editor::HandOverResult ManualEffectsTool::runModal(editor::EditorSession& session, const EffectsEditorLink& link,
                                                   editor::SurfaceSize size, bool adjust)
{
    TBildModulZudEffects* w = window();
    if (!w || pending_)
        return {};
    w->setEditorLink(link);
    TjanDrawImage& h = w->host();
    return editor::runDrawingSurfaceTool(session, h.surface(), size, false,
                                         [&](editor::DrawingSurfaceHandOver& handOver) {
                                             const HandOverScope scope(h, handOver);
                                             return h.OpenEffectsWindow(adjust) ? editor::ToolOutcome::Ok
                                                                                : editor::ToolOutcome::Cancel;
                                         });
}

editor::HandOverResult ManualEffectsTool::runAdjust(editor::EditorSession& session, const EffectsEditorLink& link)
{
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
    TBildModulZudEffects* w = window();
    if (!w || pending_)
        return {};
    w->setEditorLink(link);
    TjanDrawImage& h = w->host();
    pending_ = std::make_unique<editor::DrawingSurfaceHandOver>(session, h.surface());
    const editor::HandOverResult loaded = pending_->LoadDrawingSurface();
    if (!loaded.done()) {
        pending_->removeAssignFiles();
        pending_.reset();
        return loaded;
    }
    pendingFinished_ = std::move(finished);
    pendingResult_ = {};
    h.setHandOver(pending_.get());
    h.setTookBack([this](const editor::HandOverResult& result) { pendingResult_ = result; });
    // The window does not block the editor: OK must not land on another picture.
    const QString file = session.workingFile();
    const imaging::Picture picture = session.workingPicture();
    h.setHandBackGuard([&session, file, picture] {
        return session.workingFile() == file && session.workingPicture() == picture;
    });
    connect(w, &QDialog::finished, this, &ManualEffectsTool::finishAutoImprove, Qt::SingleShotConnection);
    h.ShowAutoImprove();
    return loaded;
}

void ManualEffectsTool::finishAutoImprove()
{
    TjanDrawImage& h = host();
    h.setHandOver(nullptr);
    h.setHandBackGuard({});
    h.setTookBack({});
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
    return autoImproveSeriesOperation(host());
}

editor::SeriesOperation ManualEffectsTool::reapplyAdjustmentsSeries()
{
    return reapplyAdjustmentsSeriesOperation(host());
}

} // namespace manual
