// korvani-cli stroke: one brush stroke through the points, as the brush windows paint it.
#include "TestSupport.h"

#include "fx/BrushStroke.h"
#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int cli(const QStringList& args, QByteArray* err = nullptr)
{
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, nullptr, err);
}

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
        imaging::savePicture(imaging::Picture(60, 40, 24, qRgb(128, 128, 128)), in_, imaging::SaveBmp, 24, 4);
    }
    QString out() const { return dir_.filePath("out.bmp"); }

    QTemporaryDir dir_;
    QString in_;
};

TEST_F(BrushVerbs, StrokeThroughThePointsBlendsUnderTheTip)
{
    ASSERT_EQ(cli({"stroke", in_, "--op", "softlight", "--colour", "FFFFFF", "--size", "10", "--edge", "0",
                   "--square", "10", "20", "50", "20", "50", "35", "-o", out()}),
              0);
    const imaging::Picture painted = imaging::loadPicture(out(), 24);
    EXPECT_EQ(pixel(painted, 30, 20), qRgb(191, 191, 191)) << "white soft light lightens 128 to 191";
    EXPECT_EQ(pixel(painted, 50, 30), qRgb(191, 191, 191)) << "the second leg";
    EXPECT_EQ(pixel(painted, 30, 5), qRgb(128, 128, 128));

    // The same stroke as the brush windows merge it.
    ASSERT_EQ(cli({"stroke", in_, "--colour", "0000FF", "--size", "20", "--edge", "30", "--opacity", "128", "30",
                   "20", "-o", out()}),
              0);
    imaging::Picture expected(60, 40, 24, qRgb(128, 128, 128));
    fx::StrokeMask mask(fx::BrushShape::Circle, 20);
    mask.stamp({30, 20});
    fx::applyBrushStroke(expected, mask, {{fx::BrushShape::Circle, 20, 30, 128}, qRgb(0, 0, 255)});
    EXPECT_TRUE(imaging::loadPicture(out(), 24) == expected);
}

TEST_F(BrushVerbs, MistakesGetOneClearLine)
{
    QByteArray err;
    EXPECT_EQ(cli({"stroke", in_, "10", "20", "30", "-o", out()}, &err), 2);
    EXPECT_TRUE(err.startsWith("korvani-cli: stroke: the points need an X and a Y each")) << err.constData();
    EXPECT_EQ(cli({"stroke", in_, "--op", "multiply", "10", "20", "-o", out()}, &err), 2);
    EXPECT_TRUE(err.startsWith("korvani-cli: stroke: 'multiply' is no blend operation")) << err.constData();
}

} // namespace
