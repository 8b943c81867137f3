#pragma once
// "Fotografische Effekte": runs the photographic effects window on a copy of the working
// picture (bitmap copy). "OK" records one undo step and puts the result into the working
// picture; "Abbrechen" changes nothing.

namespace editor {
class ToolRegistry;
} // namespace editor

namespace effects {

void registerPhotoEffectsCommands(editor::ToolRegistry& tools);

} // namespace effects
