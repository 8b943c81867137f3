#pragma once
#include "imaging/Picture.h"

#include <string>

namespace imaging {

inline void requirePicture(const Picture& picture, const char* operation)
{
    if (picture.isNull())
        throw ImagingError(std::string(operation) + ": no picture");
}

// For operations that change the picture: it also gets pixels of its own here, on the calling
// thread, before any kernel splits its rows across threads.
inline void requirePicture(Picture& picture, const char* operation)
{
    requirePicture(static_cast<const Picture&>(picture), operation);
    picture.detach();
}

} // namespace imaging
