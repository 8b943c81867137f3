/*
 * Reads a RAW file's header and decodes the file into a 24-bit picture through the RAW library,
 * turning failures into result codes and texts. Both readRawFileInfo and decodeRawFile first make
 * sure the library is loaded, open the file as a library stream that is closed on every return,
 * and read the header with GetRawInfo. decodeRawFile then sizes the picture from the header and
 * rotations, gives the library one pointer per row, and crops the picture when fewer rows or
 * columns come back.
 */
#include "raw/RawDecodeJob.h"

#include "raw/RawMessages.h"
#include "raw/RawStreamCallbacks.h"

#include <QFile>
#include <memory>
#include <vector>

namespace raw {

namespace {

// Closes the stream when the handle goes out of scope, so every early return releases it.
struct StreamCloser {
    void operator()(RawStream* stream) const { rawClose(stream); }
};
using StreamHandle = std::unique_ptr<RawStream, StreamCloser>;

StreamHandle openInput(const QString& path)
{
    return StreamHandle(rawOpen(QFile::encodeName(path).constData(), "rb"));
}

// If loading the library fails, its message is used; otherwise the info error text for the code.
QString libraryError(int result)
{
    try {
        RequireRawLibrary();
    } catch (const RawLibraryError& e) {
        return QString::fromStdString(e.what());
    }
    return rawInfoErrorText(result);
}

} // namespace

RawDecodeOptions importDecodeOptions()
{
    // Zero-initialised, then set to the import defaults; decodeRawFile sets the size field again
    // anyway.
    RawDecodeOptions o{};
    o.size = sizeof(RawDecodeOptions);
    o.gamma = 0.6f;
    o.brightness = 1.0f;
    o.blackLevel = -1;
    o.saturation = -1;
    o.userRotation = -1;
    o.autoBrightMode = 1;
    o.clipFraction = 0.02f;
    o.quality = 1;
    o.colourSpace = 1;
    o.cameraWhiteBalance = 1;
    return o;
}

RawFileInfo readRawFileInfo(const QString& path, bool halfSize)
{
    RawFileInfo info;
    try {
        RequireRawLibrary();
    } catch (const RawLibraryError& e) {
        info.result = kRawEntryMissing;
        info.error = QString::fromStdString(e.what());
        return info;
    }
    StreamHandle stream = openInput(path);
    if (!stream) {
        info.result = -100009; // LibRaw's input/output error: what the library reports for it
        info.error = rawInfoErrorText(info.result);
        return info;
    }
    const RawFileAccessTable table = rawFileAccessTable(stream.get());
    RawTexts texts;
    // Reads the header only: half size as asked, with no shrink.
    info.result = GetRawInfo(table, stream.get(), info.shot, path, halfSize, false, 0, info.sizes, texts);
    info.make = QString::fromLatin1(texts.make);
    info.model = QString::fromLatin1(texts.model);
    info.dateTime = QString::fromLatin1(texts.dateTime);
    // The make, model and date are kept even when reading the header fails.
    if (info.result != 0)
        info.error = info.result == kRawEntryMissing || info.result == kRawWrongVersion
            ? libraryError(info.result) : rawInfoErrorText(info.result);
    return info;
}

// A camera rotation of 90 or 270 swaps the sides unless the user rotation is -1, and a user
// rotation of 90 or 270 swaps them again. For 6000 x 4000 with camera rotation 90: user 0 gives
// 4000 x 6000, user 90 gives 6000 x 4000, and user -1 gives 6000 x 4000.
QSize rawOutputSize(const RawSizes& sizes, int cameraRotation, int userRotation)
{
    int width = sizes.width, height = sizes.height;
    if ((cameraRotation == 90 || cameraRotation == 270) && userRotation != -1)
        std::swap(width, height);
    if (userRotation == 90 || userRotation == 270)
        std::swap(width, height);
    return {width, height};
}

RawDecodeResult decodeRawFile(const QString& path, RawDecodeOptions options, RawHookHost& host,
                              imaging::Picture* target)
{
    RawDecodeResult out;
    // Set here whatever size the caller passed.
    options.size = sizeof(RawDecodeOptions);
    try {
        RequireRawLibrary();
    } catch (const RawLibraryError& e) {
        out.result = kRawEntryMissing;
        out.error = QString::fromStdString(e.what());
        return out;
    }
    StreamHandle stream = openInput(path);
    if (!stream) {
        out.result = -100009;
        out.error = rawInfoErrorText(out.result);
        return out;
    }
    const RawFileAccessTable table = rawFileAccessTable(stream.get());
    RawFileInfo& info = out.info;
    RawTexts texts;
    info.result = GetRawInfo(table, stream.get(), info.shot, path, options.halfSize != 0,
                             options.shrink != 0, options.shrinkPower, info.sizes, texts);
    info.make = QString::fromLatin1(texts.make);
    info.model = QString::fromLatin1(texts.model);
    info.dateTime = QString::fromLatin1(texts.dateTime);
    if (info.result != 0) {
        out.result = info.result;
        out.error = info.result == kRawEntryMissing || info.result == kRawWrongVersion
            ? libraryError(info.result) : rawInfoErrorText(info.result);
        return out;
    }
    const QSize size = rawOutputSize(info.sizes, info.shot.cameraRotation, options.userRotation);
    // Taller outputs are refused before any picture memory is taken.
    if (size.height() > RAWDECODE_MAX_ROWS) {
        out.result = kRawTooTall;
        out.error = rawTooTallText();
        return out;
    }
    if (size.width() <= 0 || size.height() <= 0) {
        out.result = RAWDECODE_TOO_FEW_ROWS;
        out.error = rawDecodeErrorText(out.result);
        return out;
    }
    imaging::Picture local;
    // Decodes straight into the caller's picture when one is given, otherwise into a local one;
    // out.picture receives the result either way.
    imaging::Picture& picture = target != nullptr ? *target : local;
    picture = imaging::Picture(size.width(), size.height(), 24, qRgb(0, 0, 0));
    // DecodeRaw gets the row pointers of the black 24-bit picture just made.
    std::vector<uint8_t*> rows(size_t(size.height()));
    for (int y = 0; y < size.height(); ++y)
        rows[size_t(y)] = picture.scanLine(y);
    // GetRawInfo has read from the stream, so it is rewound before decoding.
    rawSeek(stream.get(), 0, SEEK_SET);
    int32_t width = size.width(), height = size.height();
    out.result = DecodeRaw(table, stream.get(), info.shot, host.hooks(), path, options, rows.data(),
                           width, height, texts);
    // On a decode failure, out.picture is not set.
    if (out.result != 0) {
        out.error = rawDecodeErrorText(out.result);
        return out;
    }
    // The library may deliver fewer rows or columns than announced (a shrink rounding down).
    if (width != size.width() || height != size.height())
        picture = imaging::Picture::fromImage(picture.image().copy(0, 0, width, height), 24);
    out.picture = picture;
    return out;
}

} // namespace raw
