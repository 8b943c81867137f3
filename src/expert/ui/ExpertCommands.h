#pragma once
// "Experten Funktionen": the chooser and the expert tools, registered with the editor.

namespace editor {
class ToolRegistry;
}

namespace expert {

void registerExpertCommands(editor::ToolRegistry& tools);

} // namespace expert
