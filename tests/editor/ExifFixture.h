#pragma once
// Builds small JPEG headers with EXIF data for the EXIF reader's tests and fuzz seeds.
//
// Layout of tiff(): the 8-byte header, zero padding up to the IFD0 offset, IFD0 (its entries in
// the order added, then an ExifOffset entry when the EXIF directory has entries, then a zero
// next-IFD offset), the EXIF directory, then the data of values longer than 4 bytes.
// jpeg() wraps it as SOI, an optional 16-byte JFIF APP0, APP1 "Exif\0\0", and EOI.

#include <QByteArray>
#include <QList>

namespace exiffixture {

constexpr quint16 kAscii = 2;
constexpr quint16 kShort = 3;
constexpr quint16 kLong = 4;
constexpr quint16 kUndefined = 7;

inline void putU16(QByteArray& b, qsizetype pos, quint16 v, bool big)
{
    b[pos] = char(big ? v >> 8 : v & 0xFF);
    b[pos + 1] = char(big ? v & 0xFF : v >> 8);
}

inline void putU32(QByteArray& b, qsizetype pos, quint32 v, bool big)
{
    for (int i = 0; i < 4; ++i)
        b[pos + i] = char(v >> (big ? 24 - 8 * i : 8 * i));
}

class ExifBuilder {
public:
    explicit ExifBuilder(bool bigEndian) : big_(bigEndian) {}

    ExifBuilder& ifd0Text(quint16 tag, const QByteArray& bytes, quint16 type = kAscii)
    {
        ifd0_.append({tag, type, quint32(bytes.size()), bytes});
        return *this;
    }
    ExifBuilder& ifd0Short(quint16 tag, quint16 value)
    {
        QByteArray field(4, '\0');
        putU16(field, 0, value, big_);
        ifd0_.append({tag, kShort, 1, field});
        return *this;
    }
    ExifBuilder& exifText(quint16 tag, const QByteArray& bytes, quint16 type = kAscii)
    {
        exif_.append({tag, type, quint32(bytes.size()), bytes});
        return *this;
    }

    QByteArray tiff(quint32 ifd0Offset = 8) const
    {
        const bool hasExif = !exif_.isEmpty();
        const qsizetype ifd0Count = ifd0_.size() + (hasExif ? 1 : 0);
        const qsizetype exifPos = ifd0Offset + 2 + 12 * ifd0Count + 4;
        qsizetype dataPos = hasExif ? exifPos + 2 + 12 * exif_.size() + 4 : exifPos;

        QByteArray out(dataPos, '\0');
        out[0] = out[1] = big_ ? 'M' : 'I';
        putU16(out, 2, 42, big_);
        putU32(out, 4, ifd0Offset, big_);

        auto writeDirectory = [&](qsizetype pos, const QList<Entry>& entries, bool withExifPointer) {
            putU16(out, pos, quint16(entries.size() + (withExifPointer ? 1 : 0)), big_);
            qsizetype e = pos + 2;
            for (const Entry& entry : entries) {
                putU16(out, e, entry.tag, big_);
                putU16(out, e + 2, entry.type, big_);
                putU32(out, e + 4, entry.count, big_);
                if (entry.bytes.size() <= 4) {
                    for (qsizetype i = 0; i < entry.bytes.size(); ++i)
                        out[e + 8 + i] = entry.bytes[i];
                } else {
                    putU32(out, e + 8, quint32(dataPos), big_);
                    out.append(entry.bytes);
                    dataPos += entry.bytes.size();
                }
                e += 12;
            }
            if (withExifPointer) {
                putU16(out, e, 34665, big_);
                putU16(out, e + 2, kLong, big_);
                putU32(out, e + 4, 1, big_);
                putU32(out, e + 8, quint32(exifPos), big_);
            }
        };
        writeDirectory(ifd0Offset, ifd0_, hasExif);
        if (hasExif)
            writeDirectory(exifPos, exif_, false);
        return out;
    }

    // The position of IFD0's entry `index` inside tiff().
    static qsizetype ifd0EntryPos(int index, quint32 ifd0Offset = 8) { return ifd0Offset + 2 + 12 * index; }

private:
    struct Entry {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray bytes;
    };
    bool big_;
    QList<Entry> ifd0_;
    QList<Entry> exif_;
};

// The position of the TIFF header in jpeg(tiff, false).
constexpr qsizetype kTiffStart = 12;

inline QByteArray segment(uchar marker, const QByteArray& payload)
{
    QByteArray s("\xFF", 1);
    s.append(char(marker));
    const int length = int(payload.size()) + 2;
    s.append(char(length >> 8)).append(char(length & 0xFF));
    return s + payload;
}

inline QByteArray jfifApp0()
{
    return segment(0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
}

inline QByteArray jpeg(const QByteArray& tiff, bool withJfif)
{
    QByteArray out("\xFF\xD8", 2);
    if (withJfif)
        out += jfifApp0();
    out += segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
    out += QByteArray("\xFF\xD9", 2);
    return out;
}

} // namespace exiffixture
