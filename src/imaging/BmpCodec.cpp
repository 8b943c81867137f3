// Windows BMP. Uncompressed 24- and 32-bit files (our own working files among them) are read
// here; palette, 16-bit, RLE and bit-field files go to Qt's reader.
#include "imaging/CodecSupport.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace imaging {
namespace {

// The file header is 14 bytes and the info header 40, so pixel data can start no earlier than byte
// 54.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

bool readsItself(const uchar* p, qsizetype size)
{
    if (size < kFileHeaderSize + kInfoHeaderSize)
        return false;
    // Fields of the standard layout: the info header size is at 14, the bit count at 28 and the
    // compression at 30.
    const uint32_t headerSize = codec::le32(p + 14);
    const uint16_t bits = codec::le16(p + 28);
    const uint32_t compression = codec::le32(p + 30);
    return headerSize >= 40 && compression == 0 && (bits == 24 || bits == 32);
}

// Qt's reader fills the rows an uncompressed file lacks with black and calls it a success.
void noteShortPixelData(const uchar* p, qsizetype size, const codec::DecodeRequest& request)
{
    if (size < kFileHeaderSize + kInfoHeaderSize || codec::le32(p + 14) < 40)
        return;
    const uint32_t compression = codec::le32(p + 30);
    // Only uncompressed and bit-field files have a pixel data size that can be checked against the
    // file.
    if (compression != 0 && compression != 3)
        return;
    const qint64 offset = codec::le32(p + 10);
    const qint64 width = std::abs(qint64(int32_t(codec::le32(p + 18))));
    const qint64 height = std::abs(qint64(int32_t(codec::le32(p + 22))));
    // Rows are padded to four bytes: 3 pixels at 24 bits need (72 + 31) / 32 * 4 = 12 bytes.
    const qint64 stride = (width * codec::le16(p + 28) + 31) / 32 * 4;
    // The damage is noted, but the picture Qt produced is still returned.
    if (offset > size || (size - offset) < stride * height)
        codec::noteDamage(request, "the pixel data ends early");
}

} // namespace

Picture codec::decodeBmp(const QByteArray& data, const DecodeRequest& request)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    // A file shorter than 30 bytes fails outright; files of 30 to 53 bytes go to Qt's reader
    // below.
    if (size < kFileHeaderSize + 16)
        fail("the file is truncated");
    if (!readsItself(p, size)) {
        Picture picture = decodeWithQt(data, "bmp", request);
        noteShortPixelData(p, size, request);
        return picture;
    }

    const qint64 offset = le32(p + 10);
    const qint64 width = int32_t(le32(p + 18));
    const qint64 rawHeight = int32_t(le32(p + 22));
    // A negative height marks a file stored with its top row first.
    const bool topDown = rawHeight < 0;
    const qint64 height = topDown ? -rawHeight : rawHeight;
    const int bits = le16(p + 28);
    checkPictureSize(width, height, request);

    const qint64 stride = (width * bits + 31) / 32 * 4;
    // Dividing the remaining bytes by stride, instead of multiplying stride by height, keeps this
    // check from overflowing.
    if (offset < kFileHeaderSize + kInfoHeaderSize || offset > size || (size - offset) / stride < height)
        fail("the file is truncated");

    const int w = int(width), h = int(height);
    // BGR888 matches the file's blue, green, red bytes. ARGB32 lies in memory as blue, green, red,
    // alpha on a little-endian machine, as the file stores it.
    QImage image(w, h, bits == 24 ? QImage::Format_BGR888 : QImage::Format_ARGB32);
    if (image.isNull())
        fail("there is not enough memory for a picture of this size");
    const size_t rowBytes = size_t(w) * size_t(bits / 8);
    uchar alphaOr = 0, alphaAnd = 255;
    for (int y = 0; y < h; ++y) {
        // In a bottom-up file, file row 0 is the picture's last row.
        const uchar* src = p + offset + stride * (topDown ? y : h - 1 - y);
        uchar* dst = image.scanLine(y);
        std::memcpy(dst, src, rowBytes);
        if (bits == 32)
            for (int x = 0; x < w; ++x) {
                // Together these show whether every alpha byte is 0 or every one is 255.
                alphaOr |= dst[4 * x + 3];
                alphaAnd &= dst[4 * x + 3];
            }
    }
    // Most 32-bit files leave the fourth byte at zero: that is no alpha, not full transparency.
    if (bits == 32 && (alphaOr == 0 || alphaAnd == 255))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return Picture::fromImage(image, request.bits);
}

QByteArray encodeBmp(const Picture& picture, int bits)
{
    if (picture.isNull())
        throw ImagingError("there is no picture to encode");
    if (bits != 24 && bits != 32)
        throw ImagingError("BMP files are written with 24 or 32 bits per pixel, not " + std::to_string(bits));
    // The copy below takes bits / 8 bytes per pixel from each row of this converted picture.
    const Picture source = codec::pictureAtDepth(picture, bits);
    const int w = source.width(), h = source.height();
    const qint64 stride = (qint64(w) * bits + 31) / 32 * 4;
    const qint64 imageBytes = stride * h;
    const qint64 fileBytes = kFileHeaderSize + kInfoHeaderSize + imageBytes;
    // The size fields are written as 32-bit values, and the limit here is the signed maximum.
    if (fileBytes > std::numeric_limits<int32_t>::max())
        throw ImagingError("the picture is too large for a BMP file");

    // The buffer is zero-filled, so row padding and header fields left unset, such as the colour
    // counts, are 0.
    QByteArray bytes(qsizetype(fileBytes), '\0');
    auto* p = reinterpret_cast<uchar*>(bytes.data());
    p[0] = 'B';
    p[1] = 'M';
    codec::putLe32(p + 2, uint32_t(fileBytes));
    codec::putLe32(p + 10, kFileHeaderSize + kInfoHeaderSize);
    codec::putLe32(p + 14, kInfoHeaderSize);
    codec::putLe32(p + 18, uint32_t(w));
    codec::putLe32(p + 22, uint32_t(h)); // positive: bottom row first
    codec::putLe16(p + 26, 1);
    codec::putLe16(p + 28, uint16_t(bits));
    codec::putLe32(p + 30, 0); // uncompressed
    codec::putLe32(p + 34, uint32_t(imageBytes));
    codec::putLe32(p + 38, 2835); // 72 dots per inch
    codec::putLe32(p + 42, 2835);

    const size_t rowBytes = size_t(w) * size_t(bits / 8);
    uchar* pixels = p + kFileHeaderSize + kInfoHeaderSize;
    for (int y = 0; y < h; ++y)
        std::memcpy(pixels + stride * (h - 1 - y), source.scanLine(y), rowBytes);
    return bytes;
}

} // namespace imaging
