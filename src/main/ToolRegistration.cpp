#include "ToolRegistration.h"

#include "effects/ui/LeadEffectsTool.h"
#include "expert/ui/ExpertCommands.h"
#include "manual/ui/ManualEffectsCommands.h"

namespace korvani {

editor::ToolRegistry allTools()
{
    editor::ToolRegistry tools;
    effects::registerLeadEffectsCommands(tools);
    manual::registerManualEffectsCommands(tools);
    expert::registerExpertCommands(tools);
    return tools;
}

} // namespace korvani
