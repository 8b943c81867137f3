#pragma once
// The picture the whole program works on.
//
// Memory layout: rows top to bottom, `bytesPerLine()` bytes apart (a multiple of 4).
//   24 bits: blue, green, red per pixel (QImage::Format_BGR888) - the working format.
//   32 bits: blue, green, red, alpha per pixel (QImage::Format_ARGB32 on little-endian).
//    8 bits: one grey byte per pixel (QImage::Format_Grayscale8), the result of grayScale().
// A Picture is a value: copies share pixels until one of them writes (QImage's sharing).
// Not thread-safe for writing; kernels may split rows of one picture across threads.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <stdexcept>

namespace imaging {

// Failures of loading, saving and operations; callers that must go on catch it.
class ImagingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Picture {
public:
    Picture() = default;
    // A picture of the given size and depth (8, 24 or 32), filled with `fill` (alpha 255 at 32).
    Picture(int width, int height, int bits = 24, QRgb fill = qRgb(255, 255, 255));
    // Takes any QImage; bits 24 flattens alpha onto white, 32 keeps alpha, 8 keeps grey levels.
    static Picture fromImage(const QImage& image, int bits = 24);

    bool isNull() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QSize size() const { return image_.size(); }
    QRect rect() const { return image_.rect(); }
    int bitsPerPixel() const { return isNull() ? 0 : image_.depth() == 8 ? 8 : image_.depth() == 24 ? 24 : 32; }
    int bytesPerPixel() const { return bitsPerPixel() / 8; }
    qsizetype bytesPerLine() const { return image_.bytesPerLine(); }
    // Writing access. A picture that still shares its pixels with a copy gets its own on the
    // first call; kernels that write from several threads call detach() (requirePicture does)
    // on the calling thread first, so the threads never copy pixels at the same time. Once the
    // pixels are its own, a row is handed out without touching QImage's bookkeeping, so threads
    // may ask for rows at the same time. (Pictures always own their pixels: none is built over
    // memory it does not own.)
    uchar* scanLine(int y)
    {
        if (!image_.isDetached())
            detach();
        return const_cast<uchar*>(image_.constScanLine(y));
    }
    void detach();
    const uchar* scanLine(int y) const { return image_.constScanLine(y); }

    // The pixels as they are stored (see the layout above).
    const QImage& image() const { return image_; }
    // A copy for display and for Qt encoders (RGB32 or ARGB32).
    QImage toDisplayImage() const;

    // Converts in place to 8, 24 or 32 bits per pixel.
    void convertTo(int bits);

    // The optional rectangular region; operations that honour it act only inside it.
    bool hasRegion() const { return !region_.isNull(); }
    QRect region() const { return region_; }
    // The region clipped to the picture, or the whole picture when none is set.
    QRect workArea() const { return hasRegion() ? region_.intersected(rect()) : rect(); }
    void setRegionRect(const QRect& r) { region_ = r.normalized(); }
    void freeRegion() { region_ = QRect(); }

    bool operator==(const Picture& other) const { return image_ == other.image_; }

private:
    explicit Picture(QImage image) : image_(std::move(image)) {}
    QImage image_;
    QRect region_;
};

// The picture's colours are given as QRgb (0xAARRGGBB) throughout the imaging layer.
inline QImage::Format formatForBits(int bits)
{
    switch (bits) {
    case 8: return QImage::Format_Grayscale8;
    case 24: return QImage::Format_BGR888;
    case 32: return QImage::Format_ARGB32;
    default: throw ImagingError("unsupported bit depth " + std::to_string(bits));
    }
}

} // namespace imaging
