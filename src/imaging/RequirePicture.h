#pragma once
#include "imaging/Picture.h"

#include <string>

namespace imaging {

inline void requirePicture(const Picture& picture, const char* operation)
{
    if (picture.isNull())
        throw ImagingError(std::string(operation) + ": no picture");
}

} // namespace imaging
