/*
 * Tests TExif, the EXIF reader, mostly on JPEG data built in memory. ExifBuilder lays out a TIFF
 * block, jpeg() wraps it in segments, and ReadFromData fills the fields that the checks compare.
 * Some tests write the same bytes to temporary files and, when exiftool is available, check that
 * both readers agree. Damage cases patch single values at offsets computed from
 * ExifBuilder::ifd0EntryPos and kTiffStart. The rest check the display helpers and memo lines, and
 * read sample camera files, skipping any that cannot be found.
 */
#include "editor/Exif.h"

#include "ExifFixture.h"
#include "TestSupport.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace exiffixture;

// Readable failure messages for Qt texts.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// exiftool's reading of the fields TExif knows, by exiftool tag name; absent tags are missing.
QMap<QString, QString> exiftoolFields(const QString& path)
{
    // With "-s -s" exiftool prints bare tag names, and "-n" gives numbers instead of descriptions,
    // so each line reads "Name: value".
    QByteArray out;
    const int rc = testsupport::runProgram(
        "exiftool",
        {"-s", "-s", "-n", "-IFD0:ImageDescription", "-IFD0:Make", "-IFD0:Model", "-IFD0:Orientation",
         "-IFD0:Copyright", "-IFD0:ModifyDate", "-ExifIFD:DateTimeOriginal", "-ExifIFD:CreateDate",
         "-ExifIFD:UserComment", path},
        &out);
    EXPECT_EQ(rc, 0) << path.toStdString();
    QMap<QString, QString> fields;
    // Each line is split at the first ": ". Lines without one, such as the empty last line, are
    // left out, so tags exiftool does not print are missing from the map.
    for (const QByteArray& line : out.split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        if (colon > 0)
            fields.insert(QString::fromUtf8(line.left(colon)), QString::fromUtf8(line.mid(colon + 2)));
    }
    return fields;
}

// A tag exiftool does not report comes back from value() as an empty string, so TExif must show
// empty text for it as well.
void expectAgreesWithExiftool(const TExif& exif, const QString& path)
{
    const QMap<QString, QString> tool = exiftoolFields(path);
    const struct {
        const char* tag;
        ExifField field;
    } kFields[] = {
        {"ImageDescription", ExifField::Description}, {"Make", ExifField::Make},
        {"Model", ExifField::Model},                  {"Copyright", ExifField::Copyright},
        {"ModifyDate", ExifField::DateTime},          {"DateTimeOriginal", ExifField::DateTimeOriginal},
        {"CreateDate", ExifField::DateTimeDigitized}, {"UserComment", ExifField::UserComment},
    };
    for (const auto& f : kFields)
        EXPECT_EQ(exif.displayText(f.field), tool.value(f.tag)) << f.tag << " in " << path.toStdString();
    // When exiftool reports no orientation the expected value is 1, the same default TExif has.
    EXPECT_EQ(exif.Orientation, tool.value("Orientation", "1").toInt()) << path.toStdString();
}

// A little fixture with every field: orientation 9, a 6-byte Make, dates in both directories.
QByteArray canonTiff(bool big)
{
    return ExifBuilder(big)
        .ifd0Text(270, QByteArray("Garden party", 13))
        .ifd0Text(271, QByteArray("Canon", 6))
        .ifd0Text(272, QByteArray("Canon EOS 450D", 15))
        .ifd0Short(274, 9)
        .ifd0Text(306, QByteArray("2024:05:06 07:08:09", 20))
        .ifd0Text(33432, QByteArray("K. Tester", 10))
        .exifText(36867, QByteArray("2024:05:01 10:11:12", 20))
        .exifText(36868, QByteArray("2024:05:01 10:11:13", 20))
        .exifText(37510, QByteArray("ASCII\0\0\0Hello there   ", 22), kUndefined)
        .tiff();
}

// A Make of exactly 4 bytes including its zero is stored in the entry's value field.
QByteArray htcTiff(bool big)
{
    // The fixture has only IFD0 entries, so tiff() writes no EXIF directory and no ExifOffset
    // entry.
    return ExifBuilder(big).ifd0Text(271, QByteArray("HTC", 4)).ifd0Text(272, QByteArray("HTC Desire", 11)).ifd0Short(274, 6).tiff();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // A failed open is recorded, but the path is still returned, so the caller goes on.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// Each call reads into a freshly built TExif, so no field carries over from an earlier read.
TExif readData(const QByteArray& data)
{
    TExif exif;
    exif.ReadFromData(data);
    return exif;
}

} // namespace

TEST(Exif, FixtureGivesTheSameFieldsWithOrWithoutJfifInBothByteOrders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The exiftool comparison runs only when this returns true; the fixture checks run in every
    // case.
    const bool haveExiftool = testsupport::judgeOrFailure("exiftool");
    for (const bool big : {false, true}) {
        for (const bool withJfif : {false, true}) {
            // All four combinations of byte order and of JFIF before the Exif segment must give
            // the same fields.
            SCOPED_TRACE(testing::Message() << (big ? "MM" : "II") << (withJfif ? " after JFIF" : " after SOI"));
            const QByteArray canon = jpeg(canonTiff(big), withJfif);
            const TExif exif = readData(canon);
            EXPECT_TRUE(exif.Found);
            EXPECT_EQ(exif.Description, QByteArray("Garden party"));
            EXPECT_EQ(exif.Make, QByteArray("Canon"));
            EXPECT_EQ(exif.Model, QByteArray("Canon EOS 450D"));
            EXPECT_EQ(exif.Orientation, 9);
            // Orientation 9 lies outside the named values 1 to 8, so the name is "Unknown".
            EXPECT_EQ(exif.OrientationName, "Unknown");
            EXPECT_EQ(exif.DateTime, QByteArray("2024:05:06 07:08:09"));
            EXPECT_EQ(exif.Copyright, QByteArray("K. Tester"));
            EXPECT_EQ(exif.DateTimeOriginal, QByteArray("2024:05:01 10:11:12"));
            EXPECT_EQ(exif.DateTimeDigitized, QByteArray("2024:05:01 10:11:13"));
            EXPECT_EQ(exif.displayText(ExifField::UserComment), "Hello there");
            // The fuller fixture has an EXIF directory, so its offset is nonzero; the small
            // fixture has none and reads 0 below.
            EXPECT_NE(exif.ExifOffset, 0u);

            const QByteArray htc = jpeg(htcTiff(big), withJfif);
            const TExif small = readData(htc);
            EXPECT_EQ(small.Make, QByteArray("HTC"));
            EXPECT_EQ(small.displayText(ExifField::Make), "HTC");
            EXPECT_EQ(small.OrientationName, "Rotated 90 right");
            EXPECT_EQ(small.ExifOffset, 0u);

            if (haveExiftool) {
                // Gives names such as "mm_jfif", so each combination is written to a file of its
                // own.
                const QString name = QString("%1%2").arg(big ? "mm" : "ii").arg(withJfif ? "_jfif" : "");
                expectAgreesWithExiftool(exif, writeFile(dir, name + "_canon.jpg", canon));
                expectAgreesWithExiftool(small, writeFile(dir, name + "_htc.jpg", htc));
            }
        }
    }
}

// The cases fit this rule: take count − 1 bytes, then, if they hold a zero, keep up to and
// including the first zero. "Nikon" plus three zeros has count 8; its first 7 bytes end in two
// zeros, so "Nikon" plus one zero is kept. Undefined values are read the same way, and other types
// give nothing.
TEST(Exif, TextsFollowTheCountRuleAndTheirType)
{
    const struct {
        const char* name;
        QByteArray stored;
        quint16 type;
        QByteArray expected;
    } kCases[] = {
        {"a well-formed text stops before its zero", QByteArray("Canon", 6), kAscii, QByteArray("Canon")},
        {"padding zeros: the first one stays", QByteArray("Nikon\0\0\0", 8), kAscii, QByteArray("Nikon", 6)},
        {"zero inside keeps only the start", QByteArray("ab\0cd\0", 6), kAscii, QByteArray("ab", 3)},
        {"no zero: count - 1 bytes", QByteArray("Pentax"), kAscii, QByteArray("Penta")},
        {"short text without zero", QByteArray("LGE!"), kAscii, QByteArray("LGE")},
        {"undefined type is read as text", QByteArray("Sony", 5), kUndefined, QByteArray("Sony")},
        {"count 1 gives nothing", QByteArray("X"), kAscii, QByteArray()},
        {"another type is ignored", QByteArray("Leica", 6), kShort, QByteArray()},
    };
    for (const auto& c : kCases) {
        for (const bool big : {false, true}) {
            const TExif exif = readData(jpeg(ExifBuilder(big).ifd0Text(271, c.stored, c.type).tiff(), false));
            EXPECT_EQ(exif.Make, c.expected) << c.name << (big ? " MM" : " II");
        }
    }
}

TEST(Exif, IfdZeroIsReadWhereTheHeaderPutsIt)
{
    // Moves IFD0 to byte 300 of the TIFF block, in big-endian order and after a JFIF segment.
    // "FUJI" is built from a C string, so it has four bytes and no zero; count − 1 gives "FUJ".
    const quint32 offset = 300;
    const TExif exif = readData(jpeg(ExifBuilder(true).ifd0Text(271, "FUJI").tiff(offset), true));
    EXPECT_EQ(exif.Make, "FUJ");
}

// The cases show the segment walk the reader must do. It starts at SOI, skips fill bytes and
// unrelated segments, and passes over an APP1 whose signature is not exactly "Exif" plus two
// zeros. It gives up at a quantisation table or a scan.
TEST(Exif, FindsTheExifSegmentAmongLeadingSegments)
{
    const QByteArray tiff = htcTiff(false);
    const QByteArray exifApp1 = segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
    const QByteArray xmpApp1 = segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/") + '\0' + "<x:xmpmeta/>");
    const QByteArray soi("\xFF\xD8", 2);
    const QByteArray sos = segment(0xDA, QByteArray(10, '\x01'));
    const QByteArray dqt = segment(0xDB, QByteArray(65, '\x01'));
    const struct {
        const char* name;
        QByteArray file;
        bool found;
    } kCases[] = {
        {"20-byte JFIF APP0 first", soi + segment(0xE0, QByteArray("JFIF\0\x01\x02", 7) + QByteArray(11, '\0')) + exifApp1, true},
        {"APP2 and comment first", soi + segment(0xE2, QByteArray(600, 'i')) + segment(0xFE, "made here") + exifApp1, true},
        {"fill bytes before the marker", soi + QByteArray("\xFF\xFF", 2) + exifApp1, true},
        {"XMP APP1 then Exif APP1", soi + xmpApp1 + exifApp1, true},
        {"XMP APP1 only", soi + xmpApp1 + sos, false},
        {"quantisation table before it", soi + dqt + exifApp1, false},
        {"scan before it", soi + sos + exifApp1, false},
        {"APP1 with another signature", soi + segment(0xE1, QByteArray("Exif\0\x01", 6) + tiff), false},
        {"no start of image", exifApp1, false},
    };
    for (const auto& c : kCases) {
        const TExif exif = readData(c.file);
        EXPECT_EQ(exif.Found, c.found) << c.name;
        EXPECT_EQ(exif.Make, c.found ? QByteArray("HTC") : QByteArray()) << c.name;
    }
}

TEST(Exif, DamagedDataYieldsWhatWasReadSafely)
{
    // Canon fixture, II, APP1 straight after SOI: entry 1 is Make, 2 Model, 6 ExifOffset.
    const QByteArray good = jpeg(canonTiff(false), false);
    // Writes a 2- or 4-byte little-endian value into a copy of the good file. The position is
    // counted from the start of the TIFF block, which lies kTiffStart bytes in.
    auto patched = [&](qsizetype tiffPos, quint32 value, int bytes) {
        QByteArray b = good;
        if (bytes == 2)
            putU16(b, kTiffStart + tiffPos, quint16(value), false);
        else
            putU32(b, kTiffStart + tiffPos, value, false);
        return b;
    };
    // With IFD0 at 8, entry n starts at 8 + 2 + 12n. The model entry, n = 2, starts at 34, so its
    // count sits at 38 and its value offset at 42. The ExifOffset entry, n = 6, has its value at
    // 90.
    auto modelValue = ExifBuilder::ifd0EntryPos(2) + 8;
    auto modelCount = ExifBuilder::ifd0EntryPos(2) + 4;
    auto exifValue = ExifBuilder::ifd0EntryPos(6) + 8;
    // With no JFIF segment, bytes 4 and 5 are the APP1 length. 0xFFFF claims 65535 bytes, far more
    // than the file holds, yet every field must still be read.
    QByteArray app1TooLong = good;
    app1TooLong[4] = char(0xFF);
    app1TooLong[5] = char(0xFF);
    // kTiffStart is 12: 2 bytes of SOI, 2 of marker, 2 of length and 6 of signature. The first
    // byte-order letter there is replaced.
    QByteArray badOrder = good;
    badOrder[kTiffStart] = 'X';
    // The model text is longer than four bytes, so it lies in the data area. Cutting five bytes
    // into it leaves a partial model and drops the data stored after it.
    const qsizetype modelStart = kTiffStart + qsizetype(canonTiff(false).indexOf("Canon EOS"));

    const struct {
        const char* name;
        QByteArray file;
        bool found;
        QByteArray make;
        QByteArray model;
        QByteArray dateTimeOriginal;
    } kCases[] = {
        {"only SOI", good.left(2), false, {}, {}, {}},
        {"cut inside the APP1 header", good.left(5), false, {}, {}, {}},
        {"cut inside the TIFF header", good.left(kTiffStart + 5), true, {}, {}, {}},
        {"APP1 length below 2", QByteArray("\xFF\xD8\xFF\xE1\x00\x01", 6) + good.mid(6), false, {}, {}, {}},
        {"APP1 length past the end", app1TooLong, true, "Canon", "Canon EOS 450D", "2024:05:01 10:11:12"},
        {"cut inside the model text", good.left(modelStart + 5), true, "Canon", "Canon", {}},
        {"unknown byte order", badOrder, true, {}, {}, {}},
        {"magic is not 42", patched(2, 43, 2), true, {}, {}, {}},
        {"IFD0 offset past the end", patched(4, 0xFFFFFFF0u, 4), true, {}, {}, {}},
        {"entry count 65535", patched(8, 0xFFFF, 2), true, "Canon", "Canon EOS 450D", "2024:05:01 10:11:12"},
        {"text offset past the end", patched(modelValue, 0xFFFFFFF0u, 4), true, "Canon", {}, "2024:05:01 10:11:12"},
        // A count that no longer stops the text before its zero byte reads the zero too.
        {"text count 0xFFFFFFFF", patched(modelCount, 0xFFFFFFFFu, 4), true, "Canon",
         QByteArray("Canon EOS 450D", 15), "2024:05:01 10:11:12"},
        {"EXIF offset outside", patched(exifValue, 0xFFFFFFFFu, 4), true, "Canon", "Canon EOS 450D", {}},
        {"EXIF offset at IFD0", patched(exifValue, 8, 4), true, "Canon", "Canon EOS 450D", {}},
    };
    for (const auto& c : kCases) {
        const TExif exif = readData(c.file);
        EXPECT_EQ(exif.Found, c.found) << c.name;
        EXPECT_EQ(exif.Make, c.make) << c.name;
        EXPECT_EQ(exif.Model, c.model) << c.name;
        EXPECT_EQ(exif.DateTimeOriginal, c.dateTimeOriginal) << c.name;
    }
}

TEST(Exif, ReadFromFileReadsAnExifSegmentThatEndsPastTheFirst64KiB)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A long comment pushes the APP1 near the 64 KiB mark; the Make text lies at its far end.
    ExifBuilder builder(false);
    builder.ifd0Text(270, QByteArray(60000, 'd').append('\0')).ifd0Text(271, QByteArray("Late maker", 11));
    const QByteArray file = QByteArray("\xFF\xD8", 2) + segment(0xFE, QByteArray(65000, 'c'))
        + segment(0xE1, QByteArray("Exif\0\0", 6) + builder.tiff()) + QByteArray(3 << 20, '\x55');
    const QString path = writeFile(dir, "late.jpg", file);

    TExif exif;
    exif.ReadFromFile(path);
    EXPECT_TRUE(exif.Found);
    EXPECT_EQ(exif.Make, QByteArray("Late maker"));

    // ReadFromFile is called again on the same object, so this shows that a failed open keeps the
    // previous result.
    exif.ReadFromFile(dir.filePath("missing.jpg")); // a missing file leaves the fields alone
    EXPECT_EQ(exif.Make, QByteArray("Late maker"));

    // A readable file with SOI and then a quantisation table clears the earlier fields and sets
    // Found to false.
    exif.ReadFromFile(writeFile(dir, "plain.jpg", QByteArray("\xFF\xD8\xFF\xDB", 4)));
    EXPECT_FALSE(exif.Found);
    EXPECT_TRUE(exif.Make.isEmpty());
}

TEST(Exif, OrientationNames)
{
    const char* const kNames[] = {"Unknown", "Normal", "Mirrored", "Rotated 180", "Rotated 180, mirrored",
                                  "Rotated 90 left, mirrored", "Rotated 90 right", "Rotated 90 right, mirrored",
                                  "Rotated 90 left", "Unknown"};
    // Values 0 to 9 cover both unnamed ends, 0 and 9, which are "Unknown", and the eight named
    // orientations between them.
    for (int value = 0; value <= 9; ++value)
        EXPECT_EQ(TExif::orientationName(value), kNames[value]) << value;
    // A default TExif has orientation 1, named "Normal", before anything is read.
    EXPECT_EQ(TExif().OrientationName, "Normal");
    EXPECT_EQ(TExif().Orientation, 1);
}

TEST(Exif, DisplayTextStopsAtZeroAndDecodes)
{
    // Text ends at the first zero byte. Valid UTF-8 is decoded as UTF-8 and anything else as
    // Latin-1. Trailing spaces are dropped and leading ones kept.
    EXPECT_EQ(TExif::textForDisplay(QByteArray("Canon\0junk", 10)), "Canon");
    EXPECT_EQ(TExif::textForDisplay("M\xC3\xBCller"), QString::fromUtf8("Müller"));
    EXPECT_EQ(TExif::textForDisplay("M\xFCller"), QString::fromLatin1("M\xFCller"));
    EXPECT_EQ(TExif::textForDisplay("  padded     "), "  padded");
    EXPECT_EQ(TExif::textForDisplay({}), "");
}

// The first 8 bytes name the character code; the text after them is decoded by that code. UNICODE
// follows the `big` flag unless a byte-order mark comes first, as in the fourth case, read as
// little-endian although big is true. Data that does not start with a known code, or is shorter
// than 8 bytes, is shown as it stands.
TEST(Exif, UserCommentDropsItsCodePrefix)
{
    const struct {
        const char* name;
        QByteArray stored;
        bool big;
        QString expected;
    } kCases[] = {
        {"ASCII", QByteArray("ASCII\0\0\0dpreview.com    ", 24), false, "dpreview.com"},
        {"UNICODE little-endian", QByteArray("UNICODE\0\xE6\0\xF8\0\xE5\0", 14), false, QString::fromUtf8("æøå")},
        {"UNICODE big-endian", QByteArray("UNICODE\0\0H\0i\0\0\0x", 16), true, "Hi"},
        {"UNICODE with a byte-order mark", QByteArray("UNICODE\0\xFF\xFEO\0k\0", 14), true, "Ok"},
        {"undefined code, all zero", QByteArray(264, '\0'), false, ""},
        {"undefined code with text", QByteArray(8, '\0') + "note", false, "note"},
        {"JIS", QByteArray("JIS\0\0\0\0\0abc", 11), false, "abc"},
        {"no code at all", QByteArray("Plain words\0", 12), false, "Plain words"},
        {"shorter than a code", QByteArray("ASC"), false, "ASC"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(TExif::userCommentForDisplay(c.stored, c.big), c.expected) << c.name;
}

TEST(Exif, MemoLinesInOrderOnlyWhenFound)
{
    // The lines follow a fixed order with German labels, and fields that are empty in the fixture
    // are left out.
    const TExif exif = readData(jpeg(canonTiff(false), false));
    EXPECT_EQ(exif.memoLines(),
              QStringList({"Beschreibung: Garden party", "Kamera: Canon", "Modell: Canon EOS 450D",
                           "Ausrichtung: Unknown", "Copyright: K. Tester", "Datum: 2024:05:06 07:08:09",
                           "Aufnahmedatum: 2024:05:01 10:11:12", "Digitalisiert: 2024:05:01 10:11:13",
                           "Kommentar: Hello there"}));
    // A TExif that found nothing gives no lines at all.
    EXPECT_TRUE(TExif().memoLines().isEmpty());
    EXPECT_EQ(TExif::memoIntroLines(),
              QStringList({"EXIF sind Daten welche Ihre Digitalkamera in den Bildern speichert.",
                           "Je nach Kamera kann dies z.B. Kameratyp, Aufnahmedatum, Blende etc. sein.", "",
                           "Die EXIF des angeklicken Bildes werden in diesem Fenster angezeigt."}));
}

namespace {

// Camera JPEGs from the sample files; nullptr means "not checked here".
struct RealFile {
    const char* path;
    const char* make;
    const char* model;
    int orientation;
    const char* dateTime;
    const char* dateTimeOriginal;
    const char* copyright;
    const char* userComment;
    const char* description;
};

// An empty string, unlike nullptr, requires that the field display as empty text.
const RealFile kRealFiles[] = {
    {"digicam_corpus/Canon/PowerShot S40/IMG_0102.JPG", "Canon", "Canon PowerShot S40", 1, "2021:04:08 14:51:29",
     "2021:04:08 14:51:29", nullptr, "", nullptr},
    {"digicam_corpus/Canon/PowerShot S70/IMG_4202.JPG", "Canon", "Canon PowerShot S70", 8, "2022:02:02 08:57:53",
     nullptr, nullptr, nullptr, nullptr},
    {"digicam_corpus/Canon/Powershot SX150IS/IMG_1036.JPG", "Canon", "Canon PowerShot SX150 IS", 6,
     "2021:11:16 09:16:27", nullptr, nullptr, nullptr, nullptr},
    {"digicam_corpus/Canon/EOS5D-MIII/_K6A7946.JPG", "Canon", "Canon EOS 5D Mark III", 6, nullptr,
     "2023:09:01 17:21:05", "Tyler Thorsted", nullptr, nullptr},
    {"digicam_corpus/HP/C200/DSC00001.JPG", nullptr, nullptr, 1, "", "2020:09:02 11:33:39", nullptr, nullptr,
     "DSC00001"},
    {"digicam_corpus/Olympus/D-450/Untitled/DCIM/100OLYMP/P3110001.JPG", nullptr, "C920Z,D450Z", 1,
     "2021:03:11 19:33:26", nullptr, nullptr, nullptr, "OLYMPUS DIGITAL CAMERA"},
    {"digicam_corpus/Panasonic/DS CAMERA/DCIM/100_PANA/P1000236.JPG", "Panasonic", "PV-SD4090", 1,
     "2023:10:21 10:17:18", nullptr, nullptr, nullptr, nullptr},
    {"digicam_corpus/Kodak/DC280/KODAK_PC/DCIM/100DC280/DCP_4385.JPG", "EASTMAN KODAK COMPANY", nullptr, 1, nullptr,
     "2021:03:11 19:04:58", nullptr, nullptr, nullptr},
    {"digicam_corpus/Apple/iPhone 13 Pro/IMG_8566.JPG", "Apple", "iPhone 13 Pro", 6, "2021:09:27 07:13:34", nullptr,
     nullptr, nullptr, nullptr},
    {"exif-samples/jpg/Pentax_K10D.jpg", "PENTAX Corporation", "PENTAX K10D", 1, "2008:07:31 15:56:49",
     "2008:05:04 16:47:24", "Laitche (This file is in the public domain.)", nullptr, nullptr},
    {"exif-samples/jpg/Samsung_Digimax_i50_MP3.jpg", "Samsung Techwin", "<Digimax i50 MP3, Samsung #1 MP3>", 1,
     nullptr, nullptr, "COPYRIGHT, 2005", nullptr, "<Digimax i50 MP3, Samsung #1 MP3>"},
    {"metadata-extractor-images/jpg/Sony Cybershot (3).jpg", "SONY", "CYBERSHOT", 6, "2001:11:27 18:33:44", nullptr,
     nullptr, nullptr, nullptr},
    {"metadata-extractor-images/jpg/Samsung GT-I9000 (Galaxy S).jpg", "SAMSUNG", "GT-I9000", 6,
     "2011:04:02 18:30:10", nullptr, nullptr, nullptr, nullptr},
    {"metadata-extractor-images/jpg/Nikon E775.jpg", "NIKON", "E775", 1, nullptr, nullptr, nullptr,
     "This is UserComment. Tag $9286 Code: ASCII", nullptr},
    {"metadata-extractor-images/jpg/User Comment Encoding.jpg", "Sony", "E5823", 1, nullptr, nullptr, nullptr,
     "\xC3\xA6\xC3\xB8\xC3\xA5", nullptr},
    {"metadata-extractor-images/jpg/FujiFilm SP-2500.jpg", "FUJI PHOTO FILM CO., LTD.", "SP-2500", 6, nullptr,
     "    :  :     :  :", nullptr, nullptr, nullptr},
    {"metadata-extractor-images/jpg/HTC Desire.jpg", "HTC", "HTC Desire", 1, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"metadata-extractor-images/jpg/Canon EOS REBEL T3i.jpg", "Canon", "Canon EOS REBEL T3i", 1,
     "2014:03:05 05:28:09", nullptr, nullptr, nullptr, nullptr},
    {"metadata-extractor-images/jpg/Nikon D40.jpg", "NIKON CORPORATION", "NIKON D40", 6, nullptr, nullptr, nullptr,
     "dpreview.com", nullptr},
    {"metadata-extractor-images/jpg/Issue 609.jpg", nullptr, "C750UZ", 1, nullptr, "0000:00:00 00:00:00", nullptr,
     nullptr, nullptr},
    {"metadata-extractor-images/jpg/Multiple ICC segments.jpg", "", "", 1, "2014:12:18 17:45:02", "", nullptr, nullptr,
     nullptr},
    {"metadata-extractor-images/nef/Issue 247-1.nef", "NIKON CORPORATION", "NIKON D70s", 1, nullptr, nullptr,
     nullptr, nullptr, nullptr},
};

} // namespace

TEST(Exif, CameraFilesGiveTheirKnownValues)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    for (const RealFile& f : kRealFiles) {
        const QString path = testsupport::sampleOrFailure(f.path);
        // An empty path means the sample file is not available, and that file is skipped.
        if (path.isEmpty())
            continue;
        SCOPED_TRACE(f.path);
        TExif exif;
        exif.ReadFromFile(path);
        EXPECT_TRUE(exif.Found);
        // Only fields with a non-null expectation are checked, and orientation is checked for
        // every file.
        auto check = [&](const char* expected, ExifField field) {
            if (expected) {
                EXPECT_EQ(exif.displayText(field), QString::fromUtf8(expected));
            }
        };
        check(f.make, ExifField::Make);
        check(f.model, ExifField::Model);
        check(f.dateTime, ExifField::DateTime);
        check(f.dateTimeOriginal, ExifField::DateTimeOriginal);
        check(f.copyright, ExifField::Copyright);
        check(f.userComment, ExifField::UserComment);
        check(f.description, ExifField::Description);
        EXPECT_EQ(exif.Orientation, f.orientation);
        // The name must follow from the number, which ties OrientationName to orientationName().
        EXPECT_EQ(exif.OrientationName, TExif::orientationName(f.orientation));
    }
}

TEST(Exif, CameraFilesAgreeWithExiftool)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    KORVANI_REQUIRE_JUDGE("exiftool");
    for (const RealFile& f : kRealFiles) {
        const QString path = testsupport::sampleOrFailure(f.path);
        if (path.isEmpty())
            continue;
        TExif exif;
        exif.ReadFromFile(path);
        expectAgreesWithExiftool(exif, path);
    }
}

// Exposure time, f-number, ISO, focal length and lens as exiftool reads them, and the memo's
// lines for them.
TEST(Exif, ExposureAgreesWithExiftool)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    KORVANI_REQUIRE_JUDGE("exiftool");
    for (const char* relative : {"digicam_corpus/Canon/PowerShot S40/IMG_0102.JPG",
                                 "digicam_corpus/Apple/iPhone 13 Pro/IMG_8566.JPG",
                                 "metadata-extractor-images/jpg/Canon EOS REBEL T3i.jpg"}) {
        SCOPED_TRACE(relative);
        const QString path = testsupport::sampleOrFailure(relative);
        ASSERT_FALSE(path.isEmpty());
        QByteArray out;
        // The EXIF directory's own tags, not what exiftool also finds in makers' notes.
        testsupport::runProgram("exiftool", {"-s3", "-n", "-f", "-EXIF:ExposureTime", "-EXIF:FNumber", "-EXIF:ISO",
                                             "-EXIF:FocalLength", "-EXIF:LensModel", path}, &out);
        const QStringList judged = QString::fromUtf8(out).split('\n');
        ASSERT_GE(judged.size(), 5);
        TExif exif;
        exif.ReadFromFile(path);
        // Rationals are numerator over denominator, so {1, 100} gives 0.01; a zero denominator
        // gives 0.0 instead of a division by zero.
        const auto ratio = [](std::pair<quint32, quint32> r) { return r.second ? double(r.first) / r.second : 0.0; };
        EXPECT_NEAR(ratio(exif.ExposureTime), judged[0].toDouble(), 1e-6);
        EXPECT_NEAR(ratio(exif.FNumber), judged[1].toDouble(), 1e-6);
        // exiftool's "-" for a missing tag means TExif must give an empty text.
        EXPECT_EQ(exif.isoText(), judged[2] == "-" ? QString() : judged[2]);
        EXPECT_NEAR(ratio(exif.FocalLength), judged[3].toDouble(), 1e-6);
        EXPECT_EQ(TExif::textForDisplay(exif.LensModel), judged[4] == "-" ? QString() : judged[4]);
    }
    TExif exif;
    // The first sample file is read again, now to check how the memo formats exposure, aperture
    // and focal length.
    exif.ReadFromFile(testsupport::sampleOrFailure("digicam_corpus/Canon/PowerShot S40/IMG_0102.JPG"));
    const QStringList lines = exif.memoLines();
    // The exposure time is shown as a fraction, the f-number with one decimal and the focal length
    // in millimetres.
    for (const char* line : {"Belichtungszeit: 1/100 s", "Blende: f/2.8", "Brennweite: 7.1 mm"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(lines.join('\n').contains("ISO:")) << "the camera keeps it in its own notes only";
}

TEST(Exif, FilesWithoutExifAreNotFound)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    // The list mixes JPEG files without an EXIF segment with PNG, BMP and TIFF files; none of them
    // may count as found.
    for (const char* name : {"digicam_corpus/Sony/FD5/MY_PHOTO/MVC-001S.JPG", "digicam_corpus/Sony/FD71/Untitled/MVC-001F.JPG",
                             "imageio-test_images/chelsea.png", "imageio-test_images/chelsea.bmp",
                             "digicam_corpus/Sony/FD92/DSC03925.TIF"}) {
        const QString path = testsupport::sampleOrFailure(name);
        if (path.isEmpty())
            continue;
        TExif exif;
        exif.ReadFromFile(path);
        EXPECT_FALSE(exif.Found) << name;
        EXPECT_TRUE(exif.memoLines().isEmpty()) << name;
        EXPECT_TRUE(exif.Make.isEmpty()) << name;
        // Nothing read leaves the default orientation of 1 in place.
        EXPECT_EQ(exif.Orientation, 1) << name;
    }
}
