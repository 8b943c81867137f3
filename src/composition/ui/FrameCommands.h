#pragma once
// "Rahmen hinzufügen": the frame window on the working picture, through the file hand-over.

namespace editor {
class ToolRegistry;
} // namespace editor

namespace composition {

void registerFrameCommands(editor::ToolRegistry& tools);

} // namespace composition
