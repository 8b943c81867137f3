#pragma once
// The picture an effect starts from: a 24-bit copy of its source.

#include "imaging/Picture.h"

namespace fx {

// An empty source gives a white 1 x 1 picture. The copy shares the source's pixels until it is
// first written (a Bitmap24 view detaches it), so the source is never changed.
inline imaging::Picture workingCopy(const imaging::Picture& source)
{
    imaging::Picture copy = source;
    if (copy.isNull())
        copy = imaging::Picture(1, 1);
    copy.convertTo(24);
    return copy;
}

} // namespace fx
