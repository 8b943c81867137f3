// GIF through giflib on memory: the first frame is read, pictures are written as one 8-bit
// palette frame with colours from our quantiser.
#include "imaging/CodecSupport.h"
#include "imaging/ColourQuantiser.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <gif_lib.h>

namespace imaging {
namespace {

// The read position over the file's bytes, handed to giflib as UserData. `data` must outlive the
// decoder that reads through it, and `pos` only ever grows.
struct MemorySource {
    const QByteArray* data;
    qsizetype pos = 0;
};

// Copies at most `count` bytes from `pos`, cut down to what is left, so a read past the end
// returns fewer bytes (0 at the end) and never touches memory beyond the array. For example, with
// 100 bytes, pos 95 and count 10, it copies 5 and pos becomes 100.
int readFromMemory(GifFileType* gif, GifByteType* buffer, int count)
{
    auto* source = static_cast<MemorySource*>(gif->UserData);
    const qsizetype n = std::clamp<qsizetype>(source->data->size() - source->pos, 0, count);
    std::memcpy(buffer, source->data->constData() + source->pos, size_t(n));
    source->pos += n;
    return int(n);
}

// Here UserData is the output QByteArray, not a MemorySource. It reports every byte as written, so
// the encoder never sees a short write.
int writeToMemory(GifFileType* gif, const GifByteType* data, int count)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), count);
    return count;
}

// Closes the decoder on every way out of a function, including the throws from failRead. Any error
// from the close is ignored.
struct GifReader {
    GifFileType* gif = nullptr;
    ~GifReader()
    {
        int error = 0;
        if (gif)
            DGifCloseFile(gif, &error);
    }
};

// Owns the encoder handle and the colour map separately: the map is freed here whether or not the
// handle is still held. encodeGif clears `gif` before it closes the file itself.
struct GifWriter {
    GifFileType* gif = nullptr;
    ColorMapObject* map = nullptr;
    ~GifWriter()
    {
        int error = 0;
        if (gif)
            EGifCloseFile(gif, &error);
        if (map)
            GifFreeMapObject(map);
    }
};

// Any read failure, early end of data, or a cursor that has reached the end counts as truncation.
// Everything else is reported as damage, with giflib's text.
[[noreturn]] void failRead(int error, const MemorySource& source)
{
    if (error == D_GIF_ERR_READ_FAILED || error == D_GIF_ERR_EOF_TOO_SOON || source.pos >= source.data->size())
        codec::fail("the file is truncated");
    const char* text = GifErrorString(error);
    codec::fail(std::string("the GIF data is damaged (") + (text ? text : "unknown error") + ")");
}

// The right and bottom edges of the frames the file holds. The canvas is what they cover, not
// the screen the header declares: a tiny file may declare a screen of gigapixels. A file
// damaged after its first frames gives the union of those before the damage.
QSize frameUnion(const QByteArray& data)
{
    // A second decoder of its own over the same bytes, so the caller's decoder keeps its place. If
    // it cannot open, the returned QSize is invalid (-1 x -1), and the caller's max with the first
    // frame's own edges decides.
    MemorySource source{&data};
    int error = 0;
    GifReader reader;
    reader.gif = DGifOpen(&source, readFromMemory, &error);
    if (!reader.gif)
        return {};
    GifFileType* gif = reader.gif;
    // The edges are summed in 64 bits so Left + Width cannot overflow; they are clamped to INT_MAX
    // on return.
    qint64 right = 0, bottom = 0;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE)
            break;
        GifByteType* block = nullptr;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
                break;
            // The extension's sub-blocks are drained until giflib returns a null block. A non-null
            // block left over means a read error, which ends the scan with the union found so far.
            while (block && DGifGetExtensionNext(gif, &block) != GIF_ERROR) {
            }
            if (block)
                break;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR)
            break;
        right = std::max<qint64>(right, qint64(gif->Image.Left) + gif->Image.Width);
        bottom = std::max<qint64>(bottom, qint64(gif->Image.Top) + gif->Image.Height);
        int codeSize = 0;
        // The frame's compressed data is skipped block by block, without decoding pixels.
        if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR)
            break;
        while (block && DGifGetCodeNext(gif, &block) != GIF_ERROR) {
        }
        if (block)
            break;
    }
    return QSize(int(std::min<qint64>(right, INT_MAX)), int(std::min<qint64>(bottom, INT_MAX)));
}

} // namespace

// Reads records up to the first image and ignores every later frame. Graphics control extensions
// met before that image set its transparent index. The canvas is the union of all frames' extents
// together with the first frame's.
Picture codec::decodeGif(const QByteArray& data, const DecodeRequest& request)
{
    MemorySource source{&data};
    int error = 0;
    GifReader reader;
    reader.gif = DGifOpen(&source, readFromMemory, &error);
    if (!reader.gif)
        failRead(error, source);
    GifFileType* gif = reader.gif;

    // -1 means no transparent index. A later graphics control extension before the image replaces
    // an earlier one.
    int transparent = -1;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR)
            failRead(gif->Error, source);
        if (type == TERMINATE_RECORD_TYPE)
            fail("the GIF file holds no picture");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
                failRead(gif->Error, source);
            // block[0] is the sub-block's length, and at least 4 bytes are needed. Bit 0 of
            // block[1] is the transparency flag, and block[4] is the transparent index.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
                transparent = (block[1] & 1) ? block[4] : -1;
            // The remaining sub-blocks must be consumed before the next record can be read.
            while (block) {
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                    failRead(gif->Error, source);
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            continue;

        if (DGifGetImageDesc(gif) == GIF_ERROR)
            failRead(gif->Error, source);
        const GifImageDesc& frame = gif->Image;
        // The frame's local colour table is preferred, else the global one.
        const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
        if (!map || !map->Colors)
            fail("the GIF file has no colour table");
        // The frame alone is checked before frameUnion decodes the file a second time. The full
        // canvas is checked after it.
        checkPictureSize(frame.Width, frame.Height, request);
        const QSize covered = frameUnion(data);
        // Example: a first frame 100x50 at (10,0) and a later frame reaching (300,80) give a
        // 300x80 canvas.
        const int canvasWidth = std::max(covered.width(), frame.Left + frame.Width);
        const int canvasHeight = std::max(covered.height(), frame.Top + frame.Height);
        checkPictureSize(canvasWidth, canvasHeight, request);

        // Areas the frame does not cover stay transparent, which becomes white at 24 bits.
        QImage canvas(canvasWidth, canvasHeight, QImage::Format_ARGB32);
        if (canvas.isNull())
            fail("there is not enough memory for a picture of this size");
        canvas.fill(Qt::transparent);
        std::vector<GifPixelType> line(size_t(frame.Width));
        const auto decodeRow = [&](int row) {
            // The line is read before the bounds tests so the decoder advances even over pixels
            // that are dropped.
            if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
                failRead(gif->Error, source);
            const int y = frame.Top + row;
            if (y < 0 || y >= canvasHeight)
                return;
            auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(y));
            for (int x = 0; x < frame.Width; ++x) {
                const int cx = frame.Left + x;
                const int index = line[size_t(x)];
                // A transparent index leaves the canvas pixel transparent. An index past the
                // table's colour count is painted black.
                if (cx >= canvasWidth || index == transparent)
                    continue;
                if (index < map->ColorCount) {
                    const GifColorType& c = map->Colors[index];
                    out[cx] = qRgb(c.Red, c.Green, c.Blue);
                } else {
                    out[cx] = qRgb(0, 0, 0);
                }
            }
        };
        if (frame.Interlace) {
            // Interlaced rows arrive in four passes. For a height of 10: rows 0 and 8, then 4,
            // then 2 and 6, then 1, 3, 5, 7 and 9.
            static constexpr int kStart[4] = {0, 4, 2, 1};
            static constexpr int kStep[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int row = kStart[pass]; row < frame.Height; row += kStep[pass])
                    decodeRow(row);
        } else {
            for (int row = 0; row < frame.Height; ++row)
                decodeRow(row);
        }
        return Picture::fromImage(canvas, request.bits);
    }
}

// Writes one 8-bit frame at (0,0) with a global colour table of at most 256 entries and no
// transparency.
QByteArray encodeGif(const Picture& picture)
{
    if (picture.isNull())
        throw ImagingError("there is no picture to encode");
    // GIF stores each side in 16 bits.
    if (picture.width() > 65535 || picture.height() > 65535)
        throw ImagingError("the picture is too large for a GIF file");
    const IndexedPicture indexed = quantizeColours(picture, 256, true);

    // A GIF colour table holds a power of two entries, at least 2. For example, 37 colours give
    // 64, and 1 colour gives 2. The unused entries are black.
    int mapSize = 2;
    while (mapSize < int(indexed.palette.size()))
        mapSize *= 2;
    std::vector<GifColorType> colours(size_t(mapSize), GifColorType{0, 0, 0});
    for (size_t i = 0; i < indexed.palette.size(); ++i)
        colours[i] = GifColorType{GifByteType(qRed(indexed.palette[i])), GifByteType(qGreen(indexed.palette[i])),
                                  GifByteType(qBlue(indexed.palette[i]))};

    QByteArray bytes;
    int error = 0;
    GifWriter writer;
    writer.map = GifMakeMapObject(mapSize, colours.data());
    writer.gif = EGifOpen(&bytes, writeToMemory, &error);
    if (!writer.map || !writer.gif)
        throw ImagingError("the GIF encoder could not start");
    GifFileType* gif = writer.gif;
    const auto check = [&](int result) {
        if (result == GIF_ERROR) {
            const char* text = GifErrorString(gif->Error);
            throw ImagingError(std::string("the GIF encoder failed (") + (text ? text : "unknown error") + ")");
        }
    };
    // A colour resolution of 8 and background index 0. The image is not interlaced and has no
    // local table.
    check(EGifPutScreenDesc(gif, indexed.width, indexed.height, 8, 0, writer.map));
    check(EGifPutImageDesc(gif, 0, 0, indexed.width, indexed.height, false, nullptr));
    // The indices lie row after row, `width` apart. The const_cast is needed only because giflib's
    // parameter is not const.
    for (int y = 0; y < indexed.height; ++y)
        check(EGifPutLine(gif, const_cast<GifPixelType*>(indexed.indices.data()) + size_t(y) * size_t(indexed.width),
                          indexed.width));
    // The handle is taken from the writer first so its destructor does not close the file a second
    // time. The map is still freed by the writer.
    writer.gif = nullptr;
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        throw ImagingError("the GIF encoder failed while finishing the file");
    return bytes;
}

} // namespace imaging
