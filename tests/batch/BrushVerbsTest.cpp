// korvani-cli stroke (one brush stroke through the points, as the brush windows paint it) and
// chromakey (the cut-out's chroma key) and morph (one application of the morphing brush).
#include "TestSupport.h"

#include "fx/BrushStroke.h"
#include "fx/ChromaKey.h"
#include "fx/MorphMap.h"
#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns only the exit code; stdout is discarded and stderr is captured only when err is given.
int cli(const QStringList& args, QByteArray* err = nullptr)
{
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, nullptr, err);
}

// Reads the third byte of the pixel as red and the first as blue.
QRgb pixel(const imaging::Picture& p, int x, int y)
{
    const uchar* c = p.scanLine(y) + 3 * x;
    return qRgb(c[2], c[1], c[0]);
}

class BrushVerbs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        in_ = dir_.filePath("in.bmp");
        // Each test starts from a 60x40 mid-grey BMP.
        imaging::savePicture(imaging::Picture(60, 40, 24, qRgb(128, 128, 128)), in_, imaging::SaveBmp, 24, 4);
    }
    QString out() const { return dir_.filePath("out.bmp"); }

    QTemporaryDir dir_;
    QString in_;
};

TEST_F(BrushVerbs, StrokeThroughThePointsBlendsUnderTheTip)
{
    // A hard-edged square tip of size 10 through (10,20), (50,20), (50,35), so two legs: one along
    // y = 20 and one down x = 50.
    ASSERT_EQ(cli({"stroke", in_, "--op", "softlight", "--colour", "FFFFFF", "--size", "10", "--edge", "0",
                   "--square", "10", "20", "50", "20", "50", "35", "-o", out()}),
              0);
    const imaging::Picture painted = imaging::loadPicture(out(), 24);
    EXPECT_EQ(pixel(painted, 30, 20), qRgb(191, 191, 191)) << "white soft light lightens 128 to 191";
    EXPECT_EQ(pixel(painted, 50, 30), qRgb(191, 191, 191)) << "the second leg";
    // (30,5) lies 15 above the first leg, outside a tip of size 10, so it keeps 128.
    EXPECT_EQ(pixel(painted, 30, 5), qRgb(128, 128, 128));

    // The same stroke as the brush windows merge it.
    ASSERT_EQ(cli({"stroke", in_, "--colour", "0000FF", "--size", "20", "--edge", "30", "--opacity", "128", "30",
                   "20", "-o", out()}),
              0);
    // Reference made with the library: one circle stamp of size 20 at (30,20), then the stroke
    // with the values the call above gives as --size, --edge, --opacity and --colour. The whole
    // picture must match.
    imaging::Picture expected(60, 40, 24, qRgb(128, 128, 128));
    fx::StrokeMask mask(fx::BrushShape::Circle, 20);
    mask.stamp({30, 20});
    fx::applyBrushStroke(expected, mask, {{fx::BrushShape::Circle, 20, 30, 128}, qRgb(0, 0, 255)});
    EXPECT_TRUE(imaging::loadPicture(out(), 24) == expected);
}

TEST_F(BrushVerbs, MistakesGetOneClearLine)
{
    QByteArray err;
    // Three numbers leave the second point with an X but no Y.
    EXPECT_EQ(cli({"stroke", in_, "10", "20", "30", "-o", out()}, &err), 2);
    EXPECT_TRUE(err.startsWith("korvani-cli: stroke: the points need an X and a Y each")) << err.constData();
    // softlight is accepted above, multiply is not.
    EXPECT_EQ(cli({"stroke", in_, "--op", "multiply", "10", "20", "-o", out()}, &err), 2);
    EXPECT_TRUE(err.startsWith("korvani-cli: stroke: 'multiply' is no blend operation")) << err.constData();
}

TEST_F(BrushVerbs, ChromaKeyWritesTheTransparencyItComputes)
{
    // Key green everywhere, then the right half from x = 15 gets zero in the first two bytes and
    // 220 in the third.
    imaging::Picture object(30, 20, 24, qRgb(0, 255, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 15; x < 30; ++x) {
            uchar* p = object.scanLine(y) + 3 * x;
            p[0] = 0;
            p[1] = 0;
            p[2] = 220;
        }
    const QString in = dir_.filePath("object.bmp");
    imaging::savePicture(object, in, imaging::SaveBmp, 24, 4);
    const QString png = dir_.filePath("cut.png");
    ASSERT_EQ(cli({"chromakey", in, "--key", "00FF00", "--feather", "3", "-o", png}), 0);

    // The reference is converted to 32 bits so applyChromaKey has a fourth byte per pixel for
    // alpha, read below at 4 * x + 3.
    imaging::Picture expected = imaging::Picture::fromImage(object.image(), 32);
    fx::ChromaKeyParameters key;
    key.key = qRgb(0, 255, 0);
    key.feather = 3;
    fx::applyChromaKey(expected, key);
    const QImage written(png);
    ASSERT_TRUE(written.hasAlphaChannel());
    // Two columns beside the colour border at x = 15, where a feather of 3 can give partial alpha,
    // and one deep in each half.
    for (int x : {2, 15, 16, 25})
        EXPECT_EQ(qAlpha(written.pixel(x, 10)), expected.scanLine(10)[4 * x + 3]) << x;
    EXPECT_EQ(qAlpha(written.pixel(2, 10)), 0);
    EXPECT_EQ(qAlpha(written.pixel(25, 10)), 255);

    QByteArray err;
    // The same call without --key is refused with exit 2.
    EXPECT_EQ(cli({"chromakey", in, "-o", png}, &err), 2);
    EXPECT_TRUE(err.startsWith("korvani-cli: chromakey: needs --key RRGGBB")) << err.constData();
}

TEST_F(BrushVerbs, MorphAppliesTheBrushAsTheWindowDoes)
{
    // Bytes x * 4 (at most 236), y * 6 (at most 234) and x * y modulo 256, so a displaced pixel
    // changes the output.
    imaging::Picture picture(60, 40, 24);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            uchar* p = picture.scanLine(y) + 3 * x;
            p[0] = uchar(x * 4);
            p[1] = uchar(y * 6);
            p[2] = uchar((x * y) % 256);
        }
    const QString in = dir_.filePath("grid.bmp");
    imaging::savePicture(picture, in, imaging::SaveBmp, 24, 4);
    ASSERT_EQ(cli({"morph", in, "--tool", "twirl", "--button", "right", "--param", "60", "--size", "30", "--at", "25",
                   "18", "--repeat", "2", "--scale", "150", "-o", out()}),
              0);
    fx::MorphBrushParameters brush;
    brush.tool = fx::MorphTool::Twirl;
    brush.parameter = 60;
    brush.size = 30;
    // --repeat 2 and --scale 150 reach morphPicture as 2 and 1.5.
    const imaging::Picture expected = fx::morphPicture(picture, brush, fx::MorphButton::Right, {25, 18}, 2, 1.5);
    // If the twirl left the picture unchanged, the equality check below would prove nothing.
    EXPECT_FALSE(expected == picture);
    EXPECT_TRUE(imaging::loadPicture(out(), 24) == expected);

    QByteArray err;
    // bend is not one of the four tools.
    EXPECT_EQ(cli({"morph", in, "--tool", "bend", "--at", "1", "1", "-o", out()}, &err), 2);
    EXPECT_TRUE(err.startsWith("korvani-cli: morph: --tool takes warp, zoom, twirl, petal, not 'bend'")) << err.constData();
    // The position given without --at is refused.
    EXPECT_EQ(cli({"morph", in, "1", "1", "-o", out()}, &err), 2);
    EXPECT_TRUE(err.startsWith("korvani-cli: morph: needs the brush position as --at X Y")) << err.constData();
}

TEST_F(BrushVerbs, ChromaKeyNoiseRemovesSpecks)
{
    // A 20x20 key-green picture with one non-key pixel at (5,5).
    imaging::Picture object(20, 20, 24, qRgb(0, 255, 0));
    uchar* speck = object.scanLine(5) + 3 * 5;
    speck[0] = 0, speck[1] = 0, speck[2] = 220;
    const QString in = dir_.filePath("speck.bmp");
    imaging::savePicture(object, in, imaging::SaveBmp, 24, 4);
    const QString png = dir_.filePath("cut.png");
    // Without --noise the lone pixel stays opaque.
    ASSERT_EQ(cli({"chromakey", in, "--key", "00FF00", "--feather", "0", "-o", png}), 0);
    EXPECT_EQ(qAlpha(QImage(png).pixel(5, 5)), 255);
    // With --noise the same pixel becomes fully transparent.
    ASSERT_EQ(cli({"chromakey", in, "--key", "00FF00", "--feather", "0", "--noise", "-o", png}), 0);
    EXPECT_EQ(qAlpha(QImage(png).pixel(5, 5)), 0);
}

} // namespace
