/*
 * Puts a picture upright as its EXIF orientation asks, in one of two ways. uprightPicture copies
 * each pixel from the position sourceOf gives. uprightJpegLossless hands the orientation,
 * translated by transformFor, to libjpeg-turbo's lossless transform. Both act only on 2..8 and
 * otherwise hand back the input picture or no result. pendingOrientation tells which files still
 * need this after decoding.
 */
#include "imaging/Upright.h"

#include "imaging/CameraData.h"
#include "imaging/Codecs.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace imaging {
namespace {

struct SourcePoint {
    int x;
    int y;
};

// Where the pixel (x, y) of the upright picture lies in the stored one (w x h).
SourcePoint sourceOf(int orientation, int x, int y, int w, int h)
{
    // Each case undoes the EXIF operation. For 6 and a stored 4x3 picture, the upright picture is
    // 3x4, and its pixel (0,0) comes from (0, 3-1-0) = (0,2), the stored bottom-left corner.
    switch (orientation) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    case 6: return {y, h - 1 - x};
    case 7: return {w - 1 - y, h - 1 - x};
    case 8: return {w - 1 - y, x};
    default: return {x, y};
    }
}

// Orientations 5 to 8 transpose, so the upright picture is h wide and w high.
bool swapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

int transformFor(int orientation)
{
    // This must match sourceOf case for case, so that both paths turn the picture the same way.
    switch (orientation) {
    case 2: return TJXOP_HFLIP;
    case 3: return TJXOP_ROT180;
    case 4: return TJXOP_VFLIP;
    case 5: return TJXOP_TRANSPOSE;
    case 6: return TJXOP_ROT90;
    case 7: return TJXOP_TRANSVERSE;
    case 8: return TJXOP_ROT270;
    default: return TJXOP_NONE;
    }
}

} // namespace

Picture uprightPicture(const Picture& picture, int orientation)
{
    if (picture.isNull() || orientation < 2 || orientation > 8)
        return picture;
    const int w = picture.width();
    const int h = picture.height();
    const int bytes = picture.bytesPerPixel();
    Picture upright = swapsSides(orientation) ? Picture(h, w, picture.bitsPerPixel())
                                              : Picture(w, h, picture.bitsPerPixel());
    // Row starts are gathered once, so the inner loop indexes by source row without calling
    // scanLine for every pixel.
    std::unique_ptr<const uchar*[]> rows(new const uchar*[h]);
    for (int y = 0; y < h; ++y)
        rows[y] = picture.scanLine(y);
    for (int y = 0; y < upright.height(); ++y) {
        uchar* out = upright.scanLine(y);
        for (int x = 0; x < upright.width(); ++x) {
            const SourcePoint from = sourceOf(orientation, x, y, w, h);
            std::memcpy(out + x * bytes, rows[from.y] + from.x * bytes, size_t(bytes));
        }
    }
    return upright;
}

std::optional<QByteArray> uprightJpegLossless(const QByteArray& jpeg, int orientation)
{
    if (orientation < 2 || orientation > 8 || jpeg.isEmpty())
        return std::nullopt;
    tjhandle handle = tjInitTransform();
    if (!handle)
        return std::nullopt;
    tjtransform transform{};
    transform.op = transformFor(orientation);
    // With this option tjTransform fails rather than drop partial edge blocks, and that failure
    // ends in nullopt.
    transform.options = TJXOPT_PERFECT;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int status = tjTransform(handle, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                   static_cast<unsigned long>(jpeg.size()), 1, &out, &outSize, &transform, 0);
    std::optional<QByteArray> result;
    if (status == 0 && out && outSize > 0)
        result = QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
    // The buffer tjTransform allocated is released once its bytes are copied, whether the
    // transform succeeded or failed.
    tjFree(out);
    tjDestroy(handle);
    return result;
}

int pendingOrientation(const QString& path)
{
    switch (detectFileFormat(path)) {
    case FileFormat::Jpeg:
    case FileFormat::Png:
    case FileFormat::Webp:
        return exifOrientation(path);
    default:
        return 1;
    }
}

} // namespace imaging
