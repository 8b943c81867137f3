#include "fx/Bitmap24.h"

namespace fx {

Bitmap24::Bitmap24(imaging::Picture& picture)
{
    if (picture.isNull())
        return;
    picture.convertTo(24);
    // QImage rows are one block, bytesPerLine apart; the non-const access detaches once.
    data_ = picture.scanLine(0);
    width_ = picture.width();
    height_ = picture.height();
    stride_ = picture.bytesPerLine();
}

ConstBitmap24::ConstBitmap24(const imaging::Picture& picture)
{
    if (picture.isNull())
        return;
    if (picture.bitsPerPixel() != 24)
        throw imaging::ImagingError("a 24-bit picture is needed here");
    data_ = picture.scanLine(0);
    width_ = picture.width();
    height_ = picture.height();
    stride_ = picture.bytesPerLine();
}

} // namespace fx
