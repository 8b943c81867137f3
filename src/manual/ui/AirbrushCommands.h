#pragma once
// "Zeichnen / Retuschieren": the airbrush window on the working picture, handed over as a file.

namespace editor {
class ToolRegistry;
}

namespace manual {

void registerAirbrushCommands(editor::ToolRegistry& tools);

} // namespace manual
