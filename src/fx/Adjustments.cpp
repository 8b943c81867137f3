#include "fx/Adjustments.h"

#include "fx/WorkingCopy.h"
#include "fx/zudPaintFX.h"

namespace fx {

imaging::Picture applyAdjustments(const imaging::Picture& source, const AdjustValues& values)
{
    imaging::Picture work = workingCopy(source);
    TjanPaintFX().AdjustColours(Bitmap24(work), values.brightness, values.colour, values.contrast);
    return work;
}

} // namespace fx
