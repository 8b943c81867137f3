#pragma once
// Every tool folder's commands, registered with the editor: the one place that knows them all.

#include "editor/ui/ToolRegistry.h"

namespace korvani {

editor::ToolRegistry allTools();

} // namespace korvani
