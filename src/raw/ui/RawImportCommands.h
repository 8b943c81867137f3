#pragma once
// "RAW Image Loader": the RAW import window and its hand-back to the editor as a new list entry.

namespace editor {
class ToolRegistry;
}

namespace raw {

void registerRawImportCommands(editor::ToolRegistry& tools);

} // namespace raw
