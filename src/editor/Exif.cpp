/*
 * Reads a chosen set of camera fields from the leading bytes of a JPEG and turns them into display
 * text. ReadFromData finds the first "Exif" APP1 segment with findExifPayload and checks the TIFF
 * header. It then walks IFD0 with forEachEntry, and also the EXIF directory when IFD0 gave its
 * offset, storing raw bytes or numbers in the TExif members. TiffData carries the TIFF bytes and
 * their byte order, and positions taken from the file are checked with contains() before they are
 * read. The display methods only format what a read stored.
 */
#include "editor/Exif.h"

#include "imaging/FileRead.h"
#include "imaging/Picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {

// Tag numbers as read from the first two bytes of a directory entry; Exif.h lists the field each
// one fills.
constexpr quint16 kTagDescription = 270;
constexpr quint16 kTagMake = 271;
constexpr quint16 kTagModel = 272;
constexpr quint16 kTagOrientation = 274;
constexpr quint16 kTagDateTime = 306;
constexpr quint16 kTagCopyright = 33432;
constexpr quint16 kTagExifOffset = 34665;
constexpr quint16 kTagDateTimeOriginal = 36867;
constexpr quint16 kTagDateTimeDigitized = 36868;
constexpr quint16 kTagUserComment = 37510;
constexpr quint16 kTagExposureTime = 33434;
constexpr quint16 kTagFNumber = 33437;
constexpr quint16 kTagIso = 34855;
constexpr quint16 kTagFocalLength = 37386;
constexpr quint16 kTagLensModel = 42036;
// Type 5 holds two 32-bit unsigned values, numerator then denominator; at 8 bytes it never fits
// the 4-byte value field, so readRational always follows the offset.
constexpr quint16 kTypeRational = 5;

constexpr quint16 kTypeByte = 1;
constexpr quint16 kTypeAscii = 2;
constexpr quint16 kTypeShort = 3;
constexpr quint16 kTypeSignedByte = 6;
constexpr quint16 kTypeUndefined = 7;
constexpr quint16 kTypeSignedShort = 8;

// A directory entry is tag (2 bytes), type (2), count (4), then the 4-byte value field that
// Entry::fieldPos points at, 8 bytes in.
constexpr qint64 kEntrySize = 12;

// The TIFF data inside the APP1 segment. Positions are relative to its header; every read is
// bounds-checked in 64-bit arithmetic.
class TiffData {
public:
    TiffData(const uchar* data, qint64 size, bool bigEndian) : data_(data), size_(size), big_(bigEndian) {}

    qint64 size() const { return size_; }
    bool contains(qint64 pos, qint64 length) const
    {
        // Written as length <= size_ - pos so that pos + length is never formed and cannot
        // overflow; size 100, pos 96, length 8 fails, while pos 100 with length 0 passes as an
        // empty range at the end.
        return pos >= 0 && length >= 0 && pos <= size_ && length <= size_ - pos;
    }
    const uchar* at(qint64 pos) const { return data_ + pos; }
    // Callers check contains() first.
    quint16 u16(qint64 pos) const
    {
        const uchar* p = data_ + pos;
        return big_ ? quint16(p[0] << 8 | p[1]) : quint16(p[1] << 8 | p[0]);
    }
    quint32 u32(qint64 pos) const
    {
        const uchar* p = data_ + pos;
        return big_ ? quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]
                    : quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
    }

private:
    const uchar* data_;
    qint64 size_;
    bool big_;
};

struct Entry {
    quint16 tag;
    quint16 type;
    quint32 count;
    qint64 fieldPos; // position of the 4-byte value field
};

bool isTextType(quint16 type) { return type == kTypeAscii || type == kTypeUndefined; }

// Where an entry's data lies: in the value field for up to 4 bytes, else at the offset it holds.
qint64 dataPosition(const TiffData& tiff, const Entry& e)
{
    // A text of count 4, such as "ABC" plus a zero, lies in the field itself; with count 20 the
    // field holds an offset from the TIFF header.
    return e.count <= 4 ? e.fieldPos : qint64(tiff.u32(e.fieldPos));
}

// At most count - 1 bytes, ending after the first zero byte; cut short at the end of the data.
QByteArray readText(const TiffData& tiff, const Entry& e)
{
    // The count includes the terminating zero: count 8 holding "Canon" and three zeros gives limit
    // 7, memchr finds the zero at index 5, and 6 bytes are returned; count 0 or 1 gives an empty
    // text.
    const qint64 limit = qint64(e.count) - 1;
    const qint64 start = dataPosition(tiff, e);
    if (limit <= 0 || !tiff.contains(start, 0))
        return {};
    // A text whose offset lies inside the data but whose count runs past the end is cut to the
    // bytes that remain.
    const qint64 available = std::min(limit, tiff.size() - start);
    const void* zero = std::memchr(tiff.at(start), 0, size_t(available));
    const qint64 length = zero ? static_cast<const uchar*>(zero) - tiff.at(start) + 1 : available;
    return QByteArray(reinterpret_cast<const char*>(tiff.at(start)), length);
}

// All count bytes, cut short at the end of the data.
QByteArray readBytes(const TiffData& tiff, const Entry& e)
{
    const qint64 start = dataPosition(tiff, e);
    if (!tiff.contains(start, 0))
        return {};
    // Unlike readText, this keeps zero bytes and the last byte, so a UTF-16 comment survives
    // whole.
    const qint64 length = std::min(qint64(e.count), tiff.size() - start);
    return QByteArray(reinterpret_cast<const char*>(tiff.at(start)), length);
}

// A numeric value as its type stores it: the first byte or 16 bits of the field, else 32 bits.
quint32 readNumber(const TiffData& tiff, const Entry& e)
{
    // Only the first value is taken even when count is larger; any other type, including an
    // unknown one, reads all four field bytes.
    switch (e.type) {
    case kTypeByte:
    case kTypeSignedByte:
    case kTypeAscii:
    case kTypeUndefined:
        return *tiff.at(e.fieldPos);
    case kTypeShort:
    case kTypeSignedShort:
        return tiff.u16(e.fieldPos);
    default:
        return tiff.u32(e.fieldPos);
    }
}

// An unsigned rational (numerator, denominator); {0, 0} when it is not one or lies outside.
std::pair<quint32, quint32> readRational(const TiffData& tiff, const Entry& e)
{
    const qint64 pos = qint64(tiff.u32(e.fieldPos));
    if (e.type != kTypeRational || e.count < 1 || !tiff.contains(pos, 8))
        return {0, 0};
    return {tiff.u32(pos), tiff.u32(pos + 4)};
}

// Calls `take` for each whole entry of the directory at `offset`; entries that would reach past
// the data are not read.
template <typename Take>
void forEachEntry(const TiffData& tiff, qint64 offset, Take take)
{
    if (!tiff.contains(offset, 2))
        return;
    // Entries follow the 2-byte count: at offset 8 with count 3 they start at 10, 22 and 34; the
    // first entry not wholly inside ends the walk.
    const qint64 count = tiff.u16(offset);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 pos = offset + 2 + i * kEntrySize;
        if (!tiff.contains(pos, kEntrySize))
            return;
        take(Entry{tiff.u16(pos), tiff.u16(pos + 2), tiff.u32(pos + 4), pos + 8});
    }
}

// The payload of the first "Exif" APP1 segment among the leading APPn/COM segments; sets `found`.
// A segment whose length runs past the data is cut at its end.
QByteArray findExifPayload(const QByteArray& data, bool* found)
{
    static const char kSignature[] = {'E', 'x', 'i', 'f', 0, 0};
    *found = false;
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    const qint64 size = data.size();
    // Data that does not begin with the JPEG start-of-image marker FF D8 has no segments to
    // search.
    if (size < 2 || d[0] != 0xFF || d[1] != 0xD8)
        return {};
    qint64 pos = 2;
    // Stops once a segment would start at or beyond kSegmentSearchLimit, or when fewer than four
    // bytes remain for a marker and its length.
    while (pos < TExif::kSegmentSearchLimit && pos + 4 <= size) {
        if (d[pos] != 0xFF)
            return {};
        const uchar marker = d[pos + 1];
        if (marker == 0xFF) { // fill byte before a marker
            ++pos;
            continue;
        }
        const bool appOrComment = (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
        // Any other marker ends the search, so an APP1 segment that comes after frame or table
        // segments is not found.
        if (!appOrComment)
            return {};
        // The big-endian length counts its own two bytes but not the marker: FF E1 00 10 at pos 2
        // gives length 16, a payload starting at 6 and the next segment at 20.
        const qint64 length = qint64(d[pos + 2]) << 8 | d[pos + 3];
        if (length < 2)
            return {};
        const qint64 payloadStart = pos + 4;
        const qint64 segmentEnd = pos + 2 + length;
        // The signature must fit inside both the segment and the data before memcmp reads it.
        if (marker == 0xE1 && payloadStart + qint64(sizeof kSignature) <= std::min(segmentEnd, size)
            && std::memcmp(d + payloadStart, kSignature, sizeof kSignature) == 0) {
            *found = true;
            return data.mid(payloadStart, std::min(segmentEnd, size) - payloadStart);
        }
        pos = segmentEnd;
    }
    return {};
}

} // namespace

// Assigning a default-built object restores every member initializer, such as Orientation 1 and
// "Normal".
void TExif::Reset()
{
    *this = TExif();
}

void TExif::ReadFromFile(const QString& path)
{
    // A missing path leaves the fields from an earlier read untouched.
    if (!QFile::exists(path))
        return;
    Reset();
    try {
        // kFileReadLimit covers a segment starting just before the search limit plus a whole APP1
        // segment.
        ReadFromData(imaging::readFileStart(path, kFileReadLimit));
    } catch (const imaging::ImagingError&) {
        // A pipe or device is never read; an unreadable file has no camera data.
    }
}

void TExif::ReadFromData(const QByteArray& data)
{
    Reset();
    // Found is set as soon as the signature matches, even if the TIFF data turns out unusable;
    // memoLines then lists empty fields.
    const QByteArray payload = findExifPayload(data, &Found);
    constexpr qint64 kSignatureSize = 6;
    const qint64 tiffSize = payload.size() - kSignatureSize;
    // The 8-byte TIFF header (byte order, 42, IFD0 offset) must be present, because u16(2) and
    // u32(4) read it without further checks.
    if (tiffSize < 8)
        return;
    const auto* header = reinterpret_cast<const uchar*>(payload.constData()) + kSignatureSize;
    // With neither "II" nor "MM", every field stays at its default apart from Found.
    if (header[0] == 'M' && header[1] == 'M')
        BigEndian = true;
    else if (!(header[0] == 'I' && header[1] == 'I'))
        return;
    const TiffData tiff(header, tiffSize, BigEndian);
    if (tiff.u16(2) != 42)
        return;

    // IFD0 starts at the offset in header bytes 4 to 7; a text tag whose type is neither ASCII nor
    // undefined is ignored.
    forEachEntry(tiff, tiff.u32(4), [&](const Entry& e) {
        switch (e.tag) {
        case kTagDescription: if (isTextType(e.type)) Description = readText(tiff, e); break;
        case kTagMake: if (isTextType(e.type)) Make = readText(tiff, e); break;
        case kTagModel: if (isTextType(e.type)) Model = readText(tiff, e); break;
        case kTagCopyright: if (isTextType(e.type)) Copyright = readText(tiff, e); break;
        case kTagDateTime: if (isTextType(e.type)) DateTime = readText(tiff, e); break;
        case kTagOrientation:
            // Only the low byte is kept, so a stored 262 would count as 6; OrientationName follows
            // at once.
            Orientation = int(readNumber(tiff, e) & 0xFF);
            OrientationName = orientationName(Orientation);
            break;
        // Zero, the default, also means the tag was absent, which the check below relies on.
        case kTagExifOffset: ExifOffset = readNumber(tiff, e); break;
        default: break;
        }
    });

    if (ExifOffset == 0)
        return;
    forEachEntry(tiff, ExifOffset, [&](const Entry& e) {
        switch (e.tag) {
        // Numeric tags return from the lambda in this switch, so only the other tags reach the
        // text-type check.
        case kTagExposureTime: ExposureTime = readRational(tiff, e); return;
        case kTagFNumber: FNumber = readRational(tiff, e); return;
        case kTagFocalLength: FocalLength = readRational(tiff, e); return;
        case kTagIso:
            // ISO is taken only as SHORT; any other type leaves Iso at 0, which isoText shows as
            // nothing.
            if (e.type == kTypeShort)
                Iso = readNumber(tiff, e);
            return;
        case kTagLensModel:
            if (isTextType(e.type))
                LensModel = readText(tiff, e);
            return;
        default: break;
        }
        if (!isTextType(e.type))
            return;
        switch (e.tag) {
        case kTagDateTimeOriginal: DateTimeOriginal = readText(tiff, e); break;
        case kTagDateTimeDigitized: DateTimeDigitized = readText(tiff, e); break;
        // readBytes, not readText, so the zeros inside the comment survive until
        // userCommentForDisplay.
        case kTagUserComment: UserComment = readBytes(tiff, e); break;
        default: break;
        }
    });
}

QString TExif::orientationName(int orientation)
{
    static const char* const kNames[] = {
        "Normal",
        "Mirrored",
        "Rotated 180",
        "Rotated 180, mirrored",
        "Rotated 90 left, mirrored",
        "Rotated 90 right",
        "Rotated 90 right, mirrored",
        "Rotated 90 left",
    };
    // kNames is indexed from zero, so orientation 6 gives "Rotated 90 right".
    if (orientation < 1 || orientation > 8)
        return QStringLiteral("Unknown");
    return QString::fromLatin1(kNames[orientation - 1]);
}

namespace {

// Cameras pad texts with blanks up to a fixed length.
QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

QString utf16ForDisplay(QByteArray bytes, bool bigEndian)
{
    if (bytes.size() >= 2) {
        const auto b0 = uchar(bytes[0]), b1 = uchar(bytes[1]);
        if ((b0 == 0xFE && b1 == 0xFF) || (b0 == 0xFF && b1 == 0xFE)) {
            // A byte-order mark overrides the TIFF order passed in and is not shown.
            bigEndian = b0 == 0xFE;
            bytes.remove(0, 2);
        }
    }
    QString text;
    // Bytes are read in pairs, so an odd last byte is dropped; the first zero unit ends the text.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto hi = uchar(bytes[bigEndian ? i : i + 1]);
        const auto lo = uchar(bytes[bigEndian ? i + 1 : i]);
        const char16_t unit = char16_t(hi << 8 | lo);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace

QString TExif::textForDisplay(const QByteArray& text)
{
    // Cutting at the first zero drops the terminator that readText may have kept.
    const qsizetype zero = text.indexOf('\0');
    const QByteArray bytes = zero < 0 ? text : text.left(zero);
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString decoded = utf8.decode(bytes);
    // hasError covers the whole run, so a single invalid sequence makes every byte read as
    // Latin-1.
    return withoutTrailingBlanks(utf8.hasError() ? QString::fromLatin1(bytes) : decoded);
}

QString TExif::userCommentForDisplay(const QByteArray& comment, bool bigEndian)
{
    constexpr qsizetype kPrefixSize = 8;
    const QByteArray prefix = comment.left(kPrefixSize);
    const QByteArray rest = comment.mid(kPrefixSize);
    // Prefixes are compared as exactly eight bytes, zeros included, so "ASCII" padded with blanks
    // does not match.
    if (prefix == QByteArray("UNICODE\0", kPrefixSize))
        return withoutTrailingBlanks(utf16ForDisplay(rest, bigEndian));
    if (prefix == QByteArray("ASCII\0\0\0", kPrefixSize) || prefix == QByteArray("JIS\0\0\0\0\0", kPrefixSize)
             || prefix == QByteArray(kPrefixSize, '\0'))
        return textForDisplay(rest);
    // An unknown prefix keeps the whole comment, prefix included, and textForDisplay stops it at
    // the first zero.
    return textForDisplay(comment);
}

QString TExif::displayText(ExifField field) const
{
    switch (field) {
    case ExifField::Description: return textForDisplay(Description);
    case ExifField::Make: return textForDisplay(Make);
    case ExifField::Model: return textForDisplay(Model);
    case ExifField::OrientationName: return OrientationName;
    case ExifField::Copyright: return textForDisplay(Copyright);
    case ExifField::DateTime: return textForDisplay(DateTime);
    case ExifField::DateTimeOriginal: return textForDisplay(DateTimeOriginal);
    case ExifField::DateTimeDigitized: return textForDisplay(DateTimeDigitized);
    case ExifField::UserComment: return userCommentForDisplay(UserComment, BigEndian);
    }
    return {};
}

namespace {

QString decimal(double value)
{
    // With one decimal place, ".0" can only be the end: 2.8 stays "2.8" and 5.0 becomes "5".
    return QString::number(value, 'f', 1).replace(QStringLiteral(".0"), QString());
}

} // namespace

QString TExif::exposureTimeText() const
{
    const auto [numerator, denominator] = ExposureTime;
    // A zero numerator or denominator counts as not written, which also covers rationals that
    // readRational rejected.
    if (numerator == 0 || denominator == 0)
        return {};
    // Below one second the fraction becomes 1/n: 10/1250 gives qRound(125) and "1/125 s"; 25/10
    // takes the branch below and gives "2.5 s".
    if (numerator < denominator)
        return QStringLiteral("1/%1 s").arg(qRound(double(denominator) / numerator));
    return decimal(double(numerator) / denominator) + QStringLiteral(" s");
}

QString TExif::fNumberText() const
{
    const auto [numerator, denominator] = FNumber;
    return numerator == 0 || denominator == 0 ? QString() : QStringLiteral("f/") + decimal(double(numerator) / denominator);
}

QString TExif::isoText() const
{
    return Iso == 0 ? QString() : QString::number(Iso);
}

QString TExif::focalLengthText() const
{
    const auto [numerator, denominator] = FocalLength;
    return numerator == 0 || denominator == 0 ? QString() : decimal(double(numerator) / denominator) + QStringLiteral(" mm");
}

QStringList TExif::memoLines() const
{
    if (!Found)
        return {};
    // QT_TRANSLATE_NOOP only marks the German source texts for extraction; label translates them
    // at run time in the "TExif" context.
    const auto label = [](const char* text) { return QCoreApplication::translate("TExif", text); };
    const std::pair<QString, QString> always[] = {
        {label(QT_TRANSLATE_NOOP("TExif", "Beschreibung:")), displayText(ExifField::Description)},
        {label(QT_TRANSLATE_NOOP("TExif", "Kamera:")), displayText(ExifField::Make)},
        {label(QT_TRANSLATE_NOOP("TExif", "Modell:")), displayText(ExifField::Model)},
        {label(QT_TRANSLATE_NOOP("TExif", "Ausrichtung:")), displayText(ExifField::OrientationName)},
        {label(QT_TRANSLATE_NOOP("TExif", "Copyright:")), displayText(ExifField::Copyright)},
        {label(QT_TRANSLATE_NOOP("TExif", "Datum:")), displayText(ExifField::DateTime)},
        {label(QT_TRANSLATE_NOOP("TExif", "Aufnahmedatum:")), displayText(ExifField::DateTimeOriginal)},
        {label(QT_TRANSLATE_NOOP("TExif", "Digitalisiert:")), displayText(ExifField::DateTimeDigitized)},
        {label(QT_TRANSLATE_NOOP("TExif", "Kommentar:")), displayText(ExifField::UserComment)},
    };
    QStringList lines;
    // These nine lines appear even when the value is empty, as in "Kamera: " with nothing after
    // it.
    for (const auto& [name, value] : always)
        lines << name + ' ' + value;
    // What the exposure was, where the camera wrote it.
    const std::pair<QString, QString> whenKnown[] = {
        {label(QT_TRANSLATE_NOOP("TExif", "Belichtungszeit:")), exposureTimeText()},
        {label(QT_TRANSLATE_NOOP("TExif", "Blende:")), fNumberText()},
        {label(QT_TRANSLATE_NOOP("TExif", "ISO:")), isoText()},
        {label(QT_TRANSLATE_NOOP("TExif", "Brennweite:")), focalLengthText()},
        {label(QT_TRANSLATE_NOOP("TExif", "Objektiv:")), textForDisplay(LensModel)},
    };
    // A line is added only when its text is non-empty, so a picture without exposure data shows
    // none of these.
    for (const auto& [name, value] : whenKnown)
        if (!value.isEmpty())
            lines << name + ' ' + value;
    return lines;
}

QStringList TExif::memoIntroLines()
{
    // In the interface's language, like everything else on screen.
    return {
        QCoreApplication::translate("TExif", "EXIF sind Daten welche Ihre Digitalkamera in den Bildern speichert."),
        QCoreApplication::translate("TExif",
                                    "Je nach Kamera kann dies z.B. Kameratyp, Aufnahmedatum, Blende etc. sein."),
        QString(),
        QCoreApplication::translate("TExif", "Die EXIF des angeklicken Bildes werden in diesem Fenster angezeigt."),
    };
}
