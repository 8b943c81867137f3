/*
 * Registers the editor's three effect commands and the "Manuelle Effekte" sub-menu. Each editor
 * window gets one EditorEffects child, looked up by object name and made on first need, which
 * holds that editor's ManualEffectsTool and the preselected effect index. Every command run builds
 * a fresh EffectsEditorLink from the editor's current state, so the window always works with that
 * editor's support action, abort and modified flag. The modal commands report their result at
 * once; the automatic improvement reports it later through a callback.
 */
#include "manual/ui/ManualEffectsCommands.h"

#include "editor/fBildModul.h"
#include "editor/ui/HandOverRunner.h"
#include "fx/ManualEffectEntries.h"
#include "manual/ui/ManualEffectsTool.h"
#include "widgets/ui/WaitCursor.h"

#include <QAction>

namespace manual {

namespace {

// Lives as a child of the editor window: the tool and the preselected effect belong to it.
class EditorEffects : public QObject {
public:
    // The tool is parented to the editor window as well, not to this object.
    explicit EditorEffects(QWidget* editorWindow) : QObject(editorWindow), tool(editorWindow)
    {
        setObjectName(QStringLiteral("ManualEffectsCommands"));
    }
    ManualEffectsTool tool;
    int preselected = -1;
};

EditorEffects& effectsOf(editor::TBildModulForm& form)
{
    // Only direct children with this object name count, so each editor has at most one such
    // object; when none is found, a new one is made as a child of the editor.
    auto* found = form.findChild<EditorEffects*>(QStringLiteral("ManualEffectsCommands"), Qt::FindDirectChildrenOnly);
    return found ? *found : *new EditorEffects(&form);
}

bool hasPicture(const editor::TBildModulForm& form)
{
    return form.session() && !form.session()->workingPicture().isNull();
}

EffectsEditorLink editorLink(editor::TBildModulForm& form)
{
    EffectsEditorLink link;
    link.look = form.toolLook();
    // The support caption is filled only when the action exists and is visible; an empty caption
    // hides the window's support button.
    QAction* support = form.commandAction(QStringLiteral("KontaktSupport"));
    if (support && support->isVisible())
        link.supportCaption = support->text();
    link.support = [support] {
        if (support)
            support->trigger();
    };
    link.setAbort = [&form] { form.abortReading(); };
    link.setModified = [&form] {
        if (form.session())
            form.session()->setModified(true);
    };
    // The link points at the index stored in this editor's EditorEffects, so the window reads and
    // writes that same value.
    link.preselectedEffect = &effectsOf(form).preselected;
    return link;
}

void reportAndRefresh(editor::TBildModulForm& form, const editor::HandOverResult& result)
{
    editor::reportHandOverFailure(&form, form.startValues().windowTitle, result);
    if (result.pictureChanged())
        form.refreshPictureState();
}

void BitBtnNew10Click(editor::TBildModulForm& form)
{
    // While the automatic panel is already shown, a second press does nothing.
    if (!hasPicture(form) || effectsToolOf(form).autoImproveShown())
        return;
    const widgets::WaitCursor wait;
    // The return value only covers loading the picture; the take-back result arrives through the
    // callback once the window closes.
    const editor::HandOverResult loaded = effectsToolOf(form).showAutoImprove(
        *form.session(), editorLink(form),
        [&form](const editor::HandOverResult& result) { reportAndRefresh(form, result); });
    editor::reportHandOverFailure(&form, form.startValues().windowTitle, loaded);
}

void BitBtnNew11Click(editor::TBildModulForm& form)
{
    if (!hasPicture(form))
        return;
    reportAndRefresh(form, effectsToolOf(form).runAdjust(*form.session(), editorLink(form)));
}

void BitBtnNew17Click(editor::TBildModulForm& form)
{
    if (!hasPicture(form))
        return;
    reportAndRefresh(form, effectsToolOf(form).runEffects(*form.session(), editorLink(form)));
}

} // namespace

void registerManualEffectsCommands(editor::ToolRegistry& tools)
{
    tools.addCommand({QStringLiteral("BitBtnNew10"), BitBtnNew10Click, {}});
    tools.addCommand({QStringLiteral("BitBtnNew11"), BitBtnNew11Click, {}});
    tools.addCommand({QStringLiteral("BitBtnNew17"), BitBtnNew17Click, {}});

    // "Manuelle Effekte" lists the effect list itself; an entry opens the window on its effect.
    editor::ToolSubMenu effects;
    effects.menu = QStringLiteral("EffectsMenu");
    effects.command = QStringLiteral("BitBtnNew17");
    // The entry's tag is its list index; it becomes the preselected effect before the effects
    // window opens, just as BitBtnNew17 would.
    effects.run = [](editor::TBildModulForm& form, int tag) {
        effectsOf(form).preselected = tag;
        BitBtnNew17Click(form);
    };
    int index = 0;
    for (const fx::ManualEffectEntry& entry : fx::manualEffectEntries()) {
        // Entries are named Effect0, Effect1 and so on, and each one's tag equals its position in
        // the effect list.
        effects.entries.push_back({QStringLiteral("Effect%1").arg(index), "ManualEffects", entry.name, index});
        ++index;
    }
    tools.addSubMenu(std::move(effects));
}

ManualEffectsTool& effectsToolOf(editor::TBildModulForm& editorWindow)
{
    return effectsOf(editorWindow).tool;
}

int preselectedEffectOf(editor::TBildModulForm& editorWindow)
{
    return effectsOf(editorWindow).preselected;
}

} // namespace manual
