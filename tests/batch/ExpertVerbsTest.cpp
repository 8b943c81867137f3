// korvani-cli histogram, skew, radial, straighten, splash and focus.
#include "TestSupport.h"

#include "fx/ChromaKey.h"
#include "fx/Histogram.h"
#include "fx/MaskedEffects.h"
#include "fx/RadialStretch.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the korvani-cli binary from the test program folder with the given arguments and returns
// its exit code; standard output and error are captured only when a buffer is passed.
int cli(const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr)
{
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, out, err);
}

// Builds the same 64 x 48 picture on every call, so a test can feed it to the CLI as a file and
// also rebuild it in process for comparison; for example, at x = 10, y = 5 the three bytes are 30,
// 195 and 40 + 50 % 150 = 90.
imaging::Picture colourful()
{
    imaging::Picture p(64, 48);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            uchar* q = p.scanLine(y) + 3 * x;
            q[0] = uchar(x * 3);
            q[1] = uchar(200 - y);
            q[2] = uchar(40 + (x * y) % 150);
        }
    return p;
}

// Gives each test a fresh temporary folder holding in.bmp, written from colourful(); output()
// reads the verb's out.bmp back as 24-bit.
class ExpertVerbs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a valid folder every path below would be meaningless, so setup stops here.
        ASSERT_TRUE(dir_.isValid());
        in_ = dir_.filePath("in.bmp");
        imaging::savePicture(colourful(), in_, imaging::SaveBmp, 24, 4);
    }
    imaging::Picture output() const { return imaging::loadPicture(dir_.filePath("out.bmp"), 24); }
    QString out() const { return dir_.filePath("out.bmp"); }

    QTemporaryDir dir_;
    QString in_;
};

} // namespace

TEST_F(ExpertVerbs, HistogramPrintsTheFourListsOfTheArea)
{
    QByteArray text;
    ASSERT_EQ(cli({"histogram", in_, "--rect", "5", "6", "20", "10"}, &text), 0);
    const QStringList lines = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4 * 257);
    const fx::Histogram expected = fx::histogramOf(colourful(), QRect(5, 6, 20, 10));
    EXPECT_EQ(lines[0], "Grau");
    EXPECT_EQ(lines.mid(1, 256), fx::histogramLines(expected.grey));
    EXPECT_EQ(lines[257 * 2], QString::fromUtf8("Grün"));
    EXPECT_EQ(lines.mid(257 * 3 + 1, 256), fx::histogramLines(expected.blue));

    // A --rect with one number instead of four, and four bare numbers without --rect, are both
    // usage errors with code 2.
    EXPECT_EQ(cli({"histogram", in_, "--rect", "5"}), 2);
    EXPECT_EQ(cli({"histogram", in_, "1", "2", "3", "4"}), 2);
}

TEST_F(ExpertVerbs, SkewAndStraighten)
{
    imaging::Picture line(400, 300, 24, qRgb(240, 240, 240));
    for (int y = 148; y < 153; ++y)
        for (int x = 40; x < 360; ++x)
            std::fill_n(line.scanLine(y) + 3 * x, 3, uchar(20));
    // A 5-pixel-high dark bar, 320 pixels wide, is rotated by 650, and the skew verb is expected
    // to report this as about -6.5.
    imaging::rotatePicture(line, 650, false, qRgb(240, 240, 240));
    imaging::savePicture(line, in_, imaging::SaveBmp, 24, 4);
    QByteArray text;
    ASSERT_EQ(cli({"skew", in_}, &text), 0);
    EXPECT_NEAR(text.trimmed().toDouble(), -6.5, 0.2);

    ASSERT_EQ(cli({"straighten", in_, "-o", out()}), 0);
    const imaging::Picture straight = output();
    // The straightened picture comes out narrower than the 400-pixel input, and measuring it again
    // gives a skew of about 0.
    EXPECT_LT(straight.width(), 400);
    ASSERT_EQ(cli({"skew", out()}, &text), 0);
    EXPECT_NEAR(text.trimmed().toDouble(), 0.0, 0.2);
}

TEST_F(ExpertVerbs, RadialTakesOneSetOrThree)
{
    // Four values apply one parameter set to every channel.
    ASSERT_EQ(cli({"radial", "0.5", "0", "0", "0.5", in_, "-o", out()}), 0);
    EXPECT_TRUE(output() == fx::radialStretched(colourful(), fx::RadialStretchParameters::allChannels({0.5, 0, 0, 0.5})));

    // With twelve values, the second and third sets, given as 0 0 0 1, must give the same result
    // as default-constructed sets.
    ASSERT_EQ(cli({"radial", "0.2", "0", "0", "0.8", "0", "0", "0", "1", "0", "0", "0", "1", in_, "-o", out()}), 0);
    EXPECT_TRUE(output() == fx::radialStretched(colourful(), {{0.2, 0, 0, 0.8}, {}, {}}));

    // Five values, which is neither four nor twelve, are refused, as is a first value of 2.
    EXPECT_EQ(cli({"radial", "0.2", "0", "0", "0.8", "0", in_, "-o", out()}), 2);
    EXPECT_EQ(cli({"radial", "2", "0", "0", "0.8", in_, "-o", out()}), 2);
}

TEST_F(ExpertVerbs, SplashAndFocusWorkOnTheirSelection)
{
    // With --ellipse, the result must equal an elliptical mask filled with 255 inside the
    // rectangle, passed to applyColorSplash with false.
    ASSERT_EQ(cli({"splash", "10", "10", "30", "20", "--ellipse", in_, "-o", out()}), 0);
    imaging::Picture expected = colourful();
    fx::SelectionMask ellipse(expected.size());
    ellipse.selectEllipse(QRect(10, 10, 30, 20), 255);
    fx::applyColorSplash(expected, ellipse, false);
    EXPECT_TRUE(output() == expected);

    // Without --ellipse the selection is a rectangle; the 128 in the expected parameters is not on
    // the command line, so the verb must supply it itself.
    ASSERT_EQ(cli({"focus", "VIGNETTE", "10", "10", "30", "20", "--steps", "3", in_, "-o", out()}), 0);
    expected = colourful();
    fx::SelectionMask rect(expected.size());
    rect.selectRectangle(QRect(10, 10, 30, 20), 255);
    fx::runFocus(expected, rect, {fx::FocusEffect::Vignette, 3, 128});
    EXPECT_TRUE(output() == expected);

    // SEPIA is not accepted as a focus effect, and --steps 9 is refused.
    EXPECT_EQ(cli({"focus", "SEPIA", "10", "10", "30", "20", in_, "-o", out()}), 2);
    EXPECT_EQ(cli({"focus", "BLUR", "10", "10", "30", "20", "--steps", "9", in_, "-o", out()}), 2);
    // A selection wholly outside the picture is refused, and nothing is written.
    EXPECT_EQ(cli({"splash", "500", "500", "30", "20", in_, "-o", dir_.filePath("none.bmp")}), 2);
    EXPECT_FALSE(QFile::exists(dir_.filePath("none.bmp")));
}

TEST_F(ExpertVerbs, KeyEstimatePrintsWhatChromakeyTakes)
{
    imaging::Picture background(60, 45, 24, qRgb(10, 20, 200));
    uchar* odd = background.scanLine(3) + 3 * 3; // between the samples of a 20-pixel area
    odd[0] = 144;
    odd[1] = 32;
    odd[2] = 16;
    const QString file = dir_.filePath("blue.bmp");
    imaging::savePicture(background, file, imaging::SaveBmp, 24, 4);
    // The in-process estimate over the top-left 20 x 20 area must still give the background
    // colour, even with the odd pixel at (3, 3).
    const fx::KeyEstimate expected = fx::estimateKeyColour(background, QRect(0, 0, 20, 20));
    ASSERT_EQ(expected.key, qRgb(10, 20, 200));

    QByteArray text;
    ASSERT_EQ(cli({"keyestimate", file, "--rect", "0", "0", "20", "20"}, &text), 0);
    EXPECT_EQ(QString::fromUtf8(text),
              QStringLiteral("Key: 0A14C8\nTolerance: %1\n").arg(int(expected.tolerance * 1000)));
    // Without --rect the verb chooses its own area and reports a tolerance of 1 for this plain
    // background.
    ASSERT_EQ(cli({"keyestimate", file}, &text), 0);
    EXPECT_EQ(QString::fromUtf8(text), QStringLiteral("Key: 0A14C8\nTolerance: 1\n")) << "a steady cell";
    // A rectangle wholly outside the 60 x 45 picture gives code 1, not the usage code 2.
    EXPECT_EQ(cli({"keyestimate", file, "--rect", "100", "100", "5", "5"}), 1);
}
