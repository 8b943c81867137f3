#include "ToolRegistration.h"

#include "effects/ui/LeadEffectsTool.h"
#include "manual/ui/ManualEffectsCommands.h"
#include "raw/ui/RawImportCommands.h"

namespace korvani {

editor::ToolRegistry allTools()
{
    editor::ToolRegistry tools;
    effects::registerLeadEffectsCommands(tools);
    manual::registerManualEffectsCommands(tools);
    raw::registerRawImportCommands(tools);
    return tools;
}

} // namespace korvani
