// Decoding, working and encoding a JPEG in strips on two threads (transcodeJpegFile) must give
// the bytes of the whole-picture way: load, change the picture, encodeJpeg.
#include "CodecTestHelpers.h"
#include "TestSupport.h"
#include "imaging/Filters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codectest;
using namespace imaging;

namespace {

// Changes each byte by itself and by its place in the row, so rows handed over twice or out of
// place would show.
void invertEveryOtherByte(uchar* firstRow, int width, int rows, qsizetype bytesPerLine)
{
    for (int y = 0; y < rows; ++y) {
        uchar* row = firstRow + y * bytesPerLine;
        for (int i = 0; i < 3 * width; i += 2)
            row[i] = uchar(255 - row[i]);
    }
}

QByteArray wholePictureWay(const Picture& loaded, const RowStripOperation& operation, int quality)
{
    Picture picture = loaded;
    if (operation)
        operation(picture.scanLine(0), picture.width(), picture.height(), picture.bytesPerLine());
    return encodeJpeg(picture, quality);
}

QByteArray wholePictureWay(const Picture& loaded, const std::function<void(Picture&)>& operation, int quality)
{
    Picture picture = loaded;
    operation(picture);
    return encodeJpeg(picture, quality);
}

TEST(JpegStrips, GivesTheBytesOfTheWholePictureWay)
{
    QTemporaryDir dir;
    struct Case {
        int width, height, sourceQuality, quality;
        bool operate;
    };
    // Heights below, at and above whole strips; 4:2:0 sources and both kinds of output sampling.
    const Case cases[] = {{1, 1, 90, 94, true},     {97, 63, 75, 94, true},   {301, 64, 94, 80, false},
                          {640, 129, 94, 94, true}, {1200, 900, 60, 100, true}};
    for (const Case& c : cases) {
        const QString path = writeFile(dir.filePath("in.jpg"), encodeJpeg(photoLike(c.width, c.height), c.sourceQuality));
        const RowStripOperation operation = c.operate ? RowStripOperation(invertEveryOtherByte) : RowStripOperation();
        std::string damage;
        const std::optional<QByteArray> bytes = transcodeJpegFile(path, rowByRow(operation), c.quality, &damage);
        ASSERT_TRUE(bytes.has_value()) << c.width;
        EXPECT_TRUE(*bytes == wholePictureWay(loadPicture(path), operation, c.quality)) << c.width << " x " << c.height;
        EXPECT_TRUE(damage.empty());
    }
}

TEST(JpegStrips, DamagedAndTruncatedFilesAsLoadingReportsThem)
{
    QTemporaryDir dir;
    const QByteArray jpeg = encodeJpeg(photoLike(800, 600), 90);

    // The data ends at a marker half way: the rest is filled, and the damage is noted.
    const QString damaged = writeFile(dir.filePath("damaged.jpg"), jpeg.left(jpeg.size() / 2) + QByteArray("\xff\xd9", 2));
    std::string damage;
    const std::optional<QByteArray> bytes = transcodeJpegFile(damaged, rowByRow(invertEveryOtherByte), 94, &damage);
    const LoadedPicture loaded = loadPictureNotingDamage(damaged);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_FALSE(damage.empty());
    EXPECT_EQ(damage, loaded.damage);
    EXPECT_TRUE(*bytes == wholePictureWay(loaded.picture, invertEveryOtherByte, 94));

    // A file cut short fails with loading's message.
    const QString truncated = writeFile(dir.filePath("cut.jpg"), jpeg.left(jpeg.size() / 2));
    std::string loadMessage, stripMessage;
    try {
        loadPictureNotingDamage(truncated);
    } catch (const ImagingError& e) {
        loadMessage = e.what();
    }
    try {
        transcodeJpegFile(truncated, rowByRow(invertEveryOtherByte), 94, &damage);
    } catch (const ImagingError& e) {
        stripMessage = e.what();
    }
    EXPECT_NE(loadMessage.find("truncated"), std::string::npos) << loadMessage;
    EXPECT_EQ(stripMessage, loadMessage);
}

TEST(JpegStrips, OperationErrorsReachTheCaller)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("in.jpg"), encodeJpeg(photoLike(300, 400), 90));
    int calls = 0;
    const RowStripOperation failing = [&](uchar*, int, int, qsizetype) {
        if (++calls == 2)
            throw ImagingError("the operation failed");
    };
    EXPECT_THROW(transcodeJpegFile(path, rowByRow(failing), 94, nullptr), ImagingError);
    // Rows never passed on, by either stage, would leave the file short.
    const RowStage halfway = [](const DecodedRows& rows) { return rows.available / 2; };
    EXPECT_THROW(transcodeJpegFile(path, RowStreamOperation{halfway, {}}, 94, nullptr), ImagingError);
    EXPECT_THROW(transcodeJpegFile(path, RowStreamOperation{{}, halfway}, 94, nullptr), ImagingError);
    const RowStage failingLater = [](const DecodedRows& rows) -> int { throw ImagingError("the second stage failed"); };
    EXPECT_THROW(transcodeJpegFile(path, RowStreamOperation{{}, failingLater}, 94, nullptr), ImagingError);
}

// The blur and the sharpening need rows further down before a row is done; streamed, they must
// still give the whole picture's bytes, however the picture's height falls on the strips and on
// the blocks of rows, also where the blur reaches further than the picture.
TEST(JpegStrips, BlurAndSharpeningGiveTheBytesOfTheWholePictureWay)
{
    QTemporaryDir dir;
    struct Operation {
        const char* name;
        std::function<RowStreamOperation()> stream;
        std::function<void(Picture&)> whole;
    };
    const Operation operations[] = {
        {"blur 1", [] { return blurStream(1); }, [](Picture& p) { gaussianBlur(p, 1); }},
        {"blur 5", [] { return blurStream(5); }, [](Picture& p) { gaussianBlur(p, 5); }},
        {"blur 40", [] { return blurStream(40); }, [](Picture& p) { gaussianBlur(p, 40); }},
        {"blur 200", [] { return blurStream(200); }, [](Picture& p) { gaussianBlur(p, 200); }},
        {"sharpen 500", [] { return sharpenStream(500); }, [](Picture& p) { sharpenPicture(p, 500); }},
        {"soften -300", [] { return sharpenStream(-300); }, [](Picture& p) { sharpenPicture(p, -300); }},
    };
    const QSize sizes[] = {{1, 1}, {5, 3}, {97, 63}, {301, 200}, {640, 129}, {130, 1000}, {1500, 700}};
    for (const QSize& size : sizes) {
        const QString path =
            writeFile(dir.filePath("in.jpg"), encodeJpeg(photoLike(size.width(), size.height(), 3), 90));
        const Picture loaded = loadPicture(path);
        for (const Operation& o : operations) {
            const std::optional<QByteArray> bytes = transcodeJpegFile(path, o.stream(), 94, nullptr);
            ASSERT_TRUE(bytes.has_value());
            EXPECT_TRUE(*bytes == wholePictureWay(loaded, o.whole, 94))
                << o.name << " on " << size.width() << " x " << size.height();
        }
    }
}

TEST(JpegStrips, OtherFilesAreLeftToTheUsualWay)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("in.png");
    savePng(photoLike(20, 10), png);
    EXPECT_FALSE(transcodeJpegFile(png, {}, 94, nullptr).has_value());
    EXPECT_THROW(transcodeJpegFile(dir.filePath("missing.jpg"), {}, 94, nullptr), ImagingError);
    if (testsupport::haveProgram("convert")) {
        const QString cmyk = dir.filePath("cmyk.jpg");
        ASSERT_EQ(testsupport::runProgram("convert", {"-size", "50x40", "xc:orange", "-colorspace", "CMYK", cmyk}), 0);
        EXPECT_FALSE(transcodeJpegFile(cmyk, {}, 94, nullptr).has_value());
    }
}

} // namespace
