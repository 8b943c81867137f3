/*
 * Hands the black-and-white effect to imaging::grayScale, which works on the picture in place.
 */
#include "fx/BlackAndWhite.h"

#include "imaging/Filters.h"

namespace fx {

void applyBlackAndWhite(imaging::Picture& picture)
{
    imaging::grayScale(picture);
}

} // namespace fx
