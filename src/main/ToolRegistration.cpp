/*
 * Builds the one tool registry the editor receives. Each module's register function is handed the
 * same registry in turn, and the filled registry is returned by value.
 */
#include "ToolRegistration.h"

#include "batch/ui/BatchCommands.h"
#include "calendar/ui/CalendarCommands.h"
#include "composition/ui/FrameCommands.h"
#include "composition/ui/MaskCommands.h"
#include "composition/ui/PicInPicCommands.h"
#include "composition/ui/TextCommands.h"
#include "effects/ui/LeadEffectsTool.h"
#include "effects/ui/LightReflectionTool.h"
#include "effects/ui/PaintingTool.h"
#include "effects/ui/PhotoEffectsTool.h"
#include "effects/ui/PresetEffectsTool.h"
#include "expert/ui/ExpertCommands.h"
#include "manual/ui/AirbrushCommands.h"
#include "manual/ui/ManualEffectsCommands.h"
#include "manual/ui/MorphCommands.h"
#include "print/ui/PrintCommands.h"
#include "raw/ui/RawImportCommands.h"

namespace korvani {

editor::ToolRegistry allTools()
{
    // The registry starts empty, and every call below is handed this same object.
    editor::ToolRegistry tools;
    effects::registerLeadEffectsCommands(tools);
    effects::registerPhotoEffectsCommands(tools);
    effects::registerPaintingCommands(tools);
    effects::registerLightReflectionCommands(tools);
    effects::registerPresetEffectsCommands(tools);
    manual::registerManualEffectsCommands(tools);
    manual::registerAirbrushCommands(tools);
    manual::registerMorphCommands(tools);
    composition::registerFrameCommands(tools);
    composition::registerTextCommands(tools);
    composition::registerMaskCommands(tools);
    composition::registerPicInPicCommands(tools);
    expert::registerExpertCommands(tools);
    raw::registerRawImportCommands(tools);
    print::registerPrintCommands(tools);
    calendar::registerCalendarCommands(tools);
    batch::registerBatchCommands(tools);
    // A new module needs its header included above and one register call in this list.
    return tools;
}

} // namespace korvani
