#pragma once
// The editor's side of the manual effects: its effect host and its manual effects window, both
// made with the tool and kept from one use to the next (the host keeps the noise generator and
// the adjustment values last applied), and the three commands on the drawing surface:
//
//   runAdjust         "Helligkeit/ Kontrast/ Farbe": full-size surface, adjustment panel, modal
//   runEffects        "Manuelle Effekte" and its sub-menu: surface reduced to 1000 pixels,
//                     effect panel with the editor's preselected effect, modal; the result is
//                     enlarged back to the picture's size
//   showAutoImprove   "Automatisch verbessern": full-size surface, automatic panel, not modal;
//                     the surface stays loaded until the window is left. When the editor's
//                     picture has changed by the time of OK, nothing is taken back.
//
// Each take-back records exactly one undo step (editor/DrawingSurface.h).

#include "editor/DrawingSurface.h"
#include "editor/SeriesRun.h"
#include "manual/ZudDrawImage.h"
#include "manual/fBildModulZudEffects.h"

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace manual {

class ManualEffectsTool : public QObject {
public:
    // `editorWindow` parents the window this tool makes.
    explicit ManualEffectsTool(QWidget* editorWindow);
    ~ManualEffectsTool() override;

    // The host this tool's window works with.
    TjanDrawImage& host() { return host_; }
    TBildModulZudEffects* window() const { return window_.get(); }

    editor::HandOverResult runAdjust(editor::EditorSession& session, const EffectsEditorLink& link);
    editor::HandOverResult runEffects(editor::EditorSession& session, const EffectsEditorLink& link);
    // Returns once the window is shown (or the load failed); `finished` gets the take-back's
    // result when the window is left with OK, a Cancelled result otherwise.
    editor::HandOverResult showAutoImprove(editor::EditorSession& session, const EffectsEditorLink& link,
                                           std::function<void(const editor::HandOverResult&)> finished);
    bool autoImproveShown() const { return pending_ != nullptr; }

    // Series hooks over the editor's file list (see EffectSeries.h).
    editor::SeriesOperation autoImproveSeries();
    editor::SeriesOperation reapplyAdjustmentsSeries();

private:
    editor::HandOverResult runModal(editor::EditorSession& session, const EffectsEditorLink& link,
                                    editor::SurfaceSize size, bool adjust);
    // The window with its adjustment or effect panel, modal; true when it was left with OK.
    bool OpenEffectsWindow(bool adjust);
    // The window with its automatic panel, not modal, its automatic improvement run.
    void ShowAutoImprove();
    void finishAutoImprove();

    TjanDrawImage host_;
    // Declared after the host, which the window refers to, so it goes first.
    std::unique_ptr<TBildModulZudEffects> window_;
    std::unique_ptr<editor::DrawingSurfaceHandOver> pending_;
    std::function<void(const editor::HandOverResult&)> pendingFinished_;
    editor::HandOverResult pendingResult_;
};

} // namespace manual
