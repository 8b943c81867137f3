#include "imaging/Codecs.h"
#include "imaging/FileRead.h"

#include <QFile>
#include <cstring>

namespace imaging {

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
    return FileFormat::Unknown;
}

FileFormat detectFileFormat(const QString& path)
{
    try {
        return detectFormat(readFileStart(path, 16));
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
    case FileFormat::Unknown: break;
    }
    return "Unknown";
}

} // namespace imaging
