/*
 * Checks a declared picture size against a decode request's pixel limit, and gives a picture in a
 * required depth.
 */
#include "imaging/CodecSupport.h"

namespace imaging::codec {

void checkPictureSize(qint64 width, qint64 height, const DecodeRequest& request)
{
    if (width <= 0 || height <= 0)
        fail("the picture has no pixels");
    // Dividing avoids overflowing width * height. With maxPixels 400,000,000 and height 20,000 the
    // limit is 20,000, so width 20,001 fails and the message says "400 megapixels".
    if (width > request.maxPixels / height)
        fail("the picture is too large (" + std::to_string(width) + " x " + std::to_string(height)
             + " pixels; the program takes at most "
             + (request.maxPixels % 1'000'000 == 0 ? std::to_string(request.maxPixels / 1'000'000) + " megapixels"
                                                   : std::to_string(request.maxPixels) + " pixels")
             + ")");
}

Picture pictureAtDepth(const Picture& picture, int bits)
{
    // When the depth already matches, no conversion is done.
    if (picture.bitsPerPixel() == bits)
        return picture;
    Picture converted = picture;
    converted.convertTo(bits);
    return converted;
}

} // namespace imaging::codec
