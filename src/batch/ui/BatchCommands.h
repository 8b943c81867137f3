#pragma once
// The editor's batch commands: "Stapelverarbeitung" (the choice window, the chosen operation's
// settings asked once, then the operation over every picture of the list with a progress that
// can be stopped between pictures) and "Bildformat konvertieren" (the conversion window, then
// ConvertFolder read back as the new series).

namespace editor {
class TBildModulForm;
class ToolRegistry;
} // namespace editor

namespace batch {

void registerBatchCommands(editor::ToolRegistry& tools);

// The two commands' handlers.
void BitBtnNew19Click(editor::TBildModulForm& form);
void BildformatKonvertierenClick(editor::TBildModulForm& form);

} // namespace batch
