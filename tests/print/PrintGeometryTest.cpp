// The geometry of the print formats, layouts, photo cards and posters in report pixels.
#include "print/PageGeometry.h"
#include "print/PosterGeometry.h"
#include "print/PrintFormats.h"
#include "print/PrintRecords.h"

#include <gtest/gtest.h>

namespace print {
namespace {

// The typed size may use a comma or a point and may have surrounding spaces. It is turned into a
// long side in report pixels, capped at the largest size per unit: 25 cm gives the 19 cm cap of
// 723, and 7 or 9 inches both give 677. Zero, negative, non-numeric or empty input yields no
// value.
TEST(PrintFormats, OtherSizeTakesCommaOrPointAndStopsAtTheMaximum)
{
    struct Case {
        const char* typed;
        bool inch;
        std::optional<int> longSide;
    };
    const Case cases[] = {
        {"25", false, 723},   // 19 cm at most
        {"12,5", false, 476},
        {"12.5", false, 476},
        {"13", false, 495},
        {" 7 ", true, 677},   // 7 inches = 17.78 cm
        {"9", true, 677},
        {"2", true, 193},
        {"0", false, std::nullopt},
        {"-3", false, std::nullopt},
        {"zehn", false, std::nullopt},
        {"", true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(otherSizeLongSide(QString::fromUtf8(c.typed), c.inch), c.longSide) << c.typed;
}

// A format is found by its full caption or its short name in any letter case. The second argument
// picks the inch set, so letter exists only with true and 9x13 only with false. DIN A4 is a
// full-page format with long side 982.
TEST(PrintFormats, FormatsAreFoundByCaptionOrShortName)
{
    EXPECT_EQ(findListFormat("Format 10 x 15", false)->longSide, 571);
    EXPECT_EQ(findListFormat("13x18", false)->longSide, 686);
    const auto a4 = findListFormat("DIN A4", false);
    ASSERT_TRUE(a4);
    EXPECT_TRUE(a4->fullPage);
    EXPECT_EQ(a4->longSide, 982);
    EXPECT_TRUE(findListFormat("a5", false)->a5);
    EXPECT_EQ(findListFormat("letter", true)->longSide, 890);
    EXPECT_FALSE(findListFormat("letter", false));
    EXPECT_FALSE(findListFormat("9x13", true));
    EXPECT_EQ(findCardFormat("10x15", false)->width, 378);
    EXPECT_EQ(findCardFormat("Format 5 x 7", true)->longSide, 677);
}

// Non-JPEG names fold their extension into the name and gain _ff.jpg, a JPEG name stays as it is,
// and text after | is dropped. recordsFromLines trims both parts of each line and puts the working
// folder before the file name.
TEST(PrintRecords, DisplayNamesLeadToWorkingFilesAndBack)
{
    EXPECT_EQ(workingFileNameForDisplay("a.tif"), "a_tif_ff.jpg");
    EXPECT_EQ(workingFileNameForDisplay("b.jpg"), "b.jpg");
    EXPECT_EQ(workingFileNameForDisplay("c.jpeg|rest"), "c_jpeg_ff.jpg");
    EXPECT_EQ(SourceNameFromWorkingName("a_tif_ff.jpg"), "a.tif");
    EXPECT_EQ(SourceNameFromWorkingName("d_gif_ff.jpg"), "d.gif");
    const auto records = recordsFromLines({" x.bmp | Am See ", "y.jpg"}, "/w/");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].picturePath, "/w/x_bmp_ff.jpg");
    EXPECT_EQ(records[0].name, "x.bmp");
    EXPECT_EQ(records[0].text, "Am See");
    EXPECT_EQ(records[1].text, "");
}

TEST(PrintGeometry, ListPicturesTakeTheirFormat)
{
    struct Case {
        PageKind page;
        QSize picture;
        int longSide;
        bool fullPage;
        bool withText;
        QSize printed;
        bool turned;
        int band;
        int top;
        int textTop;
    };
    // With text, a landscape band grows from 391 to 421 while the text keeps its top at 391; a
    // portrait 9 x 13 with text needs a band of 545.
    const Case cases[] = {
        {PageKind::A4, {4000, 3000}, 495, false, false, {495, 371}, false, 391, 18, 391},
        {PageKind::A4, {3000, 4000}, 495, false, true, {371, 495}, false, 545, 18, 515},
        {PageKind::A4, {4000, 3000}, 495, false, true, {495, 371}, false, 421, 18, 391},
        {PageKind::Letter, {4000, 3000}, 290, false, true, {290, 218}, false, 263, 18, 238},
        // "DIN A4": a landscape picture is turned and fills the page height
        {PageKind::A4, {4000, 3000}, 982, true, false, {736, 982}, true, 1002, 22, 1002},
        {PageKind::A4, {4000, 3000}, 975, true, true, {731, 975}, true, 1025, 20, 995},
        {PageKind::A4, {3000, 4000}, 982, true, false, {736, 982}, false, 1002, 22, 1002},
        {PageKind::Letter, {4000, 3000}, 870, true, true, {652, 870}, true, 915, 30, 910},
        // A5 turns every landscape picture
        {PageKind::A5, {3000, 2000}, 600, false, false, {400, 600}, true, 620, 18, 620},
    };
    for (const Case& c : cases) {
        ListInput in;
        in.page = c.page;
        in.picture = c.picture;
        in.longSide = c.longSide;
        in.fullPage = c.fullPage;
        in.withText = c.withText;
        const ListPlacement p = listPlacement(in);
        EXPECT_EQ(p.printSize, c.printed) << c.longSide;
        EXPECT_EQ(p.turned, c.turned) << c.longSide;
        EXPECT_EQ(p.bandHeight, c.band) << c.longSide;
        EXPECT_EQ(p.pictureTop, c.top) << c.longSide;
        EXPECT_EQ(p.textTop, c.textTop) << c.longSide;
    }
    // The full-page long side shrinks to leave room for a text, 982 to 975 on A4 and 890 to 870 on
    // Letter; 495 already leaves room and stays.
    EXPECT_EQ(fullPageLongSideWithText(PageKind::A4, 982), 975);
    EXPECT_EQ(fullPageLongSideWithText(PageKind::Letter, 890), 870);
    EXPECT_EQ(fullPageLongSideWithText(PageKind::A4, 495), 495);
}

TEST(PrintGeometry, AlbumPicturesSitInHalfPageBands)
{
    ListInput in;
    in.album = true;
    in.picture = {4000, 3000};
    ListPlacement p = listPlacement(in);
    // A 4:3 album picture is 550 x 412 in a 481 band, with the name at 14, the picture at 34 and
    // the text at 446. A portrait on Letter becomes 326 x 435 in a 448 band.
    EXPECT_EQ(p.printSize, QSize(550, 412));
    EXPECT_EQ(p.bandHeight, 481);
    EXPECT_EQ(p.pictureTop, 34);
    EXPECT_EQ(p.textTop, 446);
    EXPECT_EQ(p.nameTop, 14);
    in.picture = {3000, 4000};
    in.page = PageKind::Letter;
    p = listPlacement(in);
    EXPECT_EQ(p.printSize, QSize(326, 435));
    EXPECT_EQ(p.bandHeight, 448);
    // The band width is the page width less margins: on A4, 794 - 2 * 48 = 698.
    EXPECT_EQ(bandWidth(PageKind::A4), 698);
    EXPECT_EQ(bandWidth(PageKind::Letter), 720);
    EXPECT_EQ(bandWidth(PageKind::A5), 463);
}

TEST(PrintGeometry, ThumbnailsAndCards)
{
    // The longer side becomes 140. The four columns start 176 apart, and Letter shifts them 16
    // further right than A4.
    EXPECT_EQ(thumbnailSize({4000, 3000}), QSize(140, 105));
    EXPECT_EQ(thumbnailSize({3000, 4000}), QSize(105, 140));
    EXPECT_EQ(thumbnailLefts(PageKind::A4), (std::array<int, 4>{8, 184, 360, 536}));
    EXPECT_EQ(thumbnailLefts(PageKind::Letter), (std::array<int, 4>{24, 200, 376, 552}));
    EXPECT_EQ(thumbnailNameWidth(3), 161);

    struct Case {
        QSize picture;
        int width;
        int longSide;
        QSize printed;
        bool turned;
        QPoint topLeft;
    };
    // Landscape pictures are turned onto the card and centred across: 3000 x 2000 gives 326 wide,
    // so (340 - 326) / 2 = 7, and 4000 x 1000 gives 122, so 109. A square is held by the 340
    // width, with (489 - 340) / 2 = 74 at the top. 2000 x 2200 gives 212 tall, with (290 - 212) /
    // 2 = 39.
    const Case cases[] = {
        {{3000, 2000}, 340, 489, {326, 489}, true, {7, 0}},
        {{4000, 1000}, 340, 489, {122, 489}, true, {109, 0}},
        {{2000, 3000}, 340, 489, {326, 489}, false, {7, 0}},
        // a square picture is held by the card's width
        {{3000, 3000}, 340, 489, {340, 340}, true, {0, 74}},
        {{2000, 2200}, 193, 290, {193, 212}, false, {0, 39}},
    };
    for (const Case& c : cases) {
        const CardPlacement p = cardPlacement(c.picture, c.width, c.longSide);
        EXPECT_EQ(p.printSize, c.printed) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(p.turned, c.turned);
        EXPECT_EQ(p.topLeft, c.topLeft) << c.picture.width() << "x" << c.picture.height();
    }
}

TEST(PosterGeometry, CellsPagesAndSizes)
{
    struct Case {
        QSize picture;
        int slider;
        bool inch;
        int cellWidth, cellHeight, across, down, shownWidth, shownHeight;
    };
    // At slider 286, 4000 / 400 gives 10 pages across and 3000 / 591 rounds up to 6 down. The
    // slider minimum of 27 yields one page holding the whole picture, and the inch case uses its
    // own cells and shown sizes.
    const Case cases[] = {
        {{4000, 3000}, 286, false, 400, 591, 10, 6, 180, 135},
        {{4000, 3000}, 27, false, 4235, 6258, 1, 1, 17, 13},
        {{4000, 3000}, 600, false, 191, 282, 21, 11, 377, 283},
        {{3000, 4000}, 286, false, 533, 788, 6, 6, 101, 135},
        {{4000, 3000}, 287, true, 395, 530, 11, 6, 74, 56},
    };
    for (const Case& c : cases) {
        const PosterPlan plan = planPoster(c.picture, c.slider, c.inch);
        EXPECT_EQ(plan.cellWidth, c.cellWidth) << c.slider;
        EXPECT_EQ(plan.cellHeight, c.cellHeight) << c.slider;
        EXPECT_EQ(plan.pagesAcross, c.across) << c.slider;
        EXPECT_EQ(plan.pagesDown, c.down) << c.slider;
        EXPECT_EQ(plan.shownWidth(c.inch), c.shownWidth) << c.slider;
        EXPECT_EQ(plan.shownHeight(c.inch), c.shownHeight) << c.slider;
    }
    // At inch slider 287 the poster measures 188 x 141 cm.
    EXPECT_EQ(planPoster({4000, 3000}, 287, true).widthCm, 188);
    EXPECT_EQ(planPoster({4000, 3000}, 287, true).heightCm, 141);
    EXPECT_EQ(posterSliderStart(false), 286);
    EXPECT_EQ(posterSliderStart(true), 287);
    EXPECT_EQ(posterPage(false).sliderMinimum(), 27);
    EXPECT_EQ(posterPage(true).sliderMinimum(), 25);
    EXPECT_EQ(posterPage(false).tileHeight, 1014);
    // A poster needs at least 640 x 480; one pixel short in either direction is refused.
    EXPECT_FALSE(posterPictureLargeEnough({639, 480}));
    EXPECT_FALSE(posterPictureLargeEnough({640, 479}));
    EXPECT_TRUE(posterPictureLargeEnough({640, 480}));
}

} // namespace
} // namespace print
