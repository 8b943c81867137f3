// The calendar layouts: layout files, page geometry, picture fitting and the built pages.
#include "calendar/CalendarLayoutFile.h"
#include "calendar/CalendarPageGeometry.h"
#include "calendar/CalendarPages.h"
#include "calendar/MonthFile.h"
#include "imaging/Codecs.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace calendar;

TEST(CalendarLayoutFile, NumbersWrapAndNameTheirFiles)
{
    // Layout numbers run from 1 to 30 and wrap at both ends, so 31 becomes 1 and a stored 0
    // becomes 30.
    EXPECT_EQ(wrapLayoutNumber(31), 1);
    EXPECT_EQ(wrapLayoutNumber(0), 30); // a stored 0 shows layout 30
    EXPECT_EQ(wrapLayoutNumber(17), 17);
    // Names follow three ranges. 1 to 9 are Vertical-n, 10 to 18 are VerticalBig-(n - 9), for
    // example 18 gives VerticalBig-9, and 19 to 30 are Horizontal-(n - 18), for example 30 gives
    // Horizontal-12.
    EXPECT_EQ(layoutBaseName(1), "Vertical-1");
    EXPECT_EQ(layoutBaseName(9), "Vertical-9");
    EXPECT_EQ(layoutBaseName(10), "VerticalBig-1");
    EXPECT_EQ(layoutBaseName(18), "VerticalBig-9");
    EXPECT_EQ(layoutBaseName(19), "Horizontal-1");
    EXPECT_EQ(layoutBaseName(30), "Horizontal-12");
    // The checks at 18 and 19 pin the boundary between the last portrait layout and the first
    // landscape one.
    EXPECT_TRUE(layoutWantsPortrait(18));
    EXPECT_FALSE(layoutWantsPortrait(19));
}

TEST(CalendarLayoutFile, MissingKeysKeepTheDefaultsAndWrittenFilesReadBack)
{
    QTemporaryDir dir;
    CalendarLayout layout;
    // Even when the file is missing and the call returns false, the layout comes back filled with
    // the Horizontal design's defaults, which the next three checks read.
    EXPECT_FALSE(readCalendarLayout(dir.filePath("none.ini"), PageDesign::Horizontal, &layout));
    EXPECT_EQ(layout.fotoWidth, 940);
    EXPECT_EQ(layout.fotoHeight, 697);
    EXPECT_EQ(layout.bandWidth, 1027);

    QFile partial(dir.filePath("partial.ini"));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    // Only three keys in three CRLF-separated sections are given; every other field must keep the
    // Vertical defaults.
    partial.write("[GENERAL]\r\nFotoHeight=700\r\n[MONTHLABEL]\r\nAlign=center\r\n[IMAGELABEL]\r\nColor=w\r\n");
    partial.close();
    ASSERT_TRUE(readCalendarLayout(partial.fileName(), PageDesign::Vertical, &layout));
    EXPECT_EQ(layout.fotoHeight, 700);
    // FotoWidth is absent from the file, so 697 here is the Vertical default. The Vertical frame
    // is 697 wide, where Horizontal's is 940.
    EXPECT_EQ(layout.fotoWidth, 697);
    EXPECT_EQ(layout.weekDayPos, 985);
    EXPECT_EQ(layout.monthAlign, LabelAlign::Center);
    // Color=w leaves imageBlack false.
    EXPECT_FALSE(layout.imageBlack);

    // Round trip: fields changed away from the Horizontal defaults must survive calendarLayoutText
    // and a fresh read.
    CalendarLayout written = defaultLayout(PageDesign::Horizontal);
    written.lineVisible = true;
    written.dayPos = 1001;
    written.imageFontSize = 21;
    written.monthAlign = LabelAlign::Right;
    QFile file(dir.filePath("h.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(calendarLayoutText(written));
    file.close();
    CalendarLayout read;
    ASSERT_TRUE(readCalendarLayout(file.fileName(), PageDesign::Horizontal, &read));
    EXPECT_TRUE(read.lineVisible);
    EXPECT_EQ(read.dayPos, 1001);
    EXPECT_EQ(read.imageFontSize, 21);
    EXPECT_EQ(read.monthAlign, LabelAlign::Right);
}

TEST(CalendarPageGeometry, PicturesAreFittedAndCutToTheFrame)
{
    struct Case {
        PageDesign design;
        QSize picture;
        QSize frame;
        QSize scaled;
        QRect cut;
    };
    // Vertical and VerticalBig fit the picture to the frame's width, and Horizontal fits it to the
    // frame's height. Only Vertical then enlarges by 15 %: 3000x4000 fits to 697x929, and 15 %
    // more gives 802x1068. An oversized side is cut centred: (802 - 697) / 2 = 52 and (1068 - 940)
    // / 2 = 64. For a short side, Vertical keeps a centred negative offset: (601 - 940) / 2 =
    // -169. VerticalBig and Horizontal instead cut the whole scaled picture from 0, for example
    // 929x697 inside the 940 frame.
    const Case cases[] = {
        // portrait in the vertical design: enlarged by 15 %, the centre cut out
        {PageDesign::Vertical, {3000, 4000}, {697, 940}, {802, 1068}, {52, 64, 697, 940}},
        // a landscape picture there is shorter than the frame: white above and below
        {PageDesign::Vertical, {4000, 3000}, {697, 940}, {802, 601}, {52, -169, 697, 940}},
        {PageDesign::VerticalBig, {3000, 4000}, {697, 700}, {697, 929}, {0, 114, 697, 700}},
        {PageDesign::VerticalBig, {4000, 3000}, {697, 700}, {697, 523}, {0, 0, 697, 523}},
        {PageDesign::Horizontal, {4000, 3000}, {940, 697}, {929, 697}, {0, 0, 929, 697}},
        {PageDesign::Horizontal, {6000, 3000}, {940, 697}, {1394, 697}, {227, 0, 940, 697}},
    };
    for (const Case& c : cases) {
        // The width is streamed with each failure so that the case at fault can be told apart.
        const PictureFit fit = fitCalendarPicture(c.design, c.picture, c.frame);
        EXPECT_EQ(fit.scaled, c.scaled) << int(c.design) << " " << c.picture.width();
        EXPECT_EQ(fit.cut, c.cut) << int(c.design) << " " << c.picture.width();
    }
}

TEST(CalendarPageGeometry, DayAreaMarginsLabelsAndLines)
{
    // Only pure white gives no margin; even 255,255,254 gives 10.
    EXPECT_EQ(dayAreaMargin(Qt::white), 0);
    EXPECT_EQ(dayAreaMargin(QColor(255, 255, 254)), 10);

    const CalendarLayout vertical = defaultLayout(PageDesign::Vertical);
    // The margin argument of 10 matches a non-white background. The 31 day boxes share the width
    // left after the margin: (698 - 10) / 31 = 22.19.
    const DayLabelBoxes v = dayLabelBoxes(vertical, {698, 1025}, 10, 10, 20);
    ASSERT_EQ(v.days.size(), 31u);
    EXPECT_EQ(v.days[0], QRect(5, 1005, 22, 20)); // (698 - 10) / 31 = 22.19
    // Box positions come from the fractional width: 30 × 22.19 = 665.8, which rounds to 666, and
    // the row's offset of 5 is added.
    EXPECT_EQ(v.days[30].left(), 666 + 5);
    // The weekday row sits at the Vertical default weekDayPos.
    EXPECT_EQ(v.weekdays[30].top(), 985);

    CalendarLayout horizontal = defaultLayout(PageDesign::Horizontal);
    // The lines vector always holds 32 entries, one per day boundary, but each is an empty
    // rectangle until lineVisible is set.
    EXPECT_EQ(dayLabelBoxes(horizontal, {1027, 697}, 0, 14, 20).lines.size(), 32u);
    EXPECT_TRUE(dayLabelBoxes(horizontal, {1027, 697}, 0, 14, 20).lines[5].isEmpty());
    horizontal.lineVisible = true;
    const DayLabelBoxes h = dayLabelBoxes(horizontal, {1027, 697}, 0, 14, 20);
    // With lines shown they lie in the band to the right of the 940 picture, 2 high, from the top
    // (y 0) to the bottom (y 697).
    EXPECT_EQ(h.lines[0], QRect(940, 0, 85, 2));
    EXPECT_EQ(h.lines[31], QRect(940, 697, 85, 2));
    // Horizontal stacks the days downwards, so day 2 starts one step of 22.48 below day 1.
    EXPECT_EQ(h.days[1].top(), 22); // 697 / 31 = 22.48

    EXPECT_EQ(monthShadowOffset(28), 2);
    EXPECT_EQ(monthShadowOffset(6), 1);
    // The shadowed box is the plain box moved by monthShadowOffset(28) = 2 in both directions.
    EXPECT_EQ(monthLabelBox(vertical, 28, 40, false), QRect(10, 936, 10, 40));
    EXPECT_EQ(monthLabelBox(vertical, 28, 40, true), QRect(12, 938, 10, 40));
}

namespace {

// Returns a pointer into page.labels for the first label with exactly this text, or nullptr when
// there is none. The pointer is valid only while the page lives.
const print::ReportLabel* findLabel(const print::ReportPage& page, const QString& text)
{
    for (const print::ReportLabel& label : page.labels)
        if (label.text == text)
            return &label;
    return nullptr;
}

int countLabels(const print::ReportPage& page, const QString& text)
{
    // Counts every label whose text matches exactly, so duplicates such as a month and its shadow
    // both count.
    return int(std::count_if(page.labels.begin(), page.labels.end(), [&](const auto& l) { return l.text == text; }));
}

} // namespace

TEST(CalendarPages, ThirtyDayMonthStartingOnSundayInTheBigGrid)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("p.jpg");
    // One picture file serves every month, and writeMonthFiles must run before
    // buildCalendarDocument can find its month files.
    imaging::savePicture(imaging::Picture(300, 400, 24, qRgb(40, 90, 160)), picture, imaging::SaveJpeg, 24, 4);
    ASSERT_TRUE(writeMonthFiles(dir.path(), 2024, CalendarLanguage::German));
    CalendarJob job;
    job.workFolder = dir.path();
    job.layout = defaultLayout(PageDesign::VerticalBig);
    job.layout.fotoHeight = 700;
    job.layout.kalenderHeight = 320;
    job.layout.weekDayPos = 760;
    job.layout.dayPos = 800;
    job.style.dayFontSize = 16;
    job.style.background = QColor(250, 240, 200);
    QStringList pictures;
    for (int i = 0; i < 9; ++i)
        pictures << picture;
    // Nine pictures give nine pages, one per picture in month order, so September is the ninth
    // page.
    const print::ReportDocument document = buildCalendarDocument(job, pictures);
    ASSERT_EQ(document.pages.size(), 9u);
    EXPECT_EQ(document.size, QSize(794, 1123));
    const print::ReportPage& september = document.pages[8];
    // The boxes are rebuilt as the builder should have laid them out: margin 10 because the
    // background is not white, and 16 for the day font size. Every label is then offset by the
    // page margin of 48.
    const DayLabelBoxes boxes = dayLabelBoxes(job.layout, {698, 1025}, 10, 16, 0);
    const QPoint margin(48, 48);
    // day 1 in cell 7 (a Sunday, red), day 30 in cell 36, nothing in cells 37 to 42
    const print::ReportLabel* first = findLabel(september, "1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->box.topLeft(), boxes.days[6].topLeft() + margin);
    EXPECT_EQ(first->font.colour, QColor(Qt::red));
    const print::ReportLabel* last = findLabel(september, "30");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->box.topLeft(), boxes.days[35].topLeft() + margin);
    EXPECT_EQ(last->font.colour, QColor(Qt::black));
    EXPECT_EQ(findLabel(september, "31"), nullptr);
    // Cells before index 6 and after index 35 must hold no label at all.
    for (int k = 0; k < 42; ++k)
        if (k < 6 || k > 35)
            for (const print::ReportLabel& label : september.labels)
                EXPECT_FALSE(label.box.topLeft() == boxes.days[size_t(k)].topLeft() + margin) << k;
    EXPECT_EQ(findLabel(september, "So")->font.colour, QColor(Qt::red));
    EXPECT_EQ(countLabels(september, "September 2024"), 2); // the month and its shadow
    // a portrait picture fills the frame's width; the picture is cut to 700 high
    ASSERT_EQ(september.pictures.size(), 1u);
    // The 2 below the top margin is part of the expected picture box, and 697x700 is the frame cut
    // from the width-fitted portrait.
    EXPECT_EQ(september.pictures[0].box, QRect(48, 48 + 2, 697, 700));
    // The printed copy is written at 300 dpi, so its width of 2178 pixels is larger than the 697
    // of the on-page box.
    EXPECT_EQ(imaging::readPictureInfo(september.pictures[0].file).width, 2178); // at 300 dpi
}

TEST(CalendarPages, VerticalRowAndHorizontalLetterPages)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("p.jpg");
    imaging::savePicture(imaging::Picture(400, 300, 24, qRgb(40, 90, 160)), picture, imaging::SaveJpeg, 24, 4);
    ASSERT_TRUE(writeMonthFiles(dir.path(), 2024, CalendarLanguage::French));
    CalendarJob job;
    job.workFolder = dir.path();
    job.layout = defaultLayout(PageDesign::Vertical);
    job.style.monthShadow = false;
    QStringList twelve;
    // Thirteen pictures are passed, but at most twelve pages are built.
    for (int i = 0; i < 13; ++i)
        twelve << picture;
    const print::ReportDocument vertical = buildCalendarDocument(job, twelve);
    ASSERT_EQ(vertical.pages.size(), 12u); // at most one page per month
    // September 2024 starts on a Sunday: day 1 in label 1, Sunday-coloured; label 31 stays empty
    const print::ReportPage& september = vertical.pages[8];
    // Margin 0 because the default background is white, and 10 for the default day font size.
    // Vertical lays days in a single row, so day 1 goes to box 0 whatever the weekday.
    const DayLabelBoxes boxes = dayLabelBoxes(job.layout, {698, 1025}, 0, 10, 0);
    EXPECT_EQ(findLabel(september, "1")->box.topLeft(), boxes.days[0].topLeft() + QPoint(48, 48));
    EXPECT_EQ(findLabel(september, "1")->font.colour, QColor(Qt::red));
    // Month files in French give the weekday short name Di for Sunday.
    EXPECT_EQ(findLabel(september, "Di")->box.topLeft(), boxes.weekdays[0].topLeft() + QPoint(48, 48));
    // With monthShadow off the month label appears only once.
    EXPECT_EQ(countLabels(september, "Septembre 2024"), 1);
    for (const print::ReportLabel& label : september.labels)
        EXPECT_NE(label.box.topLeft(), boxes.days[30].topLeft() + QPoint(48, 48));

    // Letter in landscape is 960 wide inside its margins: the 1027 band is scaled to fit
    job.inch = true;
    job.layout = defaultLayout(PageDesign::Horizontal);
    job.layout.lineVisible = true;
    const print::ReportDocument horizontal = buildCalendarDocument(job, {picture});
    ASSERT_EQ(horizontal.pages.size(), 1u);
    // job.inch selects Letter, landscape for the Horizontal design: 1056 wide with 48 margins
    // leaves 960 for the 1027-wide band.
    EXPECT_EQ(horizontal.size, QSize(1056, 816));
    int right = 0;
    for (const print::ReportLabel& label : horizontal.pages[0].labels)
        right = std::max(right, label.box.right());
    // The rightmost label must end inside the right margin and within 10 of it, which shows the
    // band was scaled down rather than cut or left at full size.
    EXPECT_LE(right, 1056 - 48);
    EXPECT_GT(right, 1056 - 48 - 10);
}

TEST(CalendarPages, MissingMonthFileEndsTheRun)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("p.jpg");
    imaging::savePicture(imaging::Picture(40, 30, 24, qRgb(40, 90, 160)), picture, imaging::SaveJpeg, 24, 4);
    CalendarJob job;
    job.workFolder = dir.path();
    // No month files were written to the work folder, so building the first page throws.
    EXPECT_THROW(buildCalendarDocument(job, {picture}), std::runtime_error);
}

TEST(CalendarPages, CameraPicturesAreTurnedUprightFirst)
{
    // 3072 x 2304 stored, orientation 6: a portrait picture
    KORVANI_REQUIRE_SAMPLE(camera, "digicam_corpus/Canon/Powershot SX150IS/IMG_1036.JPG");
    QTemporaryDir dir;
    ASSERT_TRUE(writeMonthFiles(dir.path(), 2024, CalendarLanguage::German));
    CalendarJob job;
    job.workFolder = dir.path();
    job.layout = defaultLayout(PageDesign::VerticalBig);
    job.layout.fotoHeight = 700;
    const print::ReportDocument document = buildCalendarDocument(job, {camera});
    ASSERT_EQ(document.pages.size(), 1u);
    // The sample stores a landscape picture whose orientation tag makes it portrait. Only after
    // turning it upright does width-fitting fill the 697x700 frame; left landscape it would give
    // 697x523, as in the fitting table.
    EXPECT_EQ(document.pages[0].pictures[0].box.size(), QSize(697, 700));
}
