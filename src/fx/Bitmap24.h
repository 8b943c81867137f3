#pragma once
// Views of 24-bit pictures for the pixel effects.
//
// Memory layout: `height` rows from top (row 0) to bottom, `stride` bytes apart; each row holds
// `width` pixels of three bytes in the order blue, green, red. A view owns nothing: it stays valid
// while the pixels it was made from are neither freed, resized nor shared with a copy that is
// written afterwards. Views of one picture may be read from several threads; writers split rows.

#include "imaging/Picture.h"

#include <cstddef>
#include <cstdint>

namespace fx {

// Limits an integer to a byte value.
constexpr std::uint8_t ClampByte(int v)
{
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// A writable view.
class Bitmap24 {
public:
    Bitmap24() = default;
    Bitmap24(std::uint8_t* data, int width, int height, std::ptrdiff_t stride)
        : data_(data), width_(width), height_(height), stride_(stride) {}
    // Converts the picture to 24 bits when it is not, and detaches it from any copy sharing its
    // pixels, so writes through the view change this picture only.
    explicit Bitmap24(imaging::Picture& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    std::ptrdiff_t stride() const { return stride_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
    std::uint8_t* row(int y) const { return data_ + y * stride_; }

private:
    std::uint8_t* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;
};

// A read-only view, used for the unaltered copies the warps sample from.
class ConstBitmap24 {
public:
    ConstBitmap24() = default;
    ConstBitmap24(const std::uint8_t* data, int width, int height, std::ptrdiff_t stride)
        : data_(data), width_(width), height_(height), stride_(stride) {}
    ConstBitmap24(const Bitmap24& view) // NOLINT: a writable view reads as well
        : data_(view.row(0)), width_(view.width()), height_(view.height()), stride_(view.stride()) {}
    // The picture must hold 24 bits per pixel (imaging::ImagingError otherwise); reading does
    // not detach it from copies.
    explicit ConstBitmap24(const imaging::Picture& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    std::ptrdiff_t stride() const { return stride_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
    const std::uint8_t* row(int y) const { return data_ + y * stride_; }

private:
    const std::uint8_t* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;
};

} // namespace fx
