#pragma once
// "Lichtreflex Effekte": the light-reflection window on a small copy of the working picture;
// "OK" records one undo step and repeats the blend on the full-size picture. The strength is kept
// from one use to the next for the program's run.

namespace editor {
class ToolRegistry;
} // namespace editor

namespace effects {

void registerLightReflectionCommands(editor::ToolRegistry& tools);

} // namespace effects
