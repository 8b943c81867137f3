// The layouts' pages, their print copies and progress, and the PDF they make, judged by
// pdfinfo and pdftoppm.
#include "TestSupport.h"

#include "imaging/Codecs.h"
#include "print/PosterTiles.h"
#include "print/PrintLayouts.h"
#include "print/ReportPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace print {
namespace {

// Reuses a running QGuiApplication or makes one on the offscreen platform, so fonts work without a
// display. argc and argv are static because QGuiApplication keeps references to them for its whole
// life.
QGuiApplication& fontApplication()
{
    if (auto* running = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return *running;
    // The platform must be set before the application is constructed; it has no effect afterwards.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "print-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Each channel may differ by less than 40, which covers JPEG and PDF rendering noise; for example,
// qRgb(230, 10, 20) counts as red.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
}

class PrintDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        fontApplication();
        ASSERT_TRUE(dir_.isValid());
        work_ = dir_.filePath("work");
        QDir().mkpath(work_);
    }

    // Saves a solid-colour picture of the given size as a JPEG in the temporary folder and returns
    // its path.
    QString picture(const QString& name, QSize size, QRgb colour)
    {
        const QString path = dir_.filePath(name);
        imaging::savePicture(imaging::Picture(size.width(), size.height(), 24, colour), path, imaging::SaveJpeg, 24, 4);
        return path;
    }

    // Every job writes its print copies and progress into work_; the footer text is what the
    // footer label's test expects it to start with.
    PrintJob job(LayoutKind kind) const
    {
        PrintJob j;
        j.kind = kind;
        j.workFolder = work_;
        j.footerText = "Korvani";
        return j;
    }

    QTemporaryDir dir_;
    QString work_;
};

TEST_F(PrintDocument, FivePicturesMakeTwoThumbnailBands)
{
    const QString land = picture("land.jpg", {400, 300}, qRgb(255, 0, 0));
    // Five records of one 400 x 300 landscape picture fill one band of four thumbnails and part of
    // a second on a single A4 page of 794 x 1123 report pixels.
    std::vector<PrintRecord> records(5, PrintRecord{land, "land.jpg", ""});
    const ReportDocument doc = buildPrintDocument(job(LayoutKind::Thumbnails), records);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.size, QSize(794, 1123));
    const auto& pictures = doc.pages[0].pictures;
    ASSERT_EQ(pictures.size(), 5u);
    // first band: boxes at x = 8, 184, 360, 536 in the band, centred in 140 x 140
    EXPECT_EQ(pictures[0].box, QRect(48 + 8, 48 + 28 + 17, 140, 105));
    EXPECT_EQ(pictures[3].box.left(), 48 + 536);
    // the second band holds the fifth picture alone
    EXPECT_EQ(pictures[4].box, QRect(48 + 8, 48 + 153 + 28 + 17, 140, 105));
    // names: one per picture; footer: "Seite 1" and the footer text
    int names = 0;
    // Labels other than the picture names are taken as the footer, in page order.
    QStringList footer;
    for (const ReportLabel& label : doc.pages[0].labels) {
        if (label.text == "land.jpg")
            ++names;
        else
            footer << label.text;
    }
    EXPECT_EQ(names, 5);
    ASSERT_EQ(footer.size(), 2);
    EXPECT_EQ(footer[0], "Seite 1");
    EXPECT_TRUE(footer[1].startsWith("Korvani: "));
}

TEST_F(PrintDocument, AlbumTitleBandIsLeftOutWithoutATitle)
{
    const QString land = picture("land.jpg", {400, 300}, qRgb(0, 0, 255));
    PrintJob album = job(LayoutKind::Album);
    const std::vector<PrintRecord> records{{land, "land.jpg", "Sommer"}};
    ReportDocument doc = buildPrintDocument(album, records);
    // page header 40, no title band, picture centred in the 481 band
    ASSERT_EQ(doc.pages.size(), 1u);
    // Without a title the picture follows the 40-pixel page header directly. It is centred in the
    // 698-wide band, so (698 - 550) / 2 = 74, and it sits 34 below the band top.
    EXPECT_EQ(doc.pages[0].pictures.at(0).box, QRect(48 + 74, 48 + 40 + 34, 550, 412));
    album.title = "Urlaub";
    doc = buildPrintDocument(album, records);
    // A title adds a 240-pixel band under the header, pushing the picture down by 240 and putting
    // the title label at 48, 48 + 40.
    EXPECT_EQ(doc.pages[0].pictures.at(0).box.top(), 48 + 40 + 240 + 34);
    bool titled = false;
    for (const ReportLabel& label : doc.pages[0].labels)
        titled = titled || (label.text == "Urlaub" && label.box == QRect(48, 88, 698, 240));
    EXPECT_TRUE(titled);
}

TEST_F(PrintDocument, ListBandsGoOnNewPagesAndCopiesAreRemovedAfterwards)
{
    const QString land = picture("land.jpg", {800, 600}, qRgb(0, 128, 0));
    PrintJob list = job(LayoutKind::List);
    // A 13 x 18 band of 515 plus 50 leaves no room for a second band on the page, so three records
    // give three pages.
    list.longSide = 686; // 13 x 18: bands of 515 + 50, one per page
    std::vector<int> progress;
    const std::vector<PrintRecord> records(3, PrintRecord{land, "land.jpg", "x"});
    const ReportDocument doc = buildPrintDocument(list, records, [&](int percent) {
        progress.push_back(percent);
        writePrintProgress(work_, percent);
    });
    EXPECT_EQ(doc.pages.size(), 3u);
    // Progress follows each picture in whole percent: 100 * 1 / 3 = 33, then 66, then 100. The
    // callback also writes it to the work folder, where readPrintProgress finds the last value.
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(readPrintProgress(work_), 100);
    // One _PRINT_ copy is made per record, and deletePrintCopies removes them all.
    EXPECT_EQ(QDir(work_).entryList({"_PRINT_*"}, QDir::Files).size(), 3);
    deletePrintCopies(work_);
    EXPECT_TRUE(QDir(work_).entryList({"_PRINT_*"}, QDir::Files).isEmpty());
}

TEST_F(PrintDocument, PicturesOfTheSameNameKeepTheirOwnPrintCopies)
{
    QDir().mkpath(dir_.filePath("one"));
    QDir().mkpath(dir_.filePath("two"));
    const QString red = picture("one/x.jpg", {40, 30}, qRgb(255, 0, 0));
    const QString blue = picture("two/x.jpg", {40, 30}, qRgb(0, 0, 255));
    const ReportDocument doc = buildPrintDocument(job(LayoutKind::Thumbnails), {{red, "x.jpg", ""}, {blue, "x.jpg", ""}});
    const auto& pictures = doc.pages.at(0).pictures;
    ASSERT_EQ(pictures.size(), 2u);
    // Two sources named x.jpg in different folders get distinct copies; the second copy still
    // being blue shows that it was not overwritten by the red one.
    EXPECT_NE(pictures[0].file, pictures[1].file);
    EXPECT_TRUE(near(imaging::loadPicture(pictures[1].file).toDisplayImage().pixel(5, 5), qRgb(0, 0, 255)));
}

TEST_F(PrintDocument, APictureThatCannotBeLoadedEndsTheRun)
{
    const std::vector<PrintRecord> records{{dir_.filePath("missing.jpg"), "missing.jpg", ""}};
    // A record whose file does not exist stops the whole build with imaging::ImagingError instead
    // of leaving a gap.
    EXPECT_THROW(buildPrintDocument(job(LayoutKind::List), records), imaging::ImagingError);
}

// The colour pdftoppm paints at a report pixel of page 1 (rendered at 96 dots per inch).
QRgb pdfPixel(const QString& pdf, const QString& prefix, QPoint at)
{
    // At 96 dots per inch one PDF pixel is one report pixel, so layout coordinates can be probed
    // directly. -singlefile names the output prefix.png, and a missing image yields 0, which is
    // never near red, blue or white.
    testsupport::runProgram("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, prefix});
    const QImage image(prefix + ".png");
    return image.isNull() ? 0 : image.pixel(at);
}

QString pdfInfo(const QString& pdf)
{
    QByteArray out;
    testsupport::runProgram("pdfinfo", {pdf}, &out);
    return QString::fromUtf8(out);
}

TEST_F(PrintDocument, PdfHoldsThePagesAndPutsThePictureWhereTheLayoutSays)
{
    // The test is skipped by this macro when pdfinfo or pdftoppm is not available.
    KORVANI_REQUIRE_JUDGE("pdfinfo");
    KORVANI_REQUIRE_JUDGE("pdftoppm");
    const QString red = picture("red.jpg", {400, 300}, qRgb(255, 0, 0));
    const QString pdf = dir_.filePath("list.pdf");
    PrintJob list = job(LayoutKind::List);
    // Without texts, the three 9 x 13 bands fit two per page, hence two pages in the PDF.
    list.printTexts = false;
    const std::vector<PrintRecord> records(3, PrintRecord{red, "red.jpg", ""});
    ASSERT_TRUE(exportReportPdf(buildPrintDocument(list, records), pdf));
    const QString info = pdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("595 x 842 pts (A4)")) << info.toStdString();
    // 9 x 13: 495 x 371 at the left margin, 18 below the band top
    EXPECT_TRUE(near(pdfPixel(pdf, dir_.filePath("p"), {48 + 247, 48 + 18 + 185}), qRgb(255, 0, 0)));
    EXPECT_TRUE(near(pdfPixel(pdf, dir_.filePath("p"), {48 + 495 + 20, 48 + 18 + 185}), qRgb(255, 255, 255)));

    const QString card = dir_.filePath("card.pdf");
    PrintJob cards = job(LayoutKind::Cards);
    // A card is 340 x 489 report pixels, for which pdfinfo must report a 255 x 368 point page.
    cards.cardWidth = 340;
    cards.longSide = 489;
    const QString wide = picture("wide.jpg", {300, 200}, qRgb(0, 0, 255));
    ASSERT_TRUE(exportReportPdf(buildPrintDocument(cards, {{wide, "wide.jpg", ""}}), card));
    EXPECT_TRUE(pdfInfo(card).contains("255 x 368 pts")) << pdfInfo(card).toStdString();
    // turned to 326 x 489, 7 pixels from the left
    EXPECT_TRUE(near(pdfPixel(card, dir_.filePath("c"), {3, 200}), qRgb(255, 255, 255)));
    EXPECT_TRUE(near(pdfPixel(card, dir_.filePath("c"), {12, 200}), qRgb(0, 0, 255)));
}

TEST_F(PrintDocument, PosterTilesHoldTheirCellOnWhite)
{
    const imaging::Picture blue(4000, 3000, 24, qRgb(0, 0, 255));
    // Slider 286 on 4000 x 3000 gives 400 x 591 cells, 10 across and 6 down, so 60 tiles.
    const PosterPlan plan = planPoster(blue.size(), 286, false);
    const QString folder = dir_.filePath("starschnitt");
    QDir().mkpath(folder);
    // The stale file checks that writing the tiles with the clearing flag set empties the folder
    // first.
    QFile stale(folder + "/old.txt");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    std::vector<int> progress;
    const QStringList tiles = writePosterTiles(blue, plan, false, folder, true, [&](int p) { progress.push_back(p); });
    ASSERT_EQ(tiles.size(), 60);
    EXPECT_FALSE(QFile::exists(folder + "/old.txt"));
    // Tiles are named row_column, so the eleventh tile, at index 10, starts row 1.
    EXPECT_TRUE(tiles.first().endsWith("/000_000.jpg"));
    EXPECT_TRUE(tiles.at(10).endsWith("/001_000.jpg"));
    EXPECT_EQ(progress.back(), 100);
    // the last row holds 45 picture rows (77 of 1014 tile rows) and white below
    const imaging::Picture last = imaging::loadPicture(tiles.last());
    EXPECT_EQ(last.size(), QSize(686, 1014));
    const QImage image = last.toDisplayImage();
    EXPECT_TRUE(near(image.pixel(300, 60), qRgb(0, 0, 255)));
    EXPECT_TRUE(near(image.pixel(300, 100), qRgb(255, 255, 255)));
    // the last column is a full cell
    EXPECT_TRUE(near(imaging::loadPicture(tiles.at(9)).toDisplayImage().pixel(680, 500), qRgb(0, 0, 255)));

    // One report page per tile, each tile at 48, 37 in its full size, with the page number as the
    // first label.
    const ReportDocument report = posterReport(tiles, false);
    ASSERT_EQ(report.pages.size(), 60u);
    EXPECT_EQ(report.pages[0].pictures.at(0).box, QRect(48, 37, 686, 1014));
    EXPECT_EQ(report.pages[59].labels.at(0).text, "60");
}

} // namespace
} // namespace print
