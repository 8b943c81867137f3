#pragma once
// "Preset Effekte": the preset gallery on a small copy of the working picture; "OK" applies the
// clicked preset to the full picture as one undo step.

namespace editor {
class ToolRegistry;
} // namespace editor

namespace effects {

void registerPresetEffectsCommands(editor::ToolRegistry& tools);

} // namespace effects
