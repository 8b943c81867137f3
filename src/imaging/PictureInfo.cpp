// Header readers for readPictureInfo(): only the first bytes of a file are looked at, and every
// offset and length is checked against the data before it is used.
#include "imaging/CodecSupport.h"

#include <QFile>
#include <climits>

namespace imaging {

PictureInfo codec::jpegInfo(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    // The first two bytes of the data are skipped; reading starts at the marker after them.
    qsizetype pos = 2;
    while (pos + 2 <= size) {
        if (p[pos] != 0xFF)
            fail("the JPEG data is damaged (no marker where one belongs)");
        const uchar marker = p[pos + 1];
        // A run of 0xFF bytes advances one byte at a time until a real marker code follows.
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        pos += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // markers without a length
        if (marker == 0xD9 || marker == 0xDA)
            fail("the JPEG data is damaged (no frame header before the picture data)");
        if (pos + 2 > size)
            break;
        // The length counts its own two bytes but not the marker, so 2 is the smallest valid
        // value.
        const qsizetype length = be16(p + pos);
        if (length < 2)
            fail("the JPEG data is damaged (a segment is too short)");
        // A segment that runs past the data ends the loop and is reported as truncated.
        if (pos + length > size)
            break;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8)
                fail("the JPEG data is damaged (a frame header is too short)");
            PictureInfo info;
            info.format = FileFormat::Jpeg;
            // From pos the frame header reads length (2), precision (1), height (2), width (2),
            // components (1). The check length >= 8 keeps all of these inside the segment.
            info.height = be16(p + pos + 3);
            info.width = be16(p + pos + 5);
            // Precision times components, e.g. 8-bit with three components gives 24.
            info.bitsPerPixel = p[pos + 2] * p[pos + 7];
            const int kind = marker & 3; // 0, 1 sequential, 2 progressive, 3 lossless
            info.compression = kind == 2 ? QStringLiteral("Progressive JPEG")
                               : kind == 3 ? QStringLiteral("Lossless JPEG")
                                           : QStringLiteral("JPEG");
            return info;
        }
        pos += length;
    }
    fail("the file is truncated");
}

PictureInfo codec::bmpInfo(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    if (size < 18)
        fail("the file is truncated");
    // The file header takes 14 bytes, so the DIB header's size field sits at 14..17.
    const uint32_t headerSize = le32(p + 14);
    PictureInfo info;
    info.format = FileFormat::Bmp;
    // The 12-byte core header stores 16-bit width and height at 18 and 20 and bits at 24.
    if (headerSize == 12) {
        if (size < 26)
            fail("the file is truncated");
        info.width = le16(p + 18);
        info.height = le16(p + 20);
        info.bitsPerPixel = le16(p + 24);
        info.compression = QStringLiteral("None");
        return info;
    }
    if (headerSize < 40)
        fail("the BMP header has an unknown size");
    // The compression field at 30..33 is the last one read, which needs 34 bytes.
    if (size < 34)
        fail("the file is truncated");
    const qint64 width = int32_t(le32(p + 18));
    const qint64 height = int32_t(le32(p + 22));
    // Negated as qint64, INT_MIN becomes 2^31 and is clamped to INT_MAX.
    info.width = int(std::min<qint64>(width < 0 ? -width : width, INT_MAX));
    info.height = int(std::min<qint64>(height < 0 ? -height : height, INT_MAX)); // negative: top-down
    info.bitsPerPixel = le16(p + 28);
    switch (le32(p + 30)) {
    case 0: info.compression = QStringLiteral("None"); break;
    case 1:
    case 2: info.compression = QStringLiteral("RLE"); break;
    case 3:
    case 6: info.compression = QStringLiteral("Bitfields"); break;
    case 4: info.compression = QStringLiteral("JPEG"); break;
    case 5: info.compression = QStringLiteral("PNG"); break;
    default: fail("the BMP header names an unknown compression");
    }
    return info;
}

PictureInfo codec::gifInfo(const QByteArray& data)
{
    if (data.size() < 10)
        fail("the file is truncated");
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    PictureInfo info;
    info.format = FileFormat::Gif;
    // Width and height follow the 6-byte signature as little-endian 16-bit values.
    info.width = le16(p + 6);
    info.height = le16(p + 8);
    // The depth is set to 8 whatever the file says.
    info.bitsPerPixel = 8;
    info.compression = QStringLiteral("LZW (GIF)");
    return info;
}

PictureInfo codec::pngInfo(const QByteArray& data)
{
    if (data.size() < 26)
        fail("the file is truncated");
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    // After the 8-byte signature and 4-byte chunk length, the first chunk's type is at 12 and its
    // data starts at 16.
    if (std::memcmp(p + 12, "IHDR", 4) != 0)
        fail("the PNG data is damaged (the header chunk is missing)");
    const uint32_t width = be32(p + 16), height = be32(p + 20);
    if (width > uint32_t(INT_MAX) || height > uint32_t(INT_MAX))
        fail("the PNG data is damaged (impossible size)");
    int channels = 0;
    switch (p[25]) {
    case 0: channels = 1; break; // grey
    case 2: channels = 3; break; // RGB
    case 3: channels = 1; break; // palette
    case 4: channels = 2; break; // grey and alpha
    case 6: channels = 4; break; // RGBA
    default: fail("the PNG data is damaged (unknown colour type)");
    }
    PictureInfo info;
    info.format = FileFormat::Png;
    info.width = int(width);
    info.height = int(height);
    // The bit depth byte times channels, e.g. 8-bit RGBA gives 32 and 8-bit palette gives 8.
    info.bitsPerPixel = p[24] * channels;
    info.compression = QStringLiteral("Deflate");
    return info;
}

} // namespace imaging
