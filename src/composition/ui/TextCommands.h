#pragma once
// "Text hinzufügen": the text window on a copy of the working picture.

namespace editor {
class ToolRegistry;
} // namespace editor

namespace composition {

void registerTextCommands(editor::ToolRegistry& tools);

} // namespace composition
