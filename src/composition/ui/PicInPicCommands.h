#pragma once
// "Bild in Bild zeichnen", "Cliparts einfügen" and "Symbole und Linien" in the editor.

namespace editor {
class ToolRegistry;
}

namespace composition {

void registerPicInPicCommands(editor::ToolRegistry& tools);

} // namespace composition
