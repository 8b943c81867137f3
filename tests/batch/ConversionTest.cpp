// "Bildformat konvertieren" without its window: the naming of ticked and unticked pictures, the
// sizes, the pictures written into ConvertFolder and read back as the new series.

#include "TestSupport.h"

#include "batch/Conversion.h"
#include "batch/PictureBatch.h"
#include "editor/EditorSession.h"
#include "editor/SeriesRun.h"
#include "imaging/Codecs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a 24-bit picture with bytes in blue, green, red order. Blue steps by 40 every 8 columns,
// green by 30 every 8 rows, and red stays at 120. The uchar cast wraps large values, so column 56
// gives 7 × 40 = 280, stored as 24.
imaging::Picture stripes(int w, int h)
{
    imaging::Picture p(w, h, 24, qRgb(0, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uchar* bgr = p.scanLine(y) + 3 * x;
            bgr[0] = uchar(x / 8 * 40);
            bgr[1] = uchar(y / 8 * 30);
            bgr[2] = 120;
        }
    return p;
}

// Gives an empty array when the file cannot be opened, so comparing it with a missing file fails
// rather than throwing.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSize sizeOf(const QString& path)
{
    // Reads only the picture's header information to get its size; the pixels are not decoded.
    const imaging::PictureInfo info = imaging::readPictureInfo(path);
    return {info.width, info.height};
}

TEST(Conversion, SizesAndNames)
{
    struct Size {
        QSize picture;
        int width;
        QSize expected;
    };
    // The batch resize gives width W and round(W / (w / h)); the conversion's longer side N.
    for (const Size& s : {Size{{4000, 3000}, 800, {800, 600}}, Size{{3000, 4000}, 800, {800, 1067}}})
        EXPECT_EQ(QSize(s.width, editor::seriesResizeHeight(s.picture, s.width)), s.expected);
    // longerSideScaled sets the longer side to N and rounds the other. For 3000×2000 and N 1000,
    // 2000 × 1000 / 3000 = 666.7 becomes 667. Small pictures are enlarged (500×500 becomes
    // 1000×1000), and 5000×2 becomes 1000×1: the short side, 0.4, is kept at no less than 1.
    for (const Size& s : {Size{{3000, 2000}, 1000, {1000, 667}}, Size{{2000, 3000}, 1000, {667, 1000}},
                          Size{{500, 500}, 1000, {1000, 1000}}, Size{{5000, 2}, 1000, {1000, 1}}})
        EXPECT_EQ(batch::longerSideScaled(s.picture, s.width), s.expected);

    struct Name {
        const char* display;
        bool ticked;
        const char* extension;
        const char* expected;
    };
    // A ticked picture keeps everything before its last dot and takes the new extension, so
    // a.b.png becomes a.b.gif. An unticked picture becomes base_ext_ff.jpg, with its extension in
    // lower case (scan.TIF gives scan_tif_ff.jpg). An unticked JPEG keeps its own name.
    for (const Name& n : {Name{"urlaub.jpg", true, ".tiff", "urlaub.tiff"}, Name{"foto.bmp", false, ".tiff", "foto_bmp_ff.jpg"},
                          Name{"foto.bmp", true, ".jpg", "foto.jpg"}, Name{"a.b.png", true, ".gif", "a.b.gif"},
                          Name{"bild.jpg", false, ".bmp", "bild.jpg"}, Name{"scan.TIF", false, ".bmp", "scan_tif_ff.jpg"}})
        EXPECT_EQ(batch::convertedFileName(n.display, n.ticked, n.extension), QString(n.expected)) << n.display;
    EXPECT_EQ(batch::targetFormatWord(".tiff"), QString("TIFF"));

    QStringList taken;
    // The first call records a.tiff in taken. The second call meets A.tiff, which matches without
    // regard to case, and so receives the suffix ~2.
    EXPECT_EQ(batch::uniqueFileName("a.tiff", taken), QString("a.tiff"));
    EXPECT_EQ(batch::uniqueFileName("A.tiff", taken), QString("A~2.tiff"));
    // Each expected value is the largest power of two not above the shrink factor. 4000/800 = 5
    // gives 4, 4000/400 = 10 gives 8, and 3000/800 = 3.75 gives 2.
    EXPECT_EQ(batch::decodeDenominator({4000, 3000}, {800, 600}), 4);
    EXPECT_EQ(batch::decodeDenominator({4000, 3000}, {400, 300}), 8);
    EXPECT_EQ(batch::decodeDenominator({3000, 4000}, {800, 1067}), 2);
}

class ConversionSeries : public ::testing::Test {
protected:
    // Writes a 300×200 JPEG and a 90×120 BMP into a source folder. It then opens them as a series
    // in a session whose user folder path ends in a slash.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QDir().mkpath(dir_.filePath("source"));
        imaging::savePicture(stripes(300, 200), dir_.filePath("source/urlaub.jpg"), imaging::SaveJpeg, 24, 4);
        imaging::savePicture(stripes(90, 120), dir_.filePath("source/foto.bmp"), imaging::SaveBmp, 24, 4);
        session_ = std::make_unique<editor::EditorSession>(dir_.filePath("user") + '/');
        ASSERT_TRUE(session_->readSeries(dir_.filePath("source")).opened);
        ASSERT_EQ(session_->entries().size(), 2u); // foto.bmp, urlaub.jpg
    }
    // Builds one conversion row per session entry, in the session's order. The tick is chosen by
    // display name, so the caller can tick foto.bmp and urlaub.jpg separately.
    std::vector<batch::ConversionRow> rows(bool tickFoto, bool tickUrlaub) const
    {
        std::vector<batch::ConversionRow> r;
        for (const editor::FileListEntry& e : session_->entries())
            r.push_back({e.workingFile, e.displayName, e.sourcePath,
                         e.displayName == "foto.bmp" ? tickFoto : tickUrlaub});
        return r;
    }
    // Callers append file names to this path directly, so it ends with a separator.
    QString convertFolder() const { return session_->convertFolder(); }

    QTemporaryDir dir_;
    std::unique_ptr<editor::EditorSession> session_;
};

TEST_F(ConversionSeries, TickedPicturesTakeTheFormatUntickedOnesKeepTheirWorkingFile)
{
    {
        // The conversion must clear this earlier file out of the convert folder.
        QFile stale(convertFolder() + "old.jpg"); // a file of an earlier conversion
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("old");
    }
    // The working file is read before converting, so it can be compared byte for byte with the
    // untouched copy.
    const QByteArray fotoWorking = bytesOf(session_->entries()[0].workingFile);
    // A size of 0 converts without scaling; urlaub keeps 300×200 below.
    const batch::ConversionResult result = batch::convertPictures(rows(false, true), {".tiff", 0}, convertFolder());
    ASSERT_TRUE(result.done()) << result.failure.toStdString();
    EXPECT_EQ(result.written, (QStringList{"foto_bmp_ff.jpg", "urlaub.tiff"}));
    // Hidden files are listed too, so nothing else may be left behind in the folder, such as a
    // staging file.
    QStringList inFolder = QDir(convertFolder()).entryList(QDir::Files | QDir::Hidden);
    inFolder.sort();
    EXPECT_EQ(inFolder, (QStringList{"foto_bmp_ff.jpg", "urlaub.tiff"}));
    EXPECT_EQ(imaging::readPictureInfo(convertFolder() + "urlaub.tiff").format, imaging::FileFormat::Tiff);
    EXPECT_EQ(sizeOf(convertFolder() + "urlaub.tiff"), QSize(300, 200));
    EXPECT_EQ(bytesOf(convertFolder() + "foto_bmp_ff.jpg"), fotoWorking);
    // This outside check by identify runs only when the program is installed.
    if (testsupport::haveProgram("identify")) {
        QByteArray out;
        ASSERT_EQ(testsupport::runProgram("identify", {"-format", "%m %wx%h", convertFolder() + "urlaub.tiff"}, &out), 0);
        EXPECT_EQ(out.trimmed(), QByteArray("TIFF 300x200"));
    }

    // Read back as the series, saving writes each picture in its new format.
    ASSERT_TRUE(session_->readSeries(convertFolder(), {}, {}, false).opened);
    QStringList names;
    for (const editor::FileListEntry& e : session_->entries())
        names << e.displayName;
    EXPECT_EQ(names, (QStringList{"foto.bmp", "urlaub.tiff"}));
    const QString saved = dir_.filePath("saved");
    const editor::SeriesSaveResult save = session_->saveSeries(saved);
    EXPECT_EQ(save.written, 2);
    EXPECT_EQ(imaging::readPictureInfo(saved + "/urlaub.tiff").format, imaging::FileFormat::Tiff);
    EXPECT_EQ(imaging::readPictureInfo(saved + "/foto.bmp").format, imaging::FileFormat::Bmp);
}

TEST_F(ConversionSeries, OtherSizeScalesOnlyTheTickedPictures)
{
    // Scaling to 100 applies only to the ticked urlaub: 300×200 becomes 100×67.
    const batch::ConversionResult result = batch::convertPictures(rows(false, true), {".jpg", 100}, convertFolder());
    ASSERT_TRUE(result.done()) << result.failure.toStdString();
    EXPECT_EQ(sizeOf(convertFolder() + "urlaub.jpg"), QSize(100, 67));
    // The user did not tick it: it keeps its size (and its working file is not changed either).
    EXPECT_EQ(sizeOf(convertFolder() + "foto_bmp_ff.jpg"), QSize(90, 120));
    // entries()[1] is urlaub.jpg. Its working file is still 300×200 after the conversion, so the
    // scaled copy went only into the convert folder.
    EXPECT_EQ(sizeOf(session_->entries()[1].workingFile), QSize(300, 200));

    // With both ticked at 60 on the longer side, foto 90×120 becomes 45×60 and urlaub 300×200
    // becomes 60×40.
    const batch::ConversionResult both = batch::convertPictures(rows(true, true), {".bmp", 60}, convertFolder());
    ASSERT_TRUE(both.done());
    EXPECT_EQ(sizeOf(convertFolder() + "foto.bmp"), QSize(45, 60));
    EXPECT_EQ(sizeOf(convertFolder() + "urlaub.bmp"), QSize(60, 40));
    EXPECT_FALSE(QFile::exists(convertFolder() + "urlaub.jpg")); // the earlier conversion is gone
}

TEST_F(ConversionSeries, AFailureLeavesConvertFolderAsItWasAndNamesThePicture)
{
    // A first, successful conversion fills the folder with GIFs. The failed run below must leave
    // these in place.
    ASSERT_TRUE(batch::convertPictures(rows(true, true), {".gif", 0}, convertFolder()).done());
    // Overwriting urlaub's working file with text makes the second conversion fail on that
    // picture.
    QFile broken(session_->entries()[1].workingFile);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    const batch::ConversionResult result = batch::convertPictures(rows(true, true), {".tif", 0}, convertFolder());
    EXPECT_FALSE(result.done());
    // The failure message names the picture by its display name, not by its working file.
    EXPECT_TRUE(result.failure.contains("urlaub.jpg")) << result.failure.toStdString();
    QStringList inFolder = QDir(convertFolder()).entryList(QDir::Files);
    inFolder.sort();
    EXPECT_EQ(inFolder, (QStringList{"foto.gif", "urlaub.gif"}));
    // Hidden folders are listed too, so no staging folder may be left behind after the failure.
    EXPECT_TRUE(QDir(convertFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << "no staging folder is left";
}

TEST_F(ConversionSeries, TwoPicturesOfOneNameKeepApart)
{
    std::vector<batch::ConversionRow> r = rows(true, true);
    // Both rows now want urlaub.tif. The row that comes first (foto, 90×120) gets the plain name,
    // and the later one gets ~2.
    r[0].displayName = "urlaub.png"; // foto.bmp listed as urlaub.png: both become urlaub.tif
    const batch::ConversionResult result = batch::convertPictures(r, {".tif", 0}, convertFolder());
    ASSERT_TRUE(result.done());
    EXPECT_EQ(result.written, (QStringList{"urlaub.tif", "urlaub~2.tif"}));
    EXPECT_EQ(sizeOf(convertFolder() + "urlaub.tif"), QSize(90, 120));
    EXPECT_EQ(sizeOf(convertFolder() + "urlaub~2.tif"), QSize(300, 200));
}

} // namespace
