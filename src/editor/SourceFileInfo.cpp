/*
 * Gathers what the hover panel shows about one file. Name, size and date come from the app
 * helpers. The file's leading bytes, up to TExif::kFileReadLimit, feed both the EXIF reader and,
 * for JPEG files, the subsampling scan that picks the format name. The header from
 * imaging::readPictureInfo adds size, bits and compression to the format line, and lines() turns
 * the fields into the panel's labelled lines.
 */
#include "editor/SourceFileInfo.h"

#include "app/FileHelpers.h"
#include "app/TextHelpers.h"
#include "editor/Exif.h"
#include "imaging/Codecs.h"
#include "imaging/FileRead.h"

#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>

namespace editor {
namespace {

const QString kGap = QStringLiteral("   ");

// Horizontal and vertical sampling factors of a JPEG's first component (0, 0 when not found).
// Looks at the segments up to the first frame header; every length is checked.
std::pair<int, int> jpegLumaSampling(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    // Data without the JPEG start-of-image bytes FF D8 at the front gives no sampling.
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return {0, 0};
    qsizetype pos = 2;
    while (pos + 4 <= n) {
        if (p[pos] != 0xFF)
            return {0, 0};
        const uchar marker = p[pos + 1];
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        // Segment lengths are big-endian and count their own two bytes but not the marker, hence
        // the step of 2 + length below; a length under 2 cannot be valid.
        const int length = (p[pos + 2] << 8) | p[pos + 3];
        if (length < 2)
            return {0, 0};
        // In the JPEG standard, C0 to CF are frame headers except C4, C8 and CC.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // marker(2) length(2) precision(1) height(2) width(2) count(1), then per component
            // id(1) sampling(1) table(1)
            if (pos + 11 >= n || length < 11)
                return {0, 0};
            // Offset 11 holds the first component's sampling byte: 0x22 gives 2, 2 and 0x21 gives
            // 2, 1.
            const uchar sampling = p[pos + 11];
            return {sampling >> 4, sampling & 0x0F};
        }
        // A scan or the end of the image reached before any frame header ends the search.
        if (marker == 0xDA || marker == 0xD9)
            return {0, 0};
        pos += 2 + length;
    }
    return {0, 0};
}

} // namespace

QString jpegFormatNameFor(const QByteArray& head, bool exif)
{
    // With EXIF, a 2x2 sampling picks code 101 and without it code 21; 1x1 sampling or a header
    // that cannot be parsed falls to code 10.
    const auto [h, v] = jpegLumaSampling(head);
    const bool s420 = h == 2 && v == 2;
    const bool s422 = h == 2 && v == 1;
    if (exif && s420)
        return formatNameForCode(101);
    if (exif && s422)
        return formatNameForCode(98);
    if (s420)
        return formatNameForCode(21);
    if (s422)
        return formatNameForCode(23);
    return formatNameForCode(10);
}

namespace {

// The size as the picture is seen: a camera that stored it turned by a quarter (orientation 5
// to 8) swaps the sides.
QString sizeText(const imaging::PictureInfo& info, int orientation)
{
    // A 4000 x 3000 picture stored with orientation 6 gives "3000x4000".
    const bool turned = orientation >= 5 && orientation <= 8;
    const int width = turned ? info.height : info.width;
    const int height = turned ? info.width : info.height;
    return QString::number(width) + 'x' + QString::number(height);
}

QString labelled(const char* label, const QString& value)
{
    // An empty value shows as a dash, e.g. "Kamera: -".
    return QString::fromUtf8(label) + (value.isEmpty() ? QStringLiteral(" -") : ' ' + value);
}

} // namespace

QString formatNameForCode(int code)
{
    switch (code) {
    case 2: return QStringLiteral("CompuServe GIF");
    case 3: return QStringLiteral("Tagged Image File Format");
    case 6: return QStringLiteral("Windows BMP");
    case 10: return QStringLiteral("Jpeg File Interchange Format");
    case 11: return QStringLiteral("Jpeg Tag Image File Format");
    case 17: return QStringLiteral("TIF Format with LZW compression");
    case 21:
    case 22: return QStringLiteral("JPEG  4:1:1");
    case 23:
    case 24: return QStringLiteral("JPEG  4:2:2");
    case 98: return QStringLiteral("JPEG 4:2:2 compressed Exif file");
    case 101: return QStringLiteral("JPEG 4:1:1 compressed Exif file");
    default: return QStringLiteral("NOT SUPPORTED");
    }
}

SourceFileInfo sourceFileInfo(const QString& path)
{
    SourceFileInfo result;
    const QFileInfo file(path);
    result.fileName = file.fileName();
    result.bytes = app::fileSize(path);
    result.sizeText = app::FormatFileSize(result.bytes);
    result.dateText = app::fileDateText(path);

    QByteArray head;
    try {
        // The same bytes serve the EXIF reader and jpegFormatNameFor, so a frame header lying
        // beyond them leaves a JPEG named as JFIF.
        head = imaging::readFileStart(path, TExif::kFileReadLimit);
    } catch (const imaging::ImagingError&) {
        // Not a regular file, or unreadable: no camera data, and the size line below says so.
    }
    TExif exif;
    exif.ReadFromData(head);
    result.hasCamera = exif.Found;
    if (exif.Found) {
        result.description = exif.displayText(ExifField::Description);
        result.make = exif.displayText(ExifField::Make);
        result.model = exif.displayText(ExifField::Model);
        result.dateTaken = exif.displayText(ExifField::DateTimeOriginal);
        if (result.dateTaken.isEmpty())
            result.dateTaken = exif.displayText(ExifField::DateTime);
    }

    const QString ext = file.suffix().toLower();
    // PNG returns here without reading the picture header, so its line carries no size.
    if (ext == QLatin1String("png")) {
        result.formatLine = QStringLiteral("RGB/24 Bit");
        return result;
    }
    try {
        const imaging::PictureInfo info = imaging::readPictureInfo(path);
        // Both the extension "jpg" and a detected JPEG are required; a ".jpeg" file, or a ".jpg"
        // holding another format, takes the plain line below with its extension in capitals.
        if (ext == QLatin1String("jpg") && info.format == imaging::FileFormat::Jpeg) {
            result.formatLine = jpegFormatNameFor(head, exif.Found) + kGap + sizeText(info, exif.Orientation) + kGap
                + QString::number(info.bitsPerPixel) + QCoreApplication::translate("SourceFileInfo", "Bit Farben") + kGap + info.compression;
        } else {
            result.formatLine = ext.toUpper() + kGap + sizeText(info, 1) + kGap + QStringLiteral("RGB/24 Bit");
        }
    } catch (const std::exception&) {
        // Any std::exception from the header read empties only the format line; the other fields
        // stay filled.
        result.formatLine.clear();
    }
    return result;
}

QStringList SourceFileInfo::lines() const
{
    // Always eight lines in this order; only the first four go through labelled, so only they show
    // a dash for an empty value.
    return {
        labelled("Beschreibung:", description),
        labelled("Kamera:", make),
        labelled("Modell:", model),
        labelled("Aufnahmedatum:", dateTaken),
        QStringLiteral("Format: ") + formatLine,
        QStringLiteral("Dateiname: ") + fileName,
        QString::fromUtf8("Dateigröße: ") + sizeText,
        QStringLiteral("Dateidatum: ") + dateText,
    };
}

} // namespace editor
