// The rules behind the RAW import window: white-balance checks, output size, the hand-over
// file's name, histogram scaling and the tuned gamma curve.

#include "raw/RawCharts.h"
#include "raw/RawDecodeJob.h"
#include "raw/RawImportTuning.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RawImportTuning, WhiteBalanceChecks)
{
    // Each row sets the two balance switches and the three custom multipliers as text, the way the
    // panel's edit fields hold them.
    struct Case {
        bool autoWb, cameraWb;
        const char* r;
        const char* g;
        const char* b;
        raw::WhiteBalanceCheck expected;
    };
    using C = raw::WhiteBalanceCheck;
    // Traced through the rows: a zero green between non-zero red and blue is NotLogical, and so is
    // an unreadable "x" in its place. All zeros or all values set is Fine, and 0.005 passes
    // because no value is above 0.01. With camera or auto balance on, any custom value, even
    // 0.002, gives WillNotBeUsed, while all zeros stay Fine.
    const Case cases[] = {
        {false, false, "1.2", "0", "1.1", C::NotLogical},
        {false, false, "0", "0", "0", C::Fine},
        {false, false, "1.2", "1", "1.1", C::Fine},
        {false, false, "0.005", "0", "0", C::Fine}, // nothing above 0.01
        {false, false, "1.2", "x", "1.1", C::NotLogical}, // unreadable counts as 0
        {false, true, "1.5", "0", "0", C::WillNotBeUsed},
        {true, false, "0", "0", "0.002", C::WillNotBeUsed},
        {true, true, "0", "0", "0", C::Fine},
    };
    for (const Case& c : cases) {
        raw::RawTuning t = raw::defaultRawTuning();
        t.autoWhiteBalance = c.autoWb;
        t.cameraWhiteBalance = c.cameraWb;
        t.custom[0] = c.r;
        t.custom[1] = c.g;
        t.custom[2] = c.b;
        // The streamed multipliers name the failing row, since the loop gives no case number of
        // its own.
        EXPECT_EQ(raw::checkWhiteBalance(t), c.expected) << c.r << ' ' << c.g << ' ' << c.b;
    }
    EXPECT_TRUE(raw::whiteBalanceMessage(C::NotLogical).endsWith("This is not valid."));
    EXPECT_TRUE(raw::whiteBalanceMessage(C::WillNotBeUsed).endsWith("will NOT BE USED."));
}

TEST(RawImportTuning, LiveParametersFromThePanel)
{
    raw::RawTuning t = raw::defaultRawTuning();
    t.brightness = 250;
    t.custom[3] = "1.25";
    t.noise = 3;
    t.quality = 3;
    t.colourSpace = 4;
    // As the expectations trace it, brightness 250 reaches the library as 2.5, the text "1.25" as
    // 1.25 and noise level 3 as a threshold of 500. Quality and colour space pass unchanged, and
    // camera balance stays 1 from the defaults.
    const RawLiveParams p = raw::liveParamsOf(t);
    EXPECT_FLOAT_EQ(p.brightness, 2.5f);
    EXPECT_EQ(p.cameraWhiteBalance, 1);
    EXPECT_FLOAT_EQ(p.customMultipliers[3], 1.25f);
    EXPECT_FLOAT_EQ(p.noiseThreshold, 500.0f);
    EXPECT_EQ(p.quality, 3);
    EXPECT_EQ(p.colourSpace, 4);
}

TEST(RawImportTuning, HandOverFilesCountUpPerRawFile)
{
    // The folder works with or without a trailing slash. Only the last suffix is dropped, so
    // "shot.2024.nef" keeps ".2024", and the counter follows a hyphen.
    EXPECT_EQ(raw::rawHandOverFile("/w/temp1/", "A.CR2", 1), "/w/temp1/A-1.bmp");
    EXPECT_EQ(raw::rawHandOverFile("/w/temp1", "A.CR2", 2), "/w/temp1/A-2.bmp");
    EXPECT_EQ(raw::rawHandOverFile("/w/", "shot.2024.nef", 3), "/w/shot.2024-3.bmp");
}

TEST(RawOutputSize, CameraAndUserRotation)
{
    raw::RawSizes sizes;
    sizes.width = 300;
    sizes.height = 200;
    // User rotation -1 keeps the size the library reports. In these cases width and height swap
    // when user and camera rotation differ by a quarter turn (90 against 0, 0 against 270). They
    // stay when the two differ by a half or full turn (270 against 90, 180 against 180).
    EXPECT_EQ(raw::rawOutputSize(sizes, 90, -1), QSize(300, 200)); // as reported
    EXPECT_EQ(raw::rawOutputSize(sizes, 90, 0), QSize(200, 300));  // turned back
    EXPECT_EQ(raw::rawOutputSize(sizes, 0, 270), QSize(200, 300));
    EXPECT_EQ(raw::rawOutputSize(sizes, 270, 90), QSize(300, 200));
    EXPECT_EQ(raw::rawOutputSize(sizes, 180, 180), QSize(300, 200));
}

TEST(RawCharts, ASingleSpikeLeavesTheOtherColumnsReadable)
{
    // Four blocks of 8192 bins; only the first block holds counts until the colour part below.
    std::vector<uint32_t> h(4 * 8192, 0);
    h[0] = 1000000;          // column 0: 1000
    h[100] = 400;            // column 3: 20
    h[200] = 100;            // column 5: 10
    // The expected column heights are the square roots of the counts: 1000000 gives 1000, 400
    // gives 20 and 100 gives 10.
    const auto columns = raw::histogramColumns(h.data());
    EXPECT_EQ(columns[0], 1000);
    EXPECT_EQ(columns[3], 20);
    // The scale is the tallest column other than the 1000 spike, so the spike does not flatten the
    // rest.
    EXPECT_EQ(raw::histogramScale(columns), 20);
    h[8191] = 1;
    // The last bin of the block, 8191, lands in column 191.
    EXPECT_EQ(raw::histogramColumns(h.data())[191], 1);

    // Only red: the whiteness chart, drawn white; the spike is cut to the scale.
    const raw::HistogramChart chart = raw::drawHistogram(h, 50, "(RAW)");
    EXPECT_EQ(chart.caption, "Whiteness Histogram Of Image - (RAW)");
    EXPECT_EQ(chart.image.pixel(0, 0), qRgb(255, 255, 255));
    // Column 5 holds 10, half of the scale 20, so in a 50-row chart rows 25 and below are white
    // and row 24 stays black.
    EXPECT_EQ(chart.image.pixel(5, 24), qRgb(0, 0, 0));
    EXPECT_EQ(chart.image.pixel(5, 25), qRgb(255, 255, 255)); // half the scale: 25 of 50 rows

    // Red and green overlap as yellow, green alone is lime.
    for (int b = 0; b < 8192; b += 43) {
        // Green gets 10000 in every 43rd bin and blue is cleared there, so the colour mixing alone
        // decides each bottom-row pixel.
        h[8192 + b] = 10000;
        h[2 * 8192 + b] = 0;
    }
    h[2 * 8192 + 43] = 4;
    h[2 * 8192 + 86] = 4;
    const raw::HistogramChart rgb = raw::drawHistogram(h, 50, "(BMP)");
    EXPECT_EQ(rgb.caption, "R-G-B Histogram Of Image - (BMP)");
    // Bottom row: column 0 has the red spike and green, giving yellow; column 10 has green only;
    // column 1 has the blue of bin 43 over green, giving cyan.
    EXPECT_EQ(rgb.image.pixel(0, 49), qRgb(255, 255, 0));
    EXPECT_EQ(rgb.image.pixel(10, 49), qRgb(0, 255, 0));
    EXPECT_EQ(rgb.image.pixel(1, 49), qRgb(0, 255, 255)); // blue over lime
}

TEST(RawCharts, TunedCurveScaleByBisection)
{
    // The bisection result is checked to within 0.0005.
    EXPECT_NEAR(raw::tunedCurveScale(0.45), 1.0957, 0.0005);
    const QImage chart = raw::drawGammaChart({});
    // The chart is square, 499 by 499, with the input running down the rows.
    EXPECT_EQ(chart.size(), QSize(499, 499));
    // Input 0.5 is row 249; its plain power curve 0.5^0.45 lies in column 365, while the standard
    // and the tuned curve (equal at G 0.45) meet near column 352.
    EXPECT_EQ(chart.pixel(365, 249), qRgb(0, 255, 255));
    // Column 300 on the same row lies left of all the curves and stays black.
    EXPECT_EQ(chart.pixel(300, 249), qRgb(0, 0, 0));
}

TEST(RawCharts, OutputHistogramCountsTheEightBitPicture)
{
    QImage picture(2, 1, QImage::Format_RGB888);
    picture.setPixel(0, 0, qRgb(10, 20, 30));
    picture.setPixel(1, 0, qRgb(10, 21, 29));
    // Mode 1 counts each channel on its own, putting 8-bit value v into bin 32·v of that channel's
    // 8192-bin block, so both red values of 10 land in bin 320.
    const std::vector<uint32_t> h = raw::outputHistogram(picture, 1);
    EXPECT_EQ(h[32 * 10], 2u);
    EXPECT_EQ(h[8192 + 32 * 21], 1u);
    EXPECT_EQ(h[2 * 8192 + 32 * 29], 1u);
    // Mode 3 counts the mean of each pixel instead: (10+20+30)/3 and (10+21+29)/3 are both 20, so
    // bin 640 gets 2 and the green bin for 21 stays 0.
    const std::vector<uint32_t> mean = raw::outputHistogram(picture, 3);
    EXPECT_EQ(mean[32 * 20], 2u);
    EXPECT_EQ(mean[8192 + 32 * 21], 0u);
}

} // namespace
