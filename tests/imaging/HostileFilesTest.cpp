// Files that would make a reader hang or take gigabytes: pipes and devices named like pictures,
// huge files, tiny files declaring huge or impossible sizes.
#include "CodecTestHelpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace codectest;
using namespace imaging;

namespace {

std::string failureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const ImagingError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(HostileFiles, OnlyRegularFilesAreReadAndNeverMoreThanAPictureCanTake)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = dir.filePath("zero.jpg");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    for (const QString& path : {pipe, zero}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_NE(failureOf([&] { readPictureInfo(path); }).find("not a regular file"), std::string::npos);
        EXPECT_NE(failureOf([&] { loadPicture(path); }).find("not a regular file"), std::string::npos);
        EXPECT_NE(failureOf([&] { loadPictureResized(path, 10, 10); }).find("not a regular file"), std::string::npos);
    }

    // A picture followed by gigabytes (sparse, so the disk is not filled): the header is read,
    // the whole file is refused before any of it is read.
    const QString huge = dir.filePath("huge.jpg");
    writeFile(huge, encodeJpeg(photoLike(64, 48), 90));
    ASSERT_TRUE(QFile::resize(huge, 3'000'000'000LL));
    const PictureInfo info = readPictureInfo(huge);
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 48);
    EXPECT_NE(failureOf([&] { loadPicture(huge); }).find("larger than any picture"), std::string::npos);
}

TEST(HostileFiles, AGifCanvasIsWhatItsFramesCoverNotTheDeclaredScreen)
{
    // 35 bytes: a 20000 x 20000 screen holding one white 1 x 1 frame.
    const QByteArray gif("GIF89a\x20\x4E\x20\x4E\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00"
                         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                         35);
    const Picture picture = loadPictureFromData(gif);
    EXPECT_EQ(picture.width(), 1);
    EXPECT_EQ(picture.height(), 1);
    // A second frame further right and down widens the canvas.
    QByteArray two = gif;
    two.insert(two.size() - 1, QByteArray(",\x03\x00\x02\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 15));
    const Picture wider = loadPictureFromData(two);
    EXPECT_EQ(wider.width(), 4);
    EXPECT_EQ(wider.height(), 3);
}

TEST(HostileFiles, InfoRefusesSizesNoPictureCanHave)
{
    QTemporaryDir dir;
    QByteArray bmp = encodeBmp(photoLike(2, 2), 24);
    QByteArray minHeight = bmp;
    minHeight.replace(22, 4, QByteArray("\x00\x00\x00\x80", 4)); // INT_MIN
    QByteArray noWidth = bmp;
    noWidth.replace(18, 4, QByteArray(4, '\0'));
    QByteArray png = encodePng(photoLike(2, 2));
    png.replace(16, 4, QByteArray(4, '\0'));
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    for (const Case& c : {Case{"min.bmp", minHeight, "too large"}, Case{"zero.bmp", noWidth, "no pixels"},
                          Case{"zero.png", png, "no pixels"}}) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir.filePath(c.name), c.bytes);
        EXPECT_NE(failureOf([&] { readPictureInfo(path); }).find(c.reason), std::string::npos)
            << failureOf([&] { readPictureInfo(path); });
    }
}
