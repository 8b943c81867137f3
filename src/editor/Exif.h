#pragma once
// TExif: a small reader of the camera data the editor shows (hover panel and EXIF memo).
//
// It finds the "Exif" APP1 segment among the leading APPn/COM segments of a JPEG, honours the
// TIFF byte order ("II"/"MM") and reads every entry of IFD0 and of the EXIF directory. Only a
// handful of tags are taken. Every offset and count from the file is checked against the APP1
// segment, so a damaged file yields what could be read safely.
//
// Texts are kept as the bytes stored in the file: at most count - 1 bytes, ending after the first
// zero byte when one is met (so they may end with that zero). Texts of up to 4 bytes come from the
// entry's value field. UserComment is the exception: it holds all `count` bytes, because its
// 8-byte character-code prefix and UTF-16 contents contain zero bytes.
// Use displayText() for what people see.
//
// A TExif is a plain value; reading touches only the object itself.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>

enum class ExifField {
    Description,
    Make,
    Model,
    OrientationName,
    Copyright,
    DateTime,
    DateTimeOriginal,
    DateTimeDigitized,
    UserComment,
};

class TExif {
public:
    bool Found = false;              // an "Exif" APP1 segment was found
    QByteArray Description;          // 270, IFD0
    QByteArray Make;                 // 271, IFD0
    QByteArray Model;                // 272, IFD0
    int Orientation = 1;             // 274, IFD0: the low byte of the value
    QString OrientationName = QStringLiteral("Normal");
    QByteArray Copyright;            // 33432, IFD0
    QByteArray DateTime;             // 306, IFD0
    QByteArray DateTimeOriginal;     // 36867, EXIF directory
    QByteArray DateTimeDigitized;    // 36868, EXIF directory
    QByteArray UserComment;          // 37510, EXIF directory, all bytes including the code prefix
    std::pair<quint32, quint32> ExposureTime; // 33434, EXIF directory: seconds as a fraction
    std::pair<quint32, quint32> FNumber;      // 33437
    quint32 Iso = 0;                          // 34855 (ISOSpeedRatings), 0 when missing
    std::pair<quint32, quint32> FocalLength;  // 37386, millimetres
    QByteArray LensModel;                     // 42036
    quint32 ExifOffset = 0;          // 34665, IFD0: offset of the EXIF directory in the TIFF data
    bool BigEndian = false;          // the TIFF data is in "MM" order (decides UTF-16 comments)

    // How much of a file is looked at: segments must start within the first 64 KiB; an APP1
    // segment is at most 64 KiB long.
    static constexpr qint64 kSegmentSearchLimit = 64 * 1024;
    static constexpr qint64 kFileReadLimit = kSegmentSearchLimit + 64 * 1024;

    // Does nothing when the file does not exist; otherwise resets the fields and reads them.
    void ReadFromFile(const QString& path);
    // Resets the fields and reads them from the leading bytes of a JPEG file.
    void ReadFromData(const QByteArray& data);
    // All fields back to their defaults.
    void Reset();

    // The text shown to people for a field (see textForDisplay and userCommentForDisplay).
    QString displayText(ExifField field) const;
    // The EXIF memo lines for this picture, each with what it is ("Kamera: Canon"): Description,
    // Make, Model, OrientationName, Copyright, DateTime, DateTimeOriginal, DateTimeDigitized,
    // UserComment, then exposure time, f-number, ISO, focal length and lens where the file has
    // them; empty when nothing was found.
    QStringList memoLines() const;
    // "1/125 s", "2 s"; "f/2.8"; "100"; "5.8 mm"; empty when the file does not say.
    QString exposureTimeText() const;
    QString fNumberText() const;
    QString isoText() const;
    QString focalLengthText() const;
    // The explanation the EXIF memo shows when it is opened (German source texts).
    static QStringList memoIntroLines();

    // "Normal" ... "Rotated 90 left" for 1 to 8, "Unknown" otherwise.
    static QString orientationName(int orientation);
    // The bytes up to the first zero byte, as UTF-8 when they are valid UTF-8, else as Latin-1,
    // without trailing blanks.
    static QString textForDisplay(const QByteArray& text);
    // A user comment without its character-code prefix ("ASCII", "UNICODE" as UTF-16 in the given
    // byte order unless a byte-order mark says otherwise, "JIS", or undefined), up to the first
    // zero character, without trailing blanks.
    static QString userCommentForDisplay(const QByteArray& comment, bool bigEndian);
};
