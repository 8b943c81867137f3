/*
 * Clamps the level to the slider range, then sends negative levels to a Gaussian blur of radius
 * round(-level / 5) and zero or positive levels to sharpening with the level as amount.
 */
#include "fx/Sharpness.h"

#include "imaging/Filters.h"
#include "imaging/RequirePicture.h"

#include <algorithm>
#include <cmath>

namespace fx {

int blurRadiusForSharpness(int level)
{
    return static_cast<int>(std::nearbyint(-level / 5.0));
}

void applySharpness(imaging::Picture& picture, const Sharpness& sharpness)
{
    imaging::requirePicture(picture, "sharpness");
    const int level = std::clamp(sharpness.level, kSharpenMinimum, kSharpenMaximum);
    if (level < 0)
        imaging::gaussianBlur(picture, blurRadiusForSharpness(level));
    else
        imaging::sharpenPicture(picture, level);
}

} // namespace fx
