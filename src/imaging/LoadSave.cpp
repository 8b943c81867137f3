// Loading by content and saving through a temporary file; the place where a codec's reason
// becomes one sentence naming the file.
#include "imaging/AtomicFile.h"
#include "imaging/CodecSupport.h"
#include "imaging/FileRead.h"
#include "imaging/Geometry.h"
#include "imaging/ScaleRows.h"

namespace imaging {
namespace {

using codec::fail;

// Only 8, 24 and 32 bits per pixel pass; any other depth fails before a byte of the file is read
// or decoded.
void checkBits(int bits)
{
    if (bits != 8 && bits != 24 && bits != 32)
        fail("pictures are loaded with 8, 24 or 32 bits per pixel, not " + std::to_string(bits));
}

// The format is chosen from the bytes by detectFormat, never from the file name; HEIF and AVIF
// share one decoder, and PNG goes through Qt's own reader.
Picture decode(const QByteArray& data, const codec::DecodeRequest& request)
{
    checkBits(request.bits);
    // Checked before detection so that an empty file gets its own reason rather than the list of
    // formats below.
    if (data.isEmpty())
        fail("the file is empty");
    switch (detectFormat(data)) {
    case FileFormat::Jpeg: return codec::decodeJpeg(data, request);
    case FileFormat::Bmp: return codec::decodeBmp(data, request);
    case FileFormat::Gif: return codec::decodeGif(data, request);
    case FileFormat::Tiff: return codec::decodeTiff(data, request);
    case FileFormat::Png: return codec::decodeWithQt(data, "png", request);
    case FileFormat::Heif:
    case FileFormat::Avif: return codec::decodeHeif(data, request);
    case FileFormat::Webp: return codec::decodeWebp(data, request);
    case FileFormat::Unknown: break;
    }
    // Reached for Unknown and for any format value the switch does not list.
    fail("it is not a JPEG, BMP, GIF, TIFF, PNG, HEIC, AVIF or WebP file");
}

// The same dispatch as decode, but each codec reads only the header, and no bit depth is involved.
PictureInfo headerInfo(const QByteArray& data)
{
    if (data.isEmpty())
        fail("the file is empty");
    switch (detectFormat(data)) {
    case FileFormat::Jpeg: return codec::jpegInfo(data);
    case FileFormat::Bmp: return codec::bmpInfo(data);
    case FileFormat::Gif: return codec::gifInfo(data);
    case FileFormat::Tiff: return codec::tiffInfo(data);
    case FileFormat::Png: return codec::pngInfo(data);
    case FileFormat::Heif:
    case FileFormat::Avif: return codec::heifInfo(data);
    case FileFormat::Webp: return codec::webpInfo(data);
    case FileFormat::Unknown: break;
    }
    fail("it is not a JPEG, BMP, GIF, TIFF, PNG, HEIC, AVIF or WebP file");
}

// A size no picture can have (none, or more than the loaders accept) is refused here as it is
// by loading.
PictureInfo info(const QByteArray& data)
{
    const PictureInfo found = headerInfo(data);
    // A default-constructed request, so the limits checked are its defaults, not a limit a caller
    // passes to loadPictureFromData.
    codec::checkPictureSize(found.width, found.height, codec::DecodeRequest{});
    return found;
}

// One mebibyte is read first for header information; readPictureInfo reads the whole file only
// when this start fails.
constexpr qint64 kInfoReadBytes = 1024 * 1024;

// Only ImagingError is reworded; other exceptions pass as they are. Example: "the file is empty"
// for a.jpg becomes "Cannot read picture 'a.jpg': the file is empty."; a null path, as for data in
// memory, leaves the name out.
template <typename Work>
auto reading(const QString& path, Work work)
{
    try {
        return work();
    } catch (const ImagingError& e) {
        const std::string who = path.isNull() ? std::string("Cannot read picture")
                                              : "Cannot read picture '" + path.toStdString() + "'";
        throw ImagingError(who + ": " + e.what() + ".");
    }
}

// The largest decoder scale whose output still covers width x height.
int jpegDenominatorFor(const PictureInfo& info, int width, int height)
{
    // Tries the smallest output first, rounding up as the decoder does. Example: a 4000 x 3000
    // JPEG wanted at 600 x 400 gives 500 x 375 at 1/8, too small, then 1000 x 750 at 1/4, which
    // covers, so 4.
    for (int d : {8, 4, 2}) {
        if ((info.width + d - 1) / d >= width && (info.height + d - 1) / d >= height)
            return d;
    }
    return 1;
}

void writeAtomically(const QString& path, const QByteArray& bytes)
{
    QString reason;
    // The reason filled in by replaceFileAtomically goes into the message, which savingTo then
    // prefixes with the path.
    if (!replaceFileAtomically(path, bytes, &reason))
        fail("the file cannot be written (" + reason.toStdString() + ")");
}

template <typename Write>
void savingTo(const QString& path, Write write)
{
    // Unlike reading, the path is always named; exceptions other than ImagingError pass unchanged.
    try {
        write();
    } catch (const ImagingError& e) {
        throw ImagingError("Cannot save picture '" + path.toStdString() + "': " + e.what() + ".");
    }
}

template <typename Encode>
void saving(const Picture& picture, const QString& path, Encode encode)
{
    savingTo(path, [&] {
        // Checked inside savingTo so the message names the file; encode runs only after the check,
        // and nothing is written if it fails.
        if (picture.isNull())
            fail("there is no picture to save");
        writeAtomically(path, encode());
    });
}

} // namespace

Picture loadPicture(const QString& path, int bits)
{
    return reading(path, [&] {
        // Checked here as well as in decode so that a bad depth fails without reading the file.
        checkBits(bits);
        return decode(readWholeFile(path), codec::DecodeRequest{bits, 1});
    });
}

LoadedPicture loadPictureNotingDamage(const QString& path, int bits, int denominator)
{
    return reading(path, [&] {
        checkBits(bits);
        if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8)
            fail("the scale 1/" + std::to_string(denominator) + " is not one of 1, 1/2, 1/4, 1/8");
        LoadedPicture loaded;
        // A decoder that notes damage writes it to loaded.damage through this pointer, and the
        // picture is still returned alongside it.
        loaded.picture = decode(readWholeFile(path), codec::DecodeRequest{bits, denominator,
                                                                          kDefaultMaxPicturePixels, &loaded.damage});
        return loaded;
    });
}

Picture loadPictureScaled(const QString& path, int denominator)
{
    return reading(path, [&] {
        if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8)
            fail("the scale 1/" + std::to_string(denominator) + " is not one of 1, 1/2, 1/4, 1/8");
        return decode(readWholeFile(path), codec::DecodeRequest{24, denominator});
    });
}

Picture loadPictureResized(const QString& path, int width, int height)
{
    Picture picture = reading(path, [&] {
        if (width <= 0 || height <= 0)
            fail("the size to load at must be positive, not " + std::to_string(width) + " x "
                 + std::to_string(height));
        const QByteArray bytes = readWholeFile(path);
        int denominator = 1;
        // Only for a JPEG is a reduced decoding scale chosen; other formats load at full size and
        // rely on the resize below.
        if (detectFormat(bytes) == FileFormat::Jpeg)
            denominator = jpegDenominatorFor(codec::jpegInfo(bytes), width, height);
        return decode(bytes, codec::DecodeRequest{24, denominator});
    });
    // Outside reading, so a failure in sizePicture is not prefixed with the path. A JPEG decoded
    // at a reduction is at least the target size, e.g. 1000 x 750 for 600 x 400, and is then sized
    // exactly.
    if (picture.width() != width || picture.height() != height)
        sizePicture(picture, width, height, SizeResample);
    return picture;
}

Picture loadPictureFromData(const QByteArray& data, int bits, int denominator, qint64 maxPixels)
{
    // A null path keeps a file name out of any error; the bit depth is checked later by decode.
    return reading(QString(), [&] {
        if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8)
            fail("the scale 1/" + std::to_string(denominator) + " is not one of 1, 1/2, 1/4, 1/8");
        return decode(data, codec::DecodeRequest{bits, denominator, maxPixels});
    });
}

namespace {

// The bytes of the file at `path` when it is a JPEG; nothing for other pictures.
std::optional<QByteArray> readJpegFile(const QString& path)
{
    QByteArray data = readWholeFile(path);
    // Empty data is refused here as decode would refuse it; any other non-JPEG returns nothing so
    // the caller can take another path.
    if (data.isEmpty())
        fail("the file is empty");
    if (detectFormat(data) != FileFormat::Jpeg)
        return std::nullopt;
    return data;
}

} // namespace

std::optional<QByteArray> transcodeJpegFile(const QString& path, const RowStreamOperation& operation, int quality,
                                            std::string* damage)
{
    return reading(path, [&]() -> std::optional<QByteArray> {
        const std::optional<QByteArray> data = readJpegFile(path);
        // Nothing comes back both for a non-JPEG and when transcodeJpeg declines, as it does for
        // CMYK and YCCK pictures.
        if (!data)
            return std::nullopt;
        return codec::transcodeJpeg(*data, operation, quality,
                                    codec::DecodeRequest{24, 1, kDefaultMaxPicturePixels, damage});
    });
}

std::optional<Picture> loadJpegScaled(const QString& path, int width, int height, int flags, std::string* damage)
{
    const bool bicubic = flags & SizeBicubic;
    // Only resampling and bicubic sizing are done while decoding; any other flags make this return
    // nothing.
    if (!bicubic && !(flags & SizeResample))
        return std::nullopt;
    return reading(path, [&]() -> std::optional<Picture> {
        const std::optional<QByteArray> data = readJpegFile(path);
        if (!data)
            return std::nullopt;
        std::optional<scaling::RowScaler> scaler;
        const bool decoded = codec::decodeJpegStrips(
            *data, codec::DecodeRequest{24, 1, kDefaultMaxPicturePixels, damage},
            [&](int sourceWidth, int sourceHeight) {
                // With no scaler the rows are dropped and nothing is returned at the end, so a
                // picture already at the target size goes the usual way.
                if (sourceWidth == width && sourceHeight == height)
                    return;
                try {
                    // The decoding keeps a second thread busy.
                    scaler.emplace(sourceWidth, sourceHeight, 24, width, height, bicubic, false);
                } catch (const std::bad_alloc&) {
                    // Left to the usual way, which reports it in its own words.
                }
            },
            [&](const uchar* firstRow, int rows, qsizetype bytesPerLine) {
                // Rows arrive in order, in strips of up to 64 rows, as the decoding thread fills
                // them.
                if (scaler)
                    scaler->addRows(firstRow, rows, bytesPerLine);
            });
        // Also nothing for CMYK or YCCK JPEGs, for which decodeJpegStrips returns false.
        if (!decoded || !scaler)
            return std::nullopt;
        return scaler->result();
    });
}

void saveEncodedPicture(const QByteArray& bytes, const QString& path)
{
    savingTo(path, [&] { writeAtomically(path, bytes); });
}

PictureInfo readPictureInfo(const QString& path)
{
    return reading(path, [&] {
        // Headers sit at the start of nearly every file; the whole file is read only when the
        // start does not hold them (a TIFF may keep its directory at the end).
        const QByteArray start = readFileStart(path, kInfoReadBytes);
        try {
            return info(start);
        } catch (const ImagingError&) {
            // Rethrown when the start is already the whole file or names no known format, as
            // reading more could not help.
            if (start.size() < kInfoReadBytes || detectFormat(start) == FileFormat::Unknown)
                throw;
        }
        return info(readWholeFile(path));
    });
}

PictureInfo readPictureInfoFromData(const QByteArray& data)
{
    return reading(QString(), [&] { return info(data); });
}

void savePicture(const Picture& picture, const QString& path, int formatCode, int bits, int qualityFactor,
                 const EmbeddedData& embedded)
{
    saving(picture, path, [&] {
        switch (formatCode) {
        // Quality is 102 - 2 x factor kept in 5..100: factor 1 gives 100, 10 gives 82, 49 or more
        // gives 5. Only BMP takes the bit depth, and WebP gets only the ICC profile of the
        // embedded data.
        case SaveJpeg: return encodeJpeg(picture, jpegQualityForFactor(qualityFactor));
        case SaveBmp: return encodeBmp(picture, bits);
        case SaveTiffLzw: return encodeTiffLzw(picture);
        case SaveGif: return encodeGif(picture);
        case SaveHeic: return encodeHeic(picture, kHeifQuality, embedded);
        case SaveAvif: return encodeAvif(picture, kHeifQuality, embedded);
        case SaveWebp: return encodeWebp(picture, kWebpQuality, embedded.iccProfile);
        default: break;
        }
        // Reached for any code not in the switch; savingTo adds the file name to the message.
        fail("the format code " + std::to_string(formatCode) + " is not one we write");
    });
}

void savePng(const Picture& picture, const QString& path)
{
    saving(picture, path, [&] { return encodePng(picture); });
}

} // namespace imaging
