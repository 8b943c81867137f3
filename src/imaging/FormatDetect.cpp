/*
 * Recognises a picture format from a file's first bytes. Fixed signatures at the start are checked
 * in a set order; when none matches, the brands of an ISO base media "ftyp" box decide between
 * AVIF and HEIF. The file-level entry reads only the head of the file and turns any read failure
 * into Unknown. Each format also gets its display name.
 */
#include "imaging/Codecs.h"
#include "imaging/CodecSupport.h"
#include "imaging/FileRead.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <cstring>

namespace imaging {
namespace {

// The brands of an ISO base media file ("ftyp" box at the start) that name a still picture we
// read through libheif: AVIF's, or HEIF's with HEVC or the generic image brand.
FileFormat isoMediaFormat(const QByteArray& head)
{
    // The box size sits in bytes 0..3 and its type in bytes 4..7. Sixteen bytes cover the major
    // brand (8..11) and the minor version (12..15).
    if (head.size() < 16 || std::memcmp(head.constData() + 4, "ftyp", 4) != 0)
        return FileFormat::Unknown;
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    // The big-endian box size is capped to the bytes read, so the brand loop stays inside the
    // buffer. A box of size 24 gives compatible brands at offsets 16 and 20.
    const qint64 boxEnd = std::min<qint64>(codec::be32(p), head.size());
    const auto brandAt = [&](qint64 offset) { return QByteArray(head.constData() + offset, 4); };
    // The major brand comes first; the compatible brands start at offset 16, past the minor
    // version.
    QList<QByteArray> brands{brandAt(8)};
    for (qint64 offset = 16; offset + 4 <= boxEnd; offset += 4)
        brands << brandAt(offset);
    // Every brand is checked for AVIF before any is checked for HEIF, so a file listing both
    // "mif1" and "avif" counts as AVIF.
    for (const QByteArray& brand : brands)
        if (brand == "avif" || brand == "avis")
            return FileFormat::Avif;
    for (const QByteArray& brand : brands)
        if (brand == "heic" || brand == "heix" || brand == "heim" || brand == "heis" || brand == "hevc"
            || brand == "hevx" || brand == "mif1" || brand == "msf1")
            return FileFormat::Heif;
    return FileFormat::Unknown;
}

} // namespace

FileFormat detectFormat(const QByteArray& head)
{
    const auto starts = [&](const char* magic, int length) {
        return head.size() >= length && std::memcmp(head.constData(), magic, size_t(length)) == 0;
    };
    if (starts("\xFF\xD8\xFF", 3))
        return FileFormat::Jpeg;
    if (starts("\x89PNG\r\n\x1A\n", 8))
        return FileFormat::Png;
    if (starts("GIF87a", 6) || starts("GIF89a", 6))
        return FileFormat::Gif;
    if (starts("II*\0", 4) || starts("MM\0*", 4) || starts("II+\0", 4) || starts("MM\0+", 4))
        return FileFormat::Tiff;
    if (starts("BM", 2))
        return FileFormat::Bmp;
    // Only a RIFF file whose form type at bytes 8..11 is "WEBP" counts; any other RIFF file goes
    // on to the ISO check.
    if (starts("RIFF", 4) && head.size() >= 12 && std::memcmp(head.constData() + 8, "WEBP", 4) == 0)
        return FileFormat::Webp;
    return isoMediaFormat(head);
}

FileFormat detectFileFormat(const QString& path)
{
    try {
        return detectFormat(readFileStart(path, kFormatHeadBytes));
    } catch (const ImagingError&) {
        return FileFormat::Unknown; // missing, unreadable, or not a regular file
    }
}

const char* formatName(FileFormat format)
{
    switch (format) {
    case FileFormat::Jpeg: return "JPEG";
    case FileFormat::Bmp: return "BMP";
    case FileFormat::Gif: return "GIF";
    case FileFormat::Tiff: return "TIFF";
    case FileFormat::Png: return "PNG";
    case FileFormat::Heif: return "HEIF";
    case FileFormat::Avif: return "AVIF";
    case FileFormat::Webp: return "WebP";
    case FileFormat::Unknown: break;
    }
    // Unknown, and any value outside the listed cases, ends here.
    return "Unknown";
}

} // namespace imaging
