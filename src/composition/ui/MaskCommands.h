#pragma once
// "Masken" in the editor.

namespace editor {
class ToolRegistry;
}

namespace composition {

void registerMaskCommands(editor::ToolRegistry& tools);

} // namespace composition
