#include "ToolRegistration.h"

#include "composition/ui/FrameCommands.h"
#include "effects/ui/LeadEffectsTool.h"
#include "manual/ui/ManualEffectsCommands.h"

namespace korvani {

editor::ToolRegistry allTools()
{
    editor::ToolRegistry tools;
    effects::registerLeadEffectsCommands(tools);
    manual::registerManualEffectsCommands(tools);
    composition::registerFrameCommands(tools);
    return tools;
}

} // namespace korvani
