// Formats left to Qt's built-in readers and writers: PNG both ways, and the rarer BMP variants.
#include "imaging/CodecSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace imaging {

Picture codec::decodeWithQt(const QByteArray& data, const char* qtFormat, const DecodeRequest& request)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    reader.setAutoTransform(false);
    const QSize declared = reader.size();
    if (declared.isValid())
        checkPictureSize(declared.width(), declared.height(), request);
    // Qt's own guard is in megabytes; ours is the pixel limit of the request.
    reader.setAllocationLimit(int(std::min<qint64>(request.maxPixels * 8 / (1024 * 1024) + 1, INT_MAX)));
    QImage image;
    if (!reader.read(&image)) {
        if (reader.error() == QImageReader::InvalidDataError || reader.error() == QImageReader::UnknownError)
            fail("the file is damaged or truncated");
        fail(reader.errorString().toStdString());
    }
    checkPictureSize(image.width(), image.height(), request);
    return Picture::fromImage(image, request.bits);
}

QByteArray encodePng(const Picture& picture)
{
    if (picture.isNull())
        throw ImagingError("there is no picture to encode");
    const QImage image = picture.bitsPerPixel() == 8 ? picture.image() : picture.toDisplayImage();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw ImagingError("the PNG encoder failed (" + writer.errorString().toStdString() + ")");
    return bytes;
}

} // namespace imaging
