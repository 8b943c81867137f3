/*
 * Checks the naming rules that tie a source file to its working JPEG, to the name shown in the
 * list and to the export target. It also checks the file list's entry text and the numbering of
 * thumbnails. All of these are pure functions on strings, except the numbering, which looks at
 * files in a temporary folder.
 */
#include "editor/FileList.h"
#include "editor/WorkingFileNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;

TEST(WorkingFileNames, SourceToWorkingFileAndBack)
{
    struct Case {
        const char* source;
        const char* working;
        const char* display;
    };
    // A source that is not a .jpg gets its lowercased extension as a marker, so "a.TIF" becomes
    // "a_tif_ff.jpg". A .jpg only loses its upper case, the folder is dropped, and names that are
    // not pictures pass unchanged. displayNameFor turns the marker back into the extension.
    const Case cases[] = {
        {"a.TIF", "a_tif_ff.jpg", "a.tif"},
        {"a.tif", "a_tif_ff.jpg", "a.tif"},
        {"b.JPG", "b.jpg", "b.jpg"},
        {"c.jpeg", "c_jpeg_ff.jpg", "c.jpeg"},
        {"d.Tiff", "d_tiff_ff.jpg", "d.tiff"},
        {"e.PNG", "e_png_ff.jpg", "e.png"},
        {"f.bmp", "f_bmp_ff.jpg", "f.bmp"},
        {"g.GiF", "g_gif_ff.jpg", "g.gif"},
        {"photo.tar.jpg", "photo.tar.jpg", "photo.tar.jpg"},
        {"/some/folder/h.gif", "h_gif_ff.jpg", "h.gif"},
        {"notes.txt", "notes.txt", "notes.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(workingFileNameFor(c.source), c.working);
        EXPECT_EQ(displayNameFor(c.working), c.display);
    }
    // Markers are found in any case, and a stem of its own keeps two sources apart.
    EXPECT_EQ(displayNameFor("a_TIF_FF.jpg"), "a.tif");
    // The second argument replaces the stem, which keeps two sources such as a.tif and a.TIF
    // apart.
    EXPECT_EQ(workingFileNameFor("a.TIF", "a~2"), "a~2_tif_ff.jpg");
    EXPECT_EQ(displayNameFor("a~2_tif_ff.jpg"), "a~2.tif");
    EXPECT_EQ(bareStemOf("x_PNG_ff.jpg"), "x");
    EXPECT_EQ(bareStemOf("x.jpg"), "x");
}

TEST(WorkingFileNames, SeriesFilterLooksForTheExtensionAnywhere)
{
    EXPECT_TRUE(qualifiesForSeries("a.JPG"));
    EXPECT_TRUE(qualifiesForSeries("a.jpg.txt"));
    EXPECT_TRUE(qualifiesForSeries("x.tiff"));
    EXPECT_FALSE(qualifiesForSeries("readme.txt"));
    // A bare "jpg" has no dot before it, so it does not qualify.
    EXPECT_FALSE(qualifiesForSeries("jpg"));
    EXPECT_TRUE(isPictureFileName("a.JPEG"));
    EXPECT_FALSE(isPictureFileName("a.jpg.txt"));
}

TEST(WorkingFileNames, ExportTargetTakesTheMarkersExtension)
{
    struct Case {
        const char* working;
        const char* target;
        const char* written;
    };
    // The marker decides the extension written. The target's stem loses its extension and any
    // markers of its own, e.g. "x_tif_ff_Tif_Ff.jpg" gives "x.tif". A target without an extension
    // gets one added, and a working name without a marker that is not a .jpg gives an empty
    // result.
    const Case cases[] = {
        {"a_tif_ff.jpg", "/out/a_tif_ff.jpg", "/out/a.tif"},
        {"a_TIF_FF.jpg", "/out/x_tif_ff_Tif_Ff.jpg", "/out/x.tif"},
        {"a_tiff_ff.jpg", "/out/a_tiff_ff.jpg", "/out/a.tiff"},
        {"b.jpg", "/out/name.jpg", "/out/name.jpg"},
        {"c_png_ff.jpg", "/out/photo.jpg", "/out/photo.png"},
        {"q_jpeg_ff.jpg", "/o/q_jpeg_ff.jpg", "/o/q.jpeg"},
        {"g_gif_ff.jpg", "/o/g_gif_ff.jpg", "/o/g.gif"},
        {"m_bmp_ff.jpg", "/o/holiday", "/o/holiday.bmp"},
        {"noformat.bmp", "/o/x.bmp", ""},
        // A folder: the picture's own name in it, not a hidden ".png".
        {"c_png_ff.jpg", "/out/", "/out/c.png"},
        {"b.jpg", "/out/", "/out/b.jpg"},
        {"a_tif_ff.jpg", "/", "/a.tif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        EXPECT_EQ(exportTargetFor(c.working, c.target), c.written);
    }
}

TEST(FileList, EntryTextAndModuleLine)
{
    // Fields in order: working file, thumbnail, display name, source.
    const FileListEntry entry{"/w/a_tif_ff.jpg", "/t/_THUMB_2a_tif_ff.jpg", "a.tif", "/s/a.TIF"};
    EXPECT_EQ(entry.entryText(), R"(<IMG src="file:///t/_THUMB_2a_tif_ff.jpg" align="top">a.tif)");
    EXPECT_EQ(entry.moduleLine(), "/t/_THUMB_2a_tif_ff.jpg|a.tif");
    EXPECT_EQ(moduleLineFor(entry.entryText()), entry.moduleLine());

    const auto parsed = parseEntryText(entry.entryText());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->thumbnail, entry.thumbnail);
    EXPECT_EQ(parsed->displayName, "a.tif");
    EXPECT_FALSE(parseEntryText("a.tif"));
    // Text without align="top" is not taken as an entry.
    EXPECT_FALSE(parseEntryText(R"(<IMG src="file:///t/x.jpg">a.tif)"));
    EXPECT_EQ(moduleLineFor("plain text"), "");
}

TEST(FileList, NumberedThumbnailTakesTheSmallestFreeNumber)
{
    QTemporaryDir dir;
    const QString thumbs = dir.path() + '/';
    // The base thumbnail name drops the working file's folder.
    EXPECT_EQ(baseThumbnailPath(thumbs, "/w/a.jpg"), thumbs + "_THUMB_a.jpg");
    EXPECT_EQ(nextFreeNumberedThumbnail(thumbs, "a.jpg"), thumbs + "_THUMB_1a.jpg");
    for (const char* name : {"_THUMB_1a.jpg", "_THUMB_2a.jpg", "_THUMB_4a.jpg"}) {
        QFile file(thumbs + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Numbers 1, 2 and 4 are taken, so 3 is the smallest free one.
    EXPECT_EQ(nextFreeNumberedThumbnail(thumbs, "a.jpg"), thumbs + "_THUMB_3a.jpg");
}
