#pragma once
// The editor's side of the manual effects: its effect host, the program's manual effects
// window (made by the first tool when the program has none), and the three commands on the
// drawing surface:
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

    // The host the program's window works with.
    TjanDrawImage& host();
    // The program's manual effects window (nullptr when another, now gone, tool made it).
    TBildModulZudEffects* window() const;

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
    void finishAutoImprove();

    TjanDrawImage host_;
    // Declared after the host, which the window refers to, so it goes first.
    std::unique_ptr<TBildModulZudEffects> window_;
    std::unique_ptr<editor::DrawingSurfaceHandOver> pending_;
    std::function<void(const editor::HandOverResult&)> pendingFinished_;
    editor::HandOverResult pendingResult_;
};

} // namespace manual
