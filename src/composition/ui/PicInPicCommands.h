#pragma once
// "Bild in Bild zeichnen" in the editor.

namespace editor {
class ToolRegistry;
}

namespace composition {

void registerPicInPicCommands(editor::ToolRegistry& tools);

} // namespace composition
