#pragma once
// The editor's commands on the manual effects window: "Automatisch verbessern" (not modal),
// "Helligkeit/ Kontrast/ Farbe" and "Manuelle Effekte" with its sub-menu of the effect list
// (modal), all through the drawing surface of the effect host.

namespace editor {
class TBildModulForm;
class ToolRegistry;
} // namespace editor

namespace manual {

class ManualEffectsTool;

void registerManualEffectsCommands(editor::ToolRegistry& tools);

// The tool of an editor window, made with its first use.
ManualEffectsTool& effectsToolOf(editor::TBildModulForm& editorWindow);
// The effect-list entry the window opens with (the sub-menu entry chosen last), -1 before any.
int preselectedEffectOf(editor::TBildModulForm& editorWindow);

} // namespace manual
