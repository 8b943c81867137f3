#pragma once
// The editor's "Kalender drucken": the calendar window over the pictures of the editor's list,
// offered with at least twelve pictures in the list.

namespace editor {
class ToolRegistry;
}

namespace calendar {

void registerCalendarCommands(editor::ToolRegistry& tools);

} // namespace calendar
