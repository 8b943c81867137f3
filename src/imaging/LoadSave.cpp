// Loading by content and saving through a temporary file; the place where a codec's reason
// becomes one sentence naming the file.
#include "imaging/AtomicFile.h"
#include "imaging/CodecSupport.h"
#include "imaging/Geometry.h"

#include <QFile>
#include <QFileInfo>

namespace imaging {
namespace {

using codec::fail;

// The whole file in memory.
class FileBytes {
public:
    explicit FileBytes(const QString& path) : file_(path)
    {
        const QFileInfo info(path);
        if (!info.exists())
            fail("the file does not exist");
        if (info.isDir())
            fail("it is a folder, not a file");
        if (!file_.open(QIODevice::ReadOnly))
            fail("the file cannot be opened (" + file_.errorString().toStdString() + ")");
        // Read, not mapped: a file cut short by another program while we decode it would
        // otherwise end the process with a bus error.
        bytes_ = file_.readAll();
        if (bytes_.isEmpty())
            fail(file_.error() == QFileDevice::NoError ? "the file is empty"
                                                       : "the file cannot be read (" + file_.errorString().toStdString() + ")");
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QFile file_;
    QByteArray bytes_;
};

void checkBits(int bits)
{
    if (bits != 8 && bits != 24 && bits != 32)
        fail("pictures are loaded with 8, 24 or 32 bits per pixel, not " + std::to_string(bits));
}

Picture decode(const QByteArray& data, const codec::DecodeRequest& request)
{
    checkBits(request.bits);
    if (data.isEmpty())
        fail("the file is empty");
    switch (detectFormat(data)) {
    case FileFormat::Jpeg: return codec::decodeJpeg(data, request);
    case FileFormat::Bmp: return codec::decodeBmp(data, request);
    case FileFormat::Gif: return codec::decodeGif(data, request);
    case FileFormat::Tiff: return codec::decodeTiff(data, request);
    case FileFormat::Png: return codec::decodeWithQt(data, "png", request);
    case FileFormat::Unknown: break;
    }
    fail("it is not a JPEG, BMP, GIF, TIFF or PNG file");
}

PictureInfo info(const QByteArray& data)
{
    if (data.isEmpty())
        fail("the file is empty");
    switch (detectFormat(data)) {
    case FileFormat::Jpeg: return codec::jpegInfo(data);
    case FileFormat::Bmp: return codec::bmpInfo(data);
    case FileFormat::Gif: return codec::gifInfo(data);
    case FileFormat::Tiff: return codec::tiffInfo(data);
    case FileFormat::Png: return codec::pngInfo(data);
    case FileFormat::Unknown: break;
    }
    fail("it is not a JPEG, BMP, GIF, TIFF or PNG file");
}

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
    for (int d : {8, 4, 2}) {
        if ((info.width + d - 1) / d >= width && (info.height + d - 1) / d >= height)
            return d;
    }
    return 1;
}

void writeAtomically(const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (!replaceFileAtomically(path, bytes, &reason))
        fail("the file cannot be written (" + reason.toStdString() + ")");
}

template <typename Encode>
void saving(const Picture& picture, const QString& path, Encode encode)
{
    try {
        if (picture.isNull())
            fail("there is no picture to save");
        writeAtomically(path, encode());
    } catch (const ImagingError& e) {
        throw ImagingError("Cannot save picture '" + path.toStdString() + "': " + e.what() + ".");
    }
}

} // namespace

Picture loadPicture(const QString& path, int bits)
{
    return reading(path, [&] {
        checkBits(bits);
        FileBytes file(path);
        return decode(file.bytes(), codec::DecodeRequest{bits, 1});
    });
}

Picture loadPictureScaled(const QString& path, int denominator)
{
    return reading(path, [&] {
        if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8)
            fail("the scale 1/" + std::to_string(denominator) + " is not one of 1, 1/2, 1/4, 1/8");
        FileBytes file(path);
        return decode(file.bytes(), codec::DecodeRequest{24, denominator});
    });
}

Picture loadPictureResized(const QString& path, int width, int height)
{
    Picture picture = reading(path, [&] {
        if (width <= 0 || height <= 0)
            fail("the size to load at must be positive, not " + std::to_string(width) + " x "
                 + std::to_string(height));
        FileBytes file(path);
        int denominator = 1;
        if (detectFormat(file.bytes()) == FileFormat::Jpeg)
            denominator = jpegDenominatorFor(codec::jpegInfo(file.bytes()), width, height);
        return decode(file.bytes(), codec::DecodeRequest{24, denominator});
    });
    if (picture.width() != width || picture.height() != height)
        sizePicture(picture, width, height, SizeResample);
    return picture;
}

Picture loadPictureFromData(const QByteArray& data, int bits, int denominator, qint64 maxPixels)
{
    return reading(QString(), [&] {
        if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8)
            fail("the scale 1/" + std::to_string(denominator) + " is not one of 1, 1/2, 1/4, 1/8");
        return decode(data, codec::DecodeRequest{bits, denominator, maxPixels});
    });
}

PictureInfo readPictureInfo(const QString& path)
{
    return reading(path, [&] {
        FileBytes file(path);
        return info(file.bytes());
    });
}

PictureInfo readPictureInfoFromData(const QByteArray& data)
{
    return reading(QString(), [&] { return info(data); });
}

void savePicture(const Picture& picture, const QString& path, int formatCode, int bits, int qualityFactor)
{
    saving(picture, path, [&] {
        switch (formatCode) {
        case SaveJpeg: return encodeJpeg(picture, jpegQualityForFactor(qualityFactor));
        case SaveBmp: return encodeBmp(picture, bits);
        case SaveTiffLzw: return encodeTiffLzw(picture);
        case SaveGif: return encodeGif(picture);
        default: break;
        }
        fail("the format code " + std::to_string(formatCode) + " is not one we write");
    });
}

void savePng(const Picture& picture, const QString& path)
{
    saving(picture, path, [&] { return encodePng(picture); });
}

} // namespace imaging
