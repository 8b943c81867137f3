#pragma once
// The printing commands of the editor: "Duzarirevov starten" (the selection window), "Bilder
// drucken", "Fotoalbum drucken", "Bilder per E-Mail versenden" (the print module) and
// "Poster / Starschnitt drucken".

namespace editor {
class ToolRegistry;
}

namespace print {

void registerPrintCommands(editor::ToolRegistry& tools);

} // namespace print
