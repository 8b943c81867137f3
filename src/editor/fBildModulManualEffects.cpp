// The editor's commands on the manual effects window: "Automatisch verbessern" (not modal),
// "Helligkeit/ Kontrast/ Farbe" and "Manuelle Effekte" with its sub-menu (modal), all through
// the drawing surface of the effect host.

#include "editor/fBildModul.h"

#include "editor/ui/HandOverRunner.h"
#include "manual/ui/ManualEffectsTool.h"
#include "widgets/ui/WaitCursor.h"

namespace editor {

namespace {

// Builds the link the effects tool uses to call back into the editor. The support caption is set
// only while the support action exists and is visible. The support callback does nothing when no
// action was given. setModified holds the form by reference and marks the session modified only if
// a session exists at the moment it is called.
manual::EffectsEditorLink editorLink(TBildModulForm& form, const widgets::ToolLook& look, QAction* support,
                                     std::function<void()> setAbort, int* preselected)
{
    manual::EffectsEditorLink link;
    link.look = look;
    if (support && support->isVisible())
        link.supportCaption = support->text();
    link.support = [support] {
        if (support)
            support->trigger();
    };
    link.setAbort = std::move(setAbort);
    link.setModified = [&form] {
        if (form.session())
            form.session()->setModified(true);
    };
    link.preselectedEffect = preselected;
    return link;
}

} // namespace

// Creates the tool on first use, as a child of the form, and returns that same instance on every
// later call. This lets the auto-improve window's shown state carry over from one command to the
// next.
manual::ManualEffectsTool& TBildModulForm::effectsTool()
{
    if (!ZudDrawImage)
        ZudDrawImage = new manual::ManualEffectsTool(this);
    return *ZudDrawImage;
}

void TBildModulForm::BitBtnNew10Click()
{
    // A second click while the non-modal auto-improve window is shown does nothing, so only one
    // such window is ever opened from here.
    if (!session_ || session_->workingPicture().isNull() || effectsTool().autoImproveShown())
        return;
    const widgets::WaitCursor wait;
    const auto link = editorLink(*this, toolLook(), commandAction(QStringLiteral("KontaktSupport")),
                                 [this] { AbortReading = true; }, &pendingEffectTag_);
    // The returned result only says whether the window could be opened. The callback runs when the
    // window finishes: it reports that outcome and refreshes the view, list and command states
    // only when the work is done.
    const HandOverResult loaded = effectsTool().showAutoImprove(*session_, link, [this](const HandOverResult& result) {
        reportHandOverFailure(this, values_.windowTitle, result);
        if (result.done())
            refreshPictureState();
    });
    reportHandOverFailure(this, values_.windowTitle, loaded);
}

void TBildModulForm::BitBtnNew11Click()
{
    if (!session_ || session_->workingPicture().isNull())
        return;
    const auto link = editorLink(*this, toolLook(), commandAction(QStringLiteral("KontaktSupport")),
                                 [this] { AbortReading = true; }, &pendingEffectTag_);
    // runAdjust is modal, so its result is final on return. The picture state is refreshed only
    // when the result is done.
    const HandOverResult result = effectsTool().runAdjust(*session_, link);
    reportHandOverFailure(this, values_.windowTitle, result);
    if (result.done())
        refreshPictureState();
}

void TBildModulForm::BitBtnNew17Click()
{
    if (!session_ || session_->workingPicture().isNull())
        return;
    const auto link = editorLink(*this, toolLook(), commandAction(QStringLiteral("KontaktSupport")),
                                 [this] { AbortReading = true; }, &pendingEffectTag_);
    const HandOverResult result = effectsTool().runEffects(*session_, link);
    reportHandOverFailure(this, values_.windowTitle, result);
    if (result.done())
        refreshPictureState();
}

} // namespace editor
