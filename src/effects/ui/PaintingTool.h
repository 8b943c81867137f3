#pragma once
// "Gemälde erzeugen": runs the painting window on a copy of the working picture (bitmap copy).
// "OK" records one undo step and puts the result, scaled back to the picture's size, into the
// working picture; "Abbrechen" changes nothing.

namespace editor {
class ToolRegistry;
} // namespace editor

namespace effects {

void registerPaintingCommands(editor::ToolRegistry& tools);

} // namespace effects
