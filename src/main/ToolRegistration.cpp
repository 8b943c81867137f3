#include "ToolRegistration.h"

#include "effects/ui/LeadEffectsTool.h"
#include "effects/ui/PaintingTool.h"
#include "effects/ui/PhotoEffectsTool.h"
#include "manual/ui/ManualEffectsCommands.h"

namespace korvani {

editor::ToolRegistry allTools()
{
    editor::ToolRegistry tools;
    effects::registerLeadEffectsCommands(tools);
    effects::registerPhotoEffectsCommands(tools);
    effects::registerPaintingCommands(tools);
    manual::registerManualEffectsCommands(tools);
    return tools;
}

} // namespace korvani
