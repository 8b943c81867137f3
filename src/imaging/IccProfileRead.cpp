// Finding the ICC profile inside a picture file, by the file's content.
#include "imaging/CodecSupport.h"
#include "imaging/ColourProfile.h"
#include "imaging/FileRead.h"

#include <zlib.h>

#include <map>

namespace imaging {
namespace {

using codec::be16;
using codec::be32;

// No real profile comes near this; a damaged length must not make us take more.
constexpr qsizetype kMaxProfileBytes = 16 * 1024 * 1024;

// JPEG: the profile is split over APP2 segments "ICC_PROFILE\0", each with its sequence number
// (1-based) and the count of segments, all before the picture data.
QByteArray jpegProfile(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    std::map<int, QByteArray> parts;
    int count = 0;
    qsizetype at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xFF)
            break;
        const uchar marker = bytes[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // picture data or end
            break;
        const qsizetype length = be16(bytes + at + 2);
        if (length < 2 || at + 2 + length > size)
            break;
        constexpr char kTag[] = "ICC_PROFILE"; // with its terminating zero: 12 bytes
        if (marker == 0xE2 && length >= 2 + 14 && std::memcmp(bytes + at + 4, kTag, 12) == 0) {
            const int sequence = bytes[at + 16];
            const int total = bytes[at + 17];
            if (sequence >= 1 && total >= 1 && sequence <= total && (count == 0 || count == total)) {
                count = total;
                parts[sequence] = data.mid(at + 18, length - 16);
            }
        }
        at += 2 + length;
    }
    if (count == 0 || int(parts.size()) != count)
        return {};
    QByteArray profile;
    for (const auto& [sequence, part] : parts)
        profile += part;
    return profile;
}

QByteArray inflateBounded(const uchar* in, qsizetype size)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    QByteArray out;
    stream.next_in = const_cast<uchar*>(in);
    stream.avail_in = uInt(size);
    char buffer[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        if (out.size() > kMaxProfileBytes || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
            status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

// PNG: the iCCP chunk (a name, a zero, the method 0 and the deflated profile) before IDAT.
QByteArray pngProfile(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    qsizetype at = 8;
    while (at + 8 <= data.size()) {
        const qsizetype length = be32(bytes + at);
        const QByteArray type = data.mid(at + 4, 4);
        if (length > data.size() - at - 12 || type == "IDAT" || type == "IEND")
            break;
        if (type == "iCCP") {
            const qsizetype begin = at + 8;
            const qsizetype nameEnd = data.indexOf('\0', begin);
            if (nameEnd < 0 || nameEnd > begin + 79 || nameEnd + 2 > begin + length || bytes[nameEnd + 1] != 0)
                return {};
            return inflateBounded(bytes + nameEnd + 2, begin + length - (nameEnd + 2));
        }
        at += 12 + length;
    }
    return {};
}

// Only a buffer that looks like a profile (its declared size and the "acsp" signature) counts.
QByteArray checked(const QByteArray& profile)
{
    if (profile.size() < 132 || profile.size() > kMaxProfileBytes || profile.mid(36, 4) != "acsp")
        return {};
    return profile;
}

} // namespace

QByteArray iccProfileFromData(const QByteArray& data)
{
    switch (detectFormat(data)) {
    case FileFormat::Jpeg: return checked(jpegProfile(data));
    case FileFormat::Png: return checked(pngProfile(data));
    case FileFormat::Tiff: return checked(codec::tiffIccProfile(data));
    case FileFormat::Webp: return checked(codec::webpIccProfile(data));
    case FileFormat::Heif:
    case FileFormat::Avif: return checked(codec::heifIccProfile(data));
    case FileFormat::Bmp:
    case FileFormat::Gif:
    case FileFormat::Unknown: break;
    }
    return {};
}

QByteArray readIccProfile(const QString& path)
{
    try {
        // JPEG, PNG and WebP keep their profile near the start; a TIFF's directory or a HEIF
        // file's boxes may lie anywhere.
        constexpr qint64 kStartBytes = 4 * 1024 * 1024;
        const QByteArray start = readFileStart(path, kStartBytes);
        const FileFormat format = detectFormat(start);
        const bool atStart = format == FileFormat::Jpeg || format == FileFormat::Png || format == FileFormat::Webp;
        if (atStart || start.size() < kStartBytes)
            return iccProfileFromData(start);
        return iccProfileFromData(readWholeFile(path));
    } catch (const ImagingError&) {
        return {};
    }
}

} // namespace imaging
