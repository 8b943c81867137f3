// TIFF through libtiff on memory: read through the RGBA interface (any byte order,
// compression, photometric and extra alpha sample libtiff knows), written as 8-bit RGB with LZW.
#include "imaging/CodecSupport.h"
#include "imaging/Upright.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include <tiffio.h>

namespace imaging {
namespace {

// One struct serves both directions; a non-null writeData means writing. size is the logical file
// length, and pos may lie past it after a seek.
struct MemoryStream {
    const char* readData = nullptr; // reading: the file
    QByteArray* writeData = nullptr; // writing: grows as libtiff writes
    qint64 size = 0;
    qint64 pos = 0;
};

// While writing, reads come from the growing buffer. The amount copied is clamped between 0 and
// count, so a position at or past the end reads nothing.
tsize_t readStream(thandle_t handle, tdata_t buffer, tsize_t count)
{
    auto* s = static_cast<MemoryStream*>(handle);
    const char* data = s->writeData ? s->writeData->constData() : s->readData;
    const qint64 n = std::clamp<qint64>(s->size - s->pos, 0, count);
    if (n > 0)
        std::memcpy(buffer, data + s->pos, size_t(n));
    s->pos += n;
    return tsize_t(n);
}

// A write past the end grows the buffer with zero bytes, so any gap left by a seek reads as zeros.
// size keeps the maximum, so overwriting earlier bytes never shortens the file.
tsize_t writeStream(thandle_t handle, tdata_t buffer, tsize_t count)
{
    auto* s = static_cast<MemoryStream*>(handle);
    if (!s->writeData || count < 0)
        return -1;
    const qint64 end = s->pos + count;
    if (end > s->writeData->size())
        s->writeData->resize(qsizetype(end), '\0');
    std::memcpy(s->writeData->data() + s->pos, buffer, size_t(count));
    s->pos = end;
    s->size = std::max(s->size, end);
    return count;
}

// SEEK_SET counts from 0. An offset that would push pos beyond qint64's range is refused with -1.
toff_t seekStream(thandle_t handle, toff_t offset, int whence)
{
    auto* s = static_cast<MemoryStream*>(handle);
    qint64 base = whence == SEEK_CUR ? s->pos : whence == SEEK_END ? s->size : 0;
    if (offset > toff_t(std::numeric_limits<qint64>::max() - base))
        return toff_t(-1);
    s->pos = base + qint64(offset);
    return toff_t(s->pos);
}

int closeStream(thandle_t) { return 0; }
toff_t streamSize(thandle_t handle) { return toff_t(static_cast<MemoryStream*>(handle)->size); }

// Read data is exposed as a memory map so libtiff can read it directly. While writing, returning 0
// makes libtiff fall back to the read and write callbacks.
int mapStream(thandle_t handle, tdata_t* base, toff_t* size)
{
    auto* s = static_cast<MemoryStream*>(handle);
    if (s->writeData)
        return 0;
    *base = const_cast<char*>(s->readData);
    *size = toff_t(s->size);
    return 1;
}

void unmapStream(thandle_t, tdata_t, toff_t) {}

// The first error libtiff reports for one file; warnings are dropped.
struct TiffMessages {
    std::string error;
};

// Only the first error is kept. vsnprintf truncates it to 511 characters, and later errors are
// ignored.
int keepError(TIFF*, void* user, const char*, const char* format, va_list args)
{
    auto* messages = static_cast<TiffMessages*>(user);
    if (messages->error.empty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        messages->error = text;
    }
    return 1;
}

int dropWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffFile {
    TIFF* tiff = nullptr;
    ~TiffFile() { if (tiff) TIFFClose(tiff); }
};

// The handlers receive &messages, so messages must outlive the TIFF handle. The options object is
// freed right after the open.
TIFF* openTiff(MemoryStream& stream, const char* mode, TiffMessages& messages)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, keepError, &messages);
    TIFFOpenOptionsSetWarningHandlerExtR(options, dropWarning, nullptr);
    TIFF* tiff = TIFFClientOpenExt("picture", mode, &stream, readStream, writeStream, seekStream,
                                   closeStream, streamSize, mapStream, unmapStream, options);
    TIFFOpenOptionsFree(options);
    return tiff;
}

[[noreturn]] void failDamaged(const TiffMessages& messages)
{
    codec::fail("the TIFF data is damaged or truncated"
                + (messages.error.empty() ? std::string() : " (" + messages.error + ")"));
}

// A TIFF opened for reading from memory; the members are closed in reverse order, the file
// before the stream it reads.
struct TiffReader {
    MemoryStream stream;
    TiffMessages messages;
    TiffFile file;

    explicit TiffReader(const QByteArray& data)
    {
        // A TIFF header (byte order, magic number and first directory offset) takes 8 bytes, so
        // anything shorter is refused before libtiff sees it.
        if (data.size() < 8)
            codec::fail("the file is truncated");
        stream.readData = data.constData();
        stream.size = data.size();
        file.tiff = openTiff(stream, "r", messages);
        if (!file.tiff)
            failDamaged(messages);
    }
    // libtiff holds the address of stream, so a copied reader would leave the copy's handle
    // pointing at the original's stream.
    TiffReader(const TiffReader&) = delete;
    TiffReader& operator=(const TiffReader&) = delete;
};

} // namespace

Picture codec::decodeTiff(const QByteArray& data, const DecodeRequest& request)
{
    TiffReader reader(data);
    TiffFile& file = reader.file;
    const TiffMessages& messages = reader.messages;

    uint32_t width = 0, height = 0;
    TIFFGetField(file.tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(file.tiff, TIFFTAG_IMAGELENGTH, &height);
    // The size is checked before the full-size QImage is allocated.
    checkPictureSize(width, height, request);
    char why[1024] = "";
    if (!TIFFRGBAImageOK(file.tiff, why))
        fail(std::string("this kind of TIFF file is not supported (") + why + ")");

    // libtiff hands back R,G,B,A bytes with alpha multiplied in.
    QImage image(int(width), int(height), QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        fail("there is not enough memory for a picture of this size");
    // Errors reported during a read that still returns success are also treated as damage.
    if (!TIFFReadRGBAImageOriented(file.tiff, width, height, reinterpret_cast<uint32_t*>(image.bits()),
                                   ORIENTATION_TOPLEFT, 1)
        || !messages.error.empty())
        failDamaged(messages);
    // Most files have no alpha at all; telling Qt so spares flattening them onto white.
    bool opaque = true;
    // The scan stops at the first row holding a pixel that is not fully opaque.
    for (int y = 0; y < image.height() && opaque; ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            opaque &= row[4 * x + 3] == 255;
    }
    if (opaque)
        image.reinterpretAsFormat(QImage::Format_RGBX8888);
    uint16_t orientation = ORIENTATION_TOPLEFT;
    // A file without the tag counts as top-left.
    TIFFGetFieldDefaulted(file.tiff, TIFFTAG_ORIENTATION, &orientation);
    Picture picture = Picture::fromImage(image, request.bits);
    // The RGBA reader mirrors but never transposes: orientations 5 to 8 come back as 1 to 4 would.
    // Undo its mirroring and make the whole turn, so every TIFF is read as it is meant to be seen.
    if (orientation >= 5 && orientation <= 8)
        picture = uprightPicture(uprightPicture(picture, orientation - 4), orientation);
    return picture;
}

// The picture is brought to 24 bits, stored B, G, R, and each row is written as R, G, B into a
// byte array that grows through MemoryStream.
QByteArray encodeTiffLzw(const Picture& picture)
{
    if (picture.isNull())
        throw ImagingError("there is no picture to encode");
    const Picture source = codec::pictureAtDepth(picture, 24);
    const int w = source.width(), h = source.height();

    QByteArray bytes;
    MemoryStream stream;
    stream.writeData = &bytes;
    TiffMessages messages;
    TiffFile file;
    file.tiff = openTiff(stream, "w", messages);
    if (!file.tiff)
        throw ImagingError("the TIFF encoder failed (" + messages.error + ")");
    TIFF* t = file.tiff;
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(w));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(h));
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(t, TIFFTAG_ORIENTATION, uint16_t(ORIENTATION_TOPLEFT));
    TIFFSetField(t, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
    TIFFSetField(t, TIFFTAG_PREDICTOR, uint16_t(PREDICTOR_HORIZONTAL));
    // Each strip is about 64 KiB. For example, width 1000 gives 3000 bytes per row and 21 rows per
    // strip; widths over 21845 get 1 row per strip.
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, uint32_t(std::max(1, 65536 / (w * 3))));
    TIFFSetField(t, TIFFTAG_XRESOLUTION, 72.0f);
    TIFFSetField(t, TIFFTAG_YRESOLUTION, 72.0f);
    TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));

    // libtiff may change the row it is given (the predictor works in place), so each row is a copy.
    std::vector<uchar> row(size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
        const uchar* bgr = source.scanLine(y);
        for (int x = 0; x < w; ++x) {
            row[3 * size_t(x)] = bgr[3 * x + 2];
            row[3 * size_t(x) + 1] = bgr[3 * x + 1];
            row[3 * size_t(x) + 2] = bgr[3 * x];
        }
        // Scanlines are written in order from row 0, one call per row.
        if (TIFFWriteScanline(t, row.data(), uint32_t(y), 0) < 0)
            throw ImagingError("the TIFF encoder failed (" + messages.error + ")");
    }
    // The handle is cleared first so TiffFile does not close it a second time, and errors raised
    // while closing can be checked on the next lines.
    file.tiff = nullptr;
    TIFFClose(t); // writes the directory
    if (!messages.error.empty())
        throw ImagingError("the TIFF encoder failed (" + messages.error + ")");
    bytes.resize(qsizetype(stream.size));
    return bytes;
}

// Tags are read without decoding the picture; a missing tag keeps its default. bitsPerPixel is
// bits per sample times samples, so 8 × 3 gives 24 and 16 × 4 gives 64. The sizes are capped at
// INT_MAX.
PictureInfo codec::tiffInfo(const QByteArray& data)
{
    TiffReader reader(data);
    TiffFile& file = reader.file;
    uint32_t width = 0, height = 0;
    uint16_t bitsPerSample = 1, samples = 1, compression = COMPRESSION_NONE;
    TIFFGetField(file.tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(file.tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(file.tiff, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(file.tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(file.tiff, TIFFTAG_COMPRESSION, &compression);

    PictureInfo info;
    info.format = FileFormat::Tiff;
    info.width = int(std::min<uint32_t>(width, INT_MAX));
    info.height = int(std::min<uint32_t>(height, INT_MAX));
    info.bitsPerPixel = int(bitsPerSample) * int(samples);
    // Old-style and new-style JPEG, and both Deflate codes, are reported under one name each; any
    // other scheme shows its numeric code.
    switch (compression) {
    case COMPRESSION_NONE: info.compression = QStringLiteral("None"); break;
    case COMPRESSION_LZW: info.compression = QStringLiteral("LZW"); break;
    case COMPRESSION_OJPEG:
    case COMPRESSION_JPEG: info.compression = QStringLiteral("JPEG"); break;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE: info.compression = QStringLiteral("Deflate"); break;
    case COMPRESSION_PACKBITS: info.compression = QStringLiteral("PackBits"); break;
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4: info.compression = QStringLiteral("CCITT"); break;
    default: info.compression = QStringLiteral("Other (%1)").arg(compression); break;
    }
    return info;
}

// A file that cannot be opened gives an empty array instead of an error. The profile bytes belong
// to libtiff, so they are copied into the QByteArray before the reader closes the file.
QByteArray codec::tiffIccProfile(const QByteArray& data)
{
    try {
        TiffReader reader(data);
        uint32_t size = 0;
        void* profile = nullptr;
        if (!TIFFGetField(reader.file.tiff, TIFFTAG_ICCPROFILE, &size, &profile) || !profile || size == 0)
            return {};
        return QByteArray(static_cast<const char*>(profile), qsizetype(size));
    } catch (const ImagingError&) {
        return {};
    }
}

} // namespace imaging
