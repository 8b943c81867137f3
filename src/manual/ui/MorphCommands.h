#pragma once
// "Bild verformen (Morphing)" opens the morphing window on the working picture.

namespace editor {
class ToolRegistry;
}

namespace manual {

void registerMorphCommands(editor::ToolRegistry& tools);

} // namespace manual
