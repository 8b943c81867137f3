// The file-format table: names to formats, saving by a row, and the dialogs' filters.
#include "imaging/FileFormats.h"

#include "CodecTestHelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using imaging::FileFormat;

// Only the text after the last dot of the final path component counts, in any case: a dotted
// folder is ignored ("/x.y/c.tif"), and "h.jpg.txt", a bare "jpg", a trailing dot and ".jpe" match
// no row.
TEST(FileFormats, NamesAreKnownByTheirLastExtensionInAnyCase)
{
    struct Case {
        const char* name;
        const char* extension; // nullptr: not a picture we read
    };
    const Case cases[] = {
        {"a.JPG", ".jpg"},       {"b.Jpeg", ".jpeg"},         {"/x.y/c.tif", ".tif"},  {"d.TIFF", ".tiff"},
        {"e.png", ".png"},       {"f.bmp", ".bmp"},           {"g.GiF", ".gif"},       {"h.jpg.txt", nullptr},
        {"IMG_1.HEIC", ".heic"}, {"k.heif", ".heif"},         {"l.AVIF", ".avif"},     {"m.webp", ".webp"},
        {"jpg", nullptr},        {"/folder.jpg/name", nullptr}, {"name.", nullptr},     {"i.jpe", nullptr},
    };
    for (const Case& c : cases) {
        // Unknown names give a null row pointer, not an exception.
        const imaging::FileFormatRow* row = imaging::fileFormatForName(c.name);
        if (!c.extension)
            EXPECT_EQ(row, nullptr) << c.name;
        else
            EXPECT_TRUE(row && QLatin1String(row->extension) == QLatin1String(c.extension)) << c.name;
    }
    // Lookup by extension ignores case too: ".TIF" finds the TIFF row.
    EXPECT_EQ(imaging::fileFormatForExtension(".TIF")->format, FileFormat::Tiff);
}

// Each row writes the format it names at its depth; BMP takes the caller's 24 or 32 bits and
// JPEG the caller's quality factor.
TEST(FileFormats, EveryRowWritesTheFormatItNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const imaging::Picture picture = codectest::photoLike(40, 30);
    // Each row is saved under its own extension and read back from the file's header, whose
    // format, depth and width must match the row.
    for (const imaging::FileFormatRow& row : imaging::fileFormats()) {
        const QString path = dir.filePath(QStringLiteral("p") + QLatin1String(row.extension));
        imaging::savePictureAs(picture, path, row);
        const imaging::PictureInfo info = imaging::readPictureInfo(path);
        EXPECT_EQ(info.format, row.format) << row.extension;
        EXPECT_EQ(info.bitsPerPixel, row.bits) << row.extension;
        EXPECT_EQ(info.width, 40) << row.extension;
    }
    const QString bmp = dir.filePath("deep.bmp");
    // The caller's 32 bits override the BMP row's depth.
    imaging::savePictureAs(picture, bmp, *imaging::fileFormatForName(bmp), {4, 32});
    EXPECT_EQ(imaging::readPictureInfo(bmp).bitsPerPixel, 32);

    const imaging::FileFormatRow& jpeg = *imaging::fileFormatForExtension(".jpg");
    imaging::savePictureAs(picture, dir.filePath("fine.jpg"), jpeg, {2, 24});
    imaging::savePictureAs(picture, dir.filePath("coarse.jpg"), jpeg, {40, 24});
    // With the same picture, a first value of 2 must give a larger JPEG than 40.
    EXPECT_GT(QFileInfo(dir.filePath("fine.jpg")).size(), QFileInfo(dir.filePath("coarse.jpg")).size());
}

// What the user sees in the file dialogs.
TEST(FileFormats, DialogFilters)
{
    // Every extension in row order, as the combined "all pictures" pattern.
    const QString all = QStringLiteral("*.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.png *.heic *.heif *.avif *.webp");
    // The open dialog starts with one entry joining all row labels with ';' and then the combined
    // pattern, followed by one entry per row; PNG is labelled "Portable Network Graphics PNG"
    // here.
    EXPECT_EQ(imaging::openDialogFilters(),
              QStringList({"JPG (*.jpg);JPEG (*.jpeg);Bitmap (*.bmp);CompuServe GIF Image (*.gif);TIF (*.tif);"
                           "TIFF (*.tiff);Portable Network Graphics PNG (*.png);HEIC (*.heic);HEIF (*.heif);"
                           "AVIF (*.avif);WebP (*.webp) ("
                               + all + ")",
                           "JPG (*.jpg)", "JPEG (*.jpeg)", "Bitmap (*.bmp)", "CompuServe GIF Image (*.gif)",
                           "TIF (*.tif)", "TIFF (*.tiff)", "Portable Network Graphics PNG (*.png)", "HEIC (*.heic)",
                           "HEIF (*.heif)", "AVIF (*.avif)", "WebP (*.webp)"}));
    // The series dialog has only the combined entry, and there PNG is labelled just "PNG".
    EXPECT_EQ(imaging::seriesDialogFilters(),
              QStringList({"JPG (*.jpg);JPEG (*.jpeg);Bitmap (*.bmp);CompuServe GIF Image (*.gif);TIF (*.tif);"
                           "TIFF (*.tiff);PNG (*.png);HEIC (*.heic);HEIF (*.heif);AVIF (*.avif);WebP (*.webp) ("
                           + all + ")"}));
    // Saving offers the per-row entries alone, so entry positions line up with rows.
    EXPECT_EQ(imaging::saveDialogFilters(), imaging::openDialogFilters().mid(1));
    // One entry per format: the two JPEG, two TIFF and two HEIC/HEIF extensions share entries,
    // giving eight entries for eleven extensions.
    EXPECT_EQ(imaging::formatDialogFilters(),
              QStringList({"JPG (*.jpg *.jpeg)", "Bitmap (*.bmp)", "GIF (*.gif)", "TIFF (*.tif *.tiff)", "PNG (*.png)",
                           "HEIC (*.heic *.heif)", "AVIF (*.avif)", "WebP (*.webp)"}));

    // The save dialog's entry n is the row at dialog position n.
    const QStringList save = imaging::saveDialogFilters();
    // Dialog positions start at 1; each entry must end with its row's "(*.ext)".
    for (int n = 1; n <= int(save.size()); ++n) {
        const imaging::FileFormatRow* row = imaging::fileFormatAtDialogPosition(n);
        ASSERT_NE(row, nullptr) << n;
        EXPECT_TRUE(save.at(n - 1).endsWith(QStringLiteral("(*%1)").arg(QLatin1String(row->extension)))) << n;
    }
    // Positions outside 1..entry count give no row.
    EXPECT_EQ(imaging::fileFormatAtDialogPosition(0), nullptr);
    EXPECT_EQ(imaging::fileFormatAtDialogPosition(int(save.size()) + 1), nullptr);
}

} // namespace
