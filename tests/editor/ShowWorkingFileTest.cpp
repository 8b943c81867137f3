/*
 * Tests how the editor session shows and tracks its working file. Large pictures are shown at most
 * 3600 pixels on the longer side unless full resolution is on. Every edit writes a new numbered
 * thumbnail, and a failed show keeps the current picture. New pictures take the smallest free
 * number, and hover text is read from the source file. Remembered folders and marker files live in
 * the user data folder. Each test opens or reads pictures first, because editing, hover
 * information and thumbnails all work on the current entry.
 */
#include "EditorFixture.h"

#include "TestSupport.h"
#include "app/TextHelpers.h"

#include <QDir>
#include <QFileInfo>

using namespace editortest;

class ShowWorkingFile : public EditorFixture {};

TEST_F(ShowWorkingFile, LargeJpegIsShownAndEditedAt3600)
{
    writePicture(sourceFile("big.jpg"), patternPicture(4000, 3000));
    const auto result = session().openSinglePicture(sourceFile("big.jpg"));
    ASSERT_TRUE(result.opened);
    EXPECT_TRUE(result.show.reduced);
    // Scaling by 3600 / 4000 = 0.9 turns 3000 into 2700.
    EXPECT_EQ(session().workingPicture().size(), QSize(3600, 2700));
    // Until something changes, the working file keeps its full size.
    EXPECT_EQ(imaging::readPictureInfo(session().workingFile()).width, 4000);
    session().rotateWorkingPicture(editor::TurnFlipVertical);
    // The first edit writes the reduced picture, so the file is now 3600 wide.
    EXPECT_EQ(imaging::readPictureInfo(session().workingFile()).width, 3600);
    // Showing that file again needs no further reduction.
    EXPECT_FALSE(session().showWorkingFile(session().workingFile(), true).reduced);

    // Portrait, not a multiple: the other side is rounded.
    writePicture(sourceFile("tall.jpg"), patternPicture(1001, 3601));
    session().openSinglePicture(sourceFile("tall.jpg"));
    EXPECT_EQ(session().workingPicture().size(), QSize(1001, 3600)); // 1000.72 -> 1001

    writePicture(sourceFile("edge.jpg"), patternPicture(3600, 100));
    // A longer side of exactly 3600 is not reduced.
    EXPECT_FALSE(session().openSinglePicture(sourceFile("edge.jpg")).show.reduced);
}

// With "Bilder in voller Auflösung bearbeiten" the picture, every change and the saved file keep
// the full size.
TEST_F(ShowWorkingFile, FullResolutionKeepsLargePicturesWhole)
{
    session().setFullResolution(true);
    writePicture(sourceFile("big.jpg"), patternPicture(4000, 3000));
    const auto result = session().openSinglePicture(sourceFile("big.jpg"));
    ASSERT_TRUE(result.opened);
    EXPECT_FALSE(result.show.reduced);
    EXPECT_EQ(session().workingPicture().size(), QSize(4000, 3000));
    session().rotateWorkingPicture(editor::TurnRight);
    // In full resolution the right turn of 4000x3000 writes 3000x4000, and the save keeps those
    // sizes.
    EXPECT_EQ(imaging::readPictureInfo(session().workingFile()).width, 3000);
    QDir().mkpath(path("out"));
    const QString saved = session().saveCurrentPicture(path("out/big.jpg"));
    EXPECT_EQ(imaging::readPictureInfo(saved).width, 3000);
    EXPECT_EQ(imaging::readPictureInfo(saved).height, 4000);
}

TEST_F(ShowWorkingFile, EditsMakeNewNumberedThumbnailsAndTheEntryPointsAtTheNewest)
{
    ASSERT_TRUE(session().openSinglePicture(makeSource("Scan.TIF", 50, 20)).opened);
    const QString thumbs = session().thumbFolder();
    // Opening writes thumbnail number 1 from the working name "Scan_tif_ff.jpg". The entry is
    // shown as "Scan.tif", with the extension in lower case.
    EXPECT_EQ(session().entries()[0].thumbnail, thumbs + "_THUMB_1Scan_tif_ff.jpg");
    EXPECT_EQ(session().entries()[0].displayName, "Scan.tif");
    session().rotateWorkingPicture(editor::TurnRight);
    session().rotateWorkingPicture(editor::TurnRight);
    // The unnumbered thumbnail exists too. Each turn adds the next number, and none is deleted.
    for (const char* name : {"_THUMB_Scan_tif_ff.jpg", "_THUMB_1Scan_tif_ff.jpg", "_THUMB_2Scan_tif_ff.jpg",
                             "_THUMB_3Scan_tif_ff.jpg"})
        EXPECT_TRUE(QFileInfo::exists(thumbs + name)) << name;
    EXPECT_EQ(session().entries()[0].thumbnail, thumbs + "_THUMB_3Scan_tif_ff.jpg");
    EXPECT_EQ(session().entryTexts()[0],
              "<IMG src=\"file://" + thumbs + "_THUMB_3Scan_tif_ff.jpg\" align=\"top\">Scan.tif");
    // Two right turns bring back 50x20, and its thumbnail is 100x40.
    EXPECT_EQ(imaging::loadPicture(session().entries()[0].thumbnail).size(), QSize(100, 40));
}

TEST_F(ShowWorkingFile, ErrorsKeepThePreviousPicture)
{
    ASSERT_TRUE(session().openSinglePicture(makeSource("a.jpg", 12, 8)).opened);
    const imaging::Picture before = session().workingPicture();
    const QString working = session().workingFile();
    writeBytes(session().workTempFolder() + "broken.jpg", "not a picture");
    // Bytes that are no picture, and a file that is missing, both give shown false.
    EXPECT_FALSE(session().showWorkingFile(session().workTempFolder() + "broken.jpg", true).shown);
    EXPECT_FALSE(session().showWorkingFile(session().workTempFolder() + "missing.jpg", true).shown);
    // After both failures the shown picture and the working file name are the ones from before.
    EXPECT_TRUE(session().workingPicture() == before);
    EXPECT_EQ(session().workingFile(), working);
}

TEST_F(ShowWorkingFile, NewPicturesTakeTheSmallestFreeNumberAndJoinTheList)
{
    ASSERT_TRUE(session().openSinglePicture(makeSource("a.jpg", 12, 8)).opened);
    // The edit on the first picture gives it an undo step, but the new picture below must start
    // without one.
    session().applyChange(patternPicture(12, 8, 3));
    // The first free number is 1. The new picture becomes entry 1 and is marked as new.
    EXPECT_EQ(session().addNewBlankPicture(64, 32, qRgb(0, 128, 255)), session().workTempFolder() + "new-1.jpg");
    EXPECT_TRUE(session().newPictureFlag());
    EXPECT_EQ(session().currentIndex(), 1);
    EXPECT_EQ(session().workingPicture().size(), QSize(64, 32));
    EXPECT_FALSE(session().canUndo());

    QImage clip(10, 10, QImage::Format_ARGB32);
    clip.fill(Qt::transparent);
    EXPECT_EQ(session().addNewPictureFromImage(clip), session().workTempFolder() + "new-2.jpg");
    // Transparent pixels of a pasted image are turned white. A null image is refused with an empty
    // string.
    EXPECT_GE(pixelAt(session().workingPicture(), 5, 5)[0], 250); // transparent became white
    EXPECT_EQ(session().addNewPictureFromImage(QImage()), "");
    QFile::remove(session().workTempFolder() + "new-1.jpg");
    // Removing "new-1.jpg" frees number 1 again, even though "new-2.jpg" still exists. The list
    // now holds four entries.
    EXPECT_EQ(session().addNewBlankPicture(4, 4, qRgb(0, 0, 0)), session().workTempFolder() + "new-1.jpg");
    EXPECT_EQ(session().entries().size(), 4u);
    EXPECT_EQ(session().entries().back().displayName, "new-1.jpg");

    // A zero side is refused and leaves the list as it was.
    EXPECT_EQ(session().addNewBlankPicture(0, 10, qRgb(0, 0, 0)), "");
    EXPECT_EQ(session().entries().size(), 4u);
}

TEST_F(ShowWorkingFile, HoverInformationDescribesTheSourceWithoutChangingTheWorkingFile)
{
    KORVANI_REQUIRE_SAMPLE(camera, "digicam_corpus/Canon/PowerShot S40/IMG_0102.JPG");
    QFile::copy(camera, sourceFile("IMG_0102.jpg"));
    makeSource("plain.png", 20, 10);
    makeSource("scan.tif", 30, 10);
    session().readSeries(source_);
    ASSERT_EQ(session().entries().size(), 3u);
    const QString working = session().workingFile();

    // Hover information comes from the source file. The working file must stay unchanged, as
    // checked further down.
    const auto info = session().hoverInfo(0);
    EXPECT_TRUE(info.hasCamera);
    EXPECT_EQ(info.make, "Canon");
    EXPECT_EQ(info.model, "Canon PowerShot S40");
    EXPECT_EQ(info.dateTaken, "2021:04:08 14:51:29");
    EXPECT_EQ(info.fileName, "IMG_0102.jpg");
    EXPECT_EQ(info.sizeText, app::FormatFileSize(603689));
    const QStringList lines = info.lines();
    EXPECT_EQ(lines[1], "Kamera: Canon");
    EXPECT_EQ(lines[0].left(13), "Beschreibung:");
    if (testsupport::judgeOrFailure("exiftool")) {
        QByteArray out;
        testsupport::runProgram("exiftool", {"-s3", "-ImageSize", "-YCbCrSubSampling", camera}, &out);
        const QList<QByteArray> truth = out.trimmed().split('\n');
        ASSERT_EQ(truth.size(), 2);
        // The expected line is built from an external tool's image size and subsampling answer. An
        // answer containing "2:0" is named 4:1:1, and any other 4:2:2.
        const QString subsampling = truth[1].contains("2:0") ? "4:1:1" : "4:2:2";
        EXPECT_EQ(info.formatLine, "JPEG " + subsampling + " compressed Exif file   " + truth[0].trimmed()
                                       + "   24Bit Farben   JPEG");
    }

    const auto png = session().hoverInfo(1);
    EXPECT_FALSE(png.hasCamera);
    EXPECT_EQ(png.formatLine, "RGB/24 Bit");
    EXPECT_EQ(png.lines()[1], "Kamera: -");
    // A TIF line has the type, the size and the colour depth, while the PNG line above has only
    // the depth.
    EXPECT_EQ(session().hoverInfo(2).formatLine, "TIF   30x10   RGB/24 Bit");
    // An index past the list gives empty information instead of failing.
    EXPECT_EQ(session().hoverInfo(7).fileName, "");
    EXPECT_EQ(session().workingFile(), working);
    EXPECT_FALSE(session().exifMemoLines().isEmpty());
}

TEST_F(ShowWorkingFile, FolderFilesAndMarkers)
{
    using editor::FolderFile;
    // With nothing remembered, the fallback folder passed in is returned.
    EXPECT_EQ(session().startFolder(FolderFile::OpenOnePicture, "/docs"), "/docs");
    session().rememberFolder(FolderFile::OpenSeries, "/photos/2024");
    EXPECT_EQ(session().startFolder(FolderFile::OpenSeries, "/docs"), "/photos/2024");
    // Remembering a folder writes "oldmorepics.ini" in the user data folder.
    EXPECT_TRUE(QFileInfo::exists(userData_ + "oldmorepics.ini"));

    EXPECT_TRUE(session().firstStartPending());
    makeSource("ex.jpg", 8, 8);
    // Reading with the last argument false leaves first start pending and adds nothing to the
    // series history.
    session().readSeries(source_, {}, {}, false); // the examples at first start
    EXPECT_TRUE(session().firstStartPending());
    EXPECT_TRUE(session().recentEntries(editor::HistoryKind::Series).empty());
    session().openSinglePicture(sourceFile("ex.jpg"));
    // Opening a single picture ends the first start.
    EXPECT_FALSE(session().firstStartPending());

    writeBytes(userData_ + "calenderpics.ini", "x");
    writeBytes(userData_ + "calenderpicstotal.ini", "x");
    // Both calendar marker files are removed by one call.
    session().deleteCalendarFiles();
    EXPECT_FALSE(QFileInfo::exists(userData_ + "calenderpics.ini"));
    EXPECT_FALSE(QFileInfo::exists(userData_ + "calenderpicstotal.ini"));
}
