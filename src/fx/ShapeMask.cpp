#include "fx/ShapeMask.h"

#include "fx/PicInPicObject.h"

namespace fx {

imaging::Picture maskedOnBackground(const imaging::Picture& picture, const imaging::Picture& mask, QRgb background)
{
    if (picture.isNull())
        return {};
    // The object canvas of the window sits centred on the picture, so its picture rectangle lies
    // exactly on the picture: blending pixel by pixel gives the same result without the canvas.
    const QImage colour = picture.image().convertToFormat(QImage::Format_RGB32);
    const QImage grey = mask.isNull() ? QImage()
                                      : mask.image()
                                            .convertToFormat(QImage::Format_RGB32)
                                            .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    imaging::Picture result(picture.width(), picture.height(), 24, background);
    const int ground[3] = {qBlue(background), qGreen(background), qRed(background)};
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        const QRgb* alpha = grey.isNull() ? nullptr : reinterpret_cast<const QRgb*>(grey.constScanLine(y));
        uchar* to = result.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, to += 3) {
            const int a = alpha ? maskIntensity(alpha[x]) : 0;
            const int own[3] = {qBlue(from[x]), qGreen(from[x]), qRed(from[x])};
            for (int c = 0; c < 3; ++c)
                to[c] = uchar((own[c] * a + ground[c] * (255 - a) + 127) / 255);
        }
    }
    return result;
}

} // namespace fx
