#pragma once
// Internal helpers shared by the codec files; not part of the imaging interface.
//
// Decoders work on the whole file in memory and throw ImagingError with a short reason
// ("the file is truncated"); the loaders put the file name in front of it.

#include "imaging/Codecs.h"

#include <QImage>
#include <cstdint>
#include <cstring>
#include <optional>
#include <functional>
#include <string>

namespace imaging::codec {

struct DecodeRequest {
    int bits = 24;          // 8, 24 or 32
    int denominator = 1;    // JPEG only: 1, 2, 4 or 8
    qint64 maxPixels = kDefaultMaxPicturePixels;
    // Set by a decoder that returns a picture with parts missing (what it could not decode is
    // filled); left alone when the picture is whole.
    std::string* damage = nullptr;
};

// Records the first damage a decoder met.
inline void noteDamage(const DecodeRequest& request, const std::string& reason)
{
    if (request.damage && request.damage->empty())
        *request.damage = reason;
}

[[noreturn]] inline void fail(const std::string& reason) { throw ImagingError(reason); }

// Refuses sizes that are empty, negative or larger than the request allows.
void checkPictureSize(qint64 width, qint64 height, const DecodeRequest& request);

Picture decodeJpeg(const QByteArray& data, const DecodeRequest& request);
// See transcodeJpegFile; empty for CMYK and YCCK files.
std::optional<QByteArray> transcodeJpeg(const QByteArray& data, const RowStreamOperation& operation, int quality,
                                        const DecodeRequest& request);
// Decodes a JPEG at 24 bits in strips of rows from the top into strips of its own: tells `start`
// the size, then hands each strip to `take` (`rows` rows from `firstRow`, `bytesPerLine` apart,
// valid until `take` returns), on the calling thread while a second one decodes the next strips.
// Errors and damage as decodeJpeg. False, having called neither, for CMYK and YCCK files.
bool decodeJpegStrips(const QByteArray& data, const DecodeRequest& request,
                      const std::function<void(int width, int height)>& start,
                      const std::function<void(const uchar* firstRow, int rows, qsizetype bytesPerLine)>& take);
Picture decodeBmp(const QByteArray& data, const DecodeRequest& request);
Picture decodeGif(const QByteArray& data, const DecodeRequest& request);
Picture decodeTiff(const QByteArray& data, const DecodeRequest& request);
// PNG and anything else Qt's built-in readers handle; `qtFormat` is e.g. "png" or "bmp".
Picture decodeWithQt(const QByteArray& data, const char* qtFormat, const DecodeRequest& request);

// HEIC/HEIF and AVIF (libheif), WebP (Qt's plugin).
Picture decodeHeif(const QByteArray& data, const DecodeRequest& request);
Picture decodeWebp(const QByteArray& data, const DecodeRequest& request);

PictureInfo jpegInfo(const QByteArray& data);
PictureInfo bmpInfo(const QByteArray& data);
PictureInfo gifInfo(const QByteArray& data);
PictureInfo tiffInfo(const QByteArray& data);
PictureInfo pngInfo(const QByteArray& data);
PictureInfo heifInfo(const QByteArray& data);
PictureInfo webpInfo(const QByteArray& data);

// The ICC profile of a HEIF/AVIF file's primary picture; empty when it has none or the file
// cannot be read.
QByteArray heifIccProfile(const QByteArray& data);
// The ICC profile tag of a TIFF file's first directory; empty when there is none.
QByteArray tiffIccProfile(const QByteArray& data);
// The ICCP chunk of a WebP file; empty when there is none.
QByteArray webpIccProfile(const QByteArray& data);

// Little- and big-endian reads; callers check the bounds first.
inline uint16_t le16(const uchar* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t le32(const uchar* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
inline uint16_t be16(const uchar* p) { return uint16_t((p[0] << 8) | p[1]); }
inline uint32_t be32(const uchar* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]); }
inline void putLe16(uchar* p, uint16_t v) { p[0] = uchar(v); p[1] = uchar(v >> 8); }
inline void putLe32(uchar* p, uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = uchar(v >> (8 * i)); }

// The picture in a depth an encoder takes (a copy only when the depth differs).
Picture pictureAtDepth(const Picture& picture, int bits);

} // namespace imaging::codec
