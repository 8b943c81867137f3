// Files that are missing, empty, cut off or not pictures, and saves that cannot succeed.
#include "CodecTestHelpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codectest;
using namespace imaging;

// Every error must start with "Cannot read picture '<path>': ", contain the case's reason and end
// with a period.
TEST(CodecBadInput, EveryBadFileThrowsOneSentenceNamingIt)
{
    QTemporaryDir dir;
    const Picture photo = photoLike(64, 48);
    const QByteArray jpeg = encodeJpeg(photo, 90);
    // The progressive sample may be unavailable. In that case the bytes stay empty and the case is
    // skipped.
    const QByteArray progressive = [] {
        const QString path = testsupport::sampleOrFailure("metadata-extractor-images/jpg/Issue 609.jpg");
        return path.isEmpty() ? QByteArray() : readFile(path);
    }();
    const QByteArray png = encodePng(photo);
    const QByteArray gif = encodeGif(photo);
    const QByteArray bmp = encodeBmp(photo, 24);
    const QByteArray tif = encodeTiffLzw(photo);
    const QByteArray heic = imaging::encodeHeic(photo, 80);
    const QByteArray avif = imaging::encodeAvif(photo, 80);
    const QByteArray webp = imaging::encodeWebp(photo, 80);
    // A folder named like a picture file covers a path that exists but is not a file.
    QDir(dir.path()).mkdir("folder.jpg");

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
        // The missing and folder cases set this to false, so nothing is written at their paths.
        bool write = true;
    };
    const Case cases[] = {
        {"missing.jpg", {}, "does not exist", false},
        {"folder.jpg", {}, "folder", false},
        {"empty.jpg", QByteArray(), "empty"},
        {"text.jpg", "This is a letter, not a picture.\n", "not a JPEG"},
        {"half.jpg", jpeg.left(jpeg.size() / 2), "truncated"},
        {"head.jpg", jpeg.left(300), "truncated"},
        {"damaged.jpg", jpeg.left(2) + QByteArray(200, '\x55'), "damaged"},
        {"half.png", png.left(png.size() / 2), "damaged or truncated"},
        {"half.gif", gif.left(gif.size() / 2), "truncated"},
        {"header.gif", gif.left(8), "truncated"},
        {"half.bmp", bmp.left(bmp.size() / 2), "truncated"},
        {"bm.jpg", "BM", "truncated"},
        {"half.tif", tif.left(tif.size() / 2), "damaged or truncated"},
        {"progressive.jpg", progressive.left(progressive.size() * 2 / 3), "truncated"},
        {"half.heic", heic.left(heic.size() / 2), "damaged"},
        {"ftyp.heic", heic.left(40), "damaged"},
        {"half.avif", avif.left(avif.size() / 2), "damaged"},
        {"half.webp", webp.left(webp.size() / 2), "damaged or truncated"},
        {"riff.webp", webp.left(14), "damaged or truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (QByteArray(c.name) == "progressive.jpg" && progressive.isEmpty())
            continue;
        const QString path = dir.filePath(c.name);
        if (c.write) {
            ASSERT_FALSE(writeFile(path, c.bytes).isEmpty());
        }
        try {
            loadPicture(path);
            ADD_FAILURE() << "no error";
        } catch (const ImagingError& e) {
            const std::string text = e.what();
            // Calling rfind from position 0 only matches at the start, so a result of 0 means the
            // text begins with the prefix.
            EXPECT_EQ(text.rfind("Cannot read picture '" + path.toStdString() + "': ", 0), 0u) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
            EXPECT_EQ(text.back(), '.');
        }
    }
}

TEST(CodecBadInput, FailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("keep.jpg");
    const QByteArray original = "the user's old picture";
    ASSERT_FALSE(writeFile(target, original).isEmpty());

    const Picture photo = photoLike(8, 8);
    // Each of these saves must throw before the target is touched.
    EXPECT_THROW(savePicture(photo, target, 99, 24, 4), ImagingError);        // unknown code
    EXPECT_THROW(savePicture(Picture(), target, SaveJpeg, 24, 4), ImagingError); // no picture
    EXPECT_THROW(savePicture(photo, target, SaveBmp, 16, 0), ImagingError);   // depth we do not write
    EXPECT_THROW(savePng(Picture(), target), ImagingError);
    // The original bytes survive, and no temporary file is left next to them.
    EXPECT_EQ(readFile(target), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.jpg"});

    EXPECT_THROW(savePicture(photo, dir.filePath("no/such/folder/a.jpg"), SaveJpeg, 24, 4), ImagingError);
    QDir(dir.path()).mkdir("taken.bmp");
    // A folder standing where the file should go must make the save throw.
    EXPECT_THROW(savePicture(photo, dir.filePath("taken.bmp"), SaveBmp, 24, 0), ImagingError);
}

TEST(CodecBadInput, SaveReplacesAnExistingFileWhole)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("a.bmp");
    // The old 100000-byte file is much longer than the 5 x 3 BMP. An exact match after the save
    // shows that no old tail remains.
    ASSERT_FALSE(writeFile(target, QByteArray(100000, 'x')).isEmpty());
    const Picture photo = photoLike(5, 3);
    savePicture(photo, target, SaveBmp, 24, 0);
    EXPECT_EQ(readFile(target), encodeBmp(photo, 24));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.bmp"});
}

TEST(CodecBadInput, HeadersDeclaringHugePicturesAreRefusedBeforeAllocating)
{
    // A BMP header of 100000 x 100000 pixels with no pixel data behind it.
    QByteArray bmp = encodeBmp(photoLike(2, 2), 24);
    auto* p = reinterpret_cast<uchar*>(bmp.data());
    // In a BMP header, offsets 18 and 22 hold the width and height as little-endian 32-bit fields.
    p[18] = 0xA0; p[19] = 0x86; p[20] = 0x01; p[21] = 0; // 100000
    p[22] = 0xA0; p[23] = 0x86; p[24] = 0x01; p[25] = 0;
    try {
        // Only the header is present, so the "too large" error has to come from the declared size,
        // before any pixel data is read.
        loadPictureFromData(bmp, 24, 1, 50'000'000);
        ADD_FAILURE() << "no error";
    } catch (const ImagingError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
    // The 100 x 100 JPEG has 10000 pixels, one more than 9999, and is expected to be refused.
    EXPECT_THROW(loadPictureFromData(encodeJpeg(photoLike(100, 100), 90), 24, 1, 9999), ImagingError);
}
