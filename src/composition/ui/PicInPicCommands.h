#pragma once
// "Bild in Bild zeichnen", "Cliparts einfügen", "Symbole und Linien" and "Collagen erstellen"
// in the editor.

namespace editor {
class ToolRegistry;
}

namespace composition {

void registerPicInPicCommands(editor::ToolRegistry& tools);

} // namespace composition
