// WebP through Qt's image-format plugin; the header is read here so that a file's size and kind
// are known without decoding it.
#include "imaging/CodecSupport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

namespace imaging {
namespace {

using codec::fail;
using codec::le16;
using codec::le32;

// One chunk of the RIFF container: its four-letter name and where its payload lies.
struct Chunk {
    QByteArray name;
    qsizetype offset = 0;
    qsizetype size = 0;
};

// The chunks of a WebP file in order, as far as the data holds whole chunk headers.
QList<Chunk> chunksOf(const QByteArray& data)
{
    QList<Chunk> chunks;
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WEBP")
        return chunks;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    qsizetype at = 12;
    while (at + 8 <= data.size() && chunks.size() < 4096) {
        const qsizetype size = qsizetype(le32(bytes + at + 4));
        chunks.append({data.mid(at, 4), at + 8, size});
        // Payloads are padded to an even length.
        const qsizetype next = at + 8 + size + (size & 1);
        if (size < 0 || next <= at || next > data.size() + 1)
            break;
        at = next;
    }
    return chunks;
}

const Chunk* findChunk(const QList<Chunk>& chunks, const char* name)
{
    for (const Chunk& chunk : chunks)
        if (chunk.name == name)
            return &chunk;
    return nullptr;
}

uint32_t le24(const uchar* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16); }

} // namespace

Picture codec::decodeWebp(const QByteArray& data, const DecodeRequest& request)
{
    // The header's size is checked before Qt takes memory for the pixels.
    const PictureInfo declared = webpInfo(data);
    checkPictureSize(declared.width, declared.height, request);
    return decodeWithQt(data, "webp", request);
}

PictureInfo codec::webpInfo(const QByteArray& data)
{
    const QList<Chunk> chunks = chunksOf(data);
    if (chunks.isEmpty())
        fail("the WebP file is damaged or truncated");
    const Chunk& first = chunks.first();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const auto holds = [&](const Chunk& chunk, qsizetype bytesNeeded) {
        return chunk.size >= bytesNeeded && chunk.offset + bytesNeeded <= data.size();
    };
    PictureInfo info;
    info.format = FileFormat::Webp;
    if (first.name == "VP8X" && holds(first, 10)) {
        const uchar* p = bytes + first.offset;
        info.width = int(le24(p + 4)) + 1;
        info.height = int(le24(p + 7)) + 1;
        const bool alpha = p[0] & 0x10;
        info.bitsPerPixel = alpha ? 32 : 24;
        info.compression = findChunk(chunks, "VP8L") ? QStringLiteral("Lossless WebP") : QStringLiteral("WebP");
    } else if (first.name == "VP8 " && holds(first, 10)) {
        const uchar* p = bytes + first.offset;
        if (p[3] != 0x9D || p[4] != 0x01 || p[5] != 0x2A)
            fail("the WebP file is damaged or truncated");
        info.width = le16(p + 6) & 0x3FFF;
        info.height = le16(p + 8) & 0x3FFF;
        info.bitsPerPixel = 24;
        info.compression = QStringLiteral("WebP");
    } else if (first.name == "VP8L" && holds(first, 5)) {
        const uchar* p = bytes + first.offset;
        if (p[0] != 0x2F)
            fail("the WebP file is damaged or truncated");
        const uint32_t bits = le32(p + 1);
        info.width = int(bits & 0x3FFF) + 1;
        info.height = int((bits >> 14) & 0x3FFF) + 1;
        info.bitsPerPixel = (bits >> 28) & 1 ? 32 : 24;
        info.compression = QStringLiteral("Lossless WebP");
    } else {
        fail("the WebP file is damaged or truncated");
    }
    return info;
}

QByteArray codec::webpIccProfile(const QByteArray& data)
{
    const QList<Chunk> chunks = chunksOf(data);
    const Chunk* icc = findChunk(chunks, "ICCP");
    if (!icc || icc->size <= 0 || icc->offset + icc->size > data.size())
        return {};
    return data.mid(icc->offset, icc->size);
}

QByteArray encodeWebp(const Picture& picture, int quality, const QByteArray& iccProfile)
{
    if (picture.isNull())
        throw ImagingError("there is no picture to encode");
    QImage image = picture.toDisplayImage();
    // Qt's writer stores the colour space it is given as the file's ICC profile.
    if (!iccProfile.isEmpty()) {
        const QColorSpace space = QColorSpace::fromIccProfile(iccProfile);
        if (space.isValid())
            image.setColorSpace(space);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    writer.setQuality(quality);
    if (!writer.write(image))
        throw ImagingError("the WebP encoder failed (" + writer.errorString().toStdString() + ")");
    return bytes;
}

} // namespace imaging
