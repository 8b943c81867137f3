/*
 * Passes the adjustment values to TjanPaintFX::AdjustColours, either on a fresh working copy of
 * the source or in place on the given rows.
 */
#include "fx/Adjustments.h"

#include "fx/WorkingCopy.h"
#include "fx/zudPaintFX.h"

namespace fx {

imaging::Picture applyAdjustments(const imaging::Picture& source, const AdjustValues& values)
{
    imaging::Picture work = workingCopy(source);
    applyAdjustments(Bitmap24(work), values);
    return work;
}

void applyAdjustments(Bitmap24 rows, const AdjustValues& values)
{
    TjanPaintFX().AdjustColours(rows, values.brightness, values.colour, values.contrast);
}

} // namespace fx
