// korvani-cli colour R G B IN -o OUT and sharpness P IN -o OUT: the adjustment dialog's
// colour factors and sharpness slider on one picture.
#include "TestSupport.h"

#include "fx/ColourFactors.h"
#include "fx/Sharpness.h"
#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Standard output is thrown away; only standard error goes back to the caller.
int cli(const QStringList& args, QByteArray* err)
{
    QByteArray out;
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, &out, err);
}

// Byte i of row y is (i * 7 + y * 13) mod 256; for example, row 1, byte 40 is 293 mod 256 = 37.
imaging::Picture gradient()
{
    imaging::Picture picture(32, 16);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int i = 0; i < picture.width() * 3; ++i)
            row[i] = uchar((i * 7 + y * 13) % 256);
    }
    return picture;
}

class LeadEffectsVerbs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        in_ = dir_.filePath("in.bmp");
        imaging::savePicture(gradient(), in_, imaging::SaveBmp, 24, 4);
    }
    QTemporaryDir dir_;
    QString in_;
};

} // namespace

// Each case pairs CLI arguments with the in-process call whose result the output must equal; the
// expected picture is rebuilt from gradient() for every case, and out.bmp is overwritten each
// time.
TEST_F(LeadEffectsVerbs, ColourAndSharpnessWriteWhatTheDialogComputes)
{
    struct Case {
        QStringList args;
        std::function<void(imaging::Picture&)> expected;
    };
    const Case cases[] = {
        {{"colour", "100", "83", "34"}, [](imaging::Picture& p) { fx::applyColourFactors(p, fx::kSepiaFactors); }},
        {{"colour", "10", "100", "55"}, [](imaging::Picture& p) { fx::applyColourFactors(p, {10, 100, 55}); }},
        {{"sharpness", "-1000"}, [](imaging::Picture& p) { fx::applySharpness(p, {-1000}); }},
        {{"sharpness", "-2"}, [](imaging::Picture&) {}}, // radius 0
        {{"sharpness", "350"}, [](imaging::Picture& p) { fx::applySharpness(p, {350}); }},
    };
    for (const Case& c : cases) {
        const QString out = dir_.filePath("out.bmp");
        QByteArray err;
        ASSERT_EQ(cli(c.args + QStringList{in_, "-o", out}, &err), 0) << c.args.join(' ').toStdString() << err.toStdString();
        imaging::Picture expected = gradient();
        c.expected(expected);
        EXPECT_EQ(imaging::loadPicture(out), expected) << c.args.join(' ').toStdString();
    }
}

// Every argument set here must exit with 2, print something on standard error and leave no
// bad.bmp: factors of 9 or 101, only two factors, sharpness 1001, or a non-number.
TEST_F(LeadEffectsVerbs, ValuesOutsideTheSlidersAreUsageErrors)
{
    for (const QStringList& args : {QStringList{"colour", "9", "100", "100"}, QStringList{"colour", "100", "101", "50"},
                                    QStringList{"colour", "50", "50"}, QStringList{"sharpness", "1001"},
                                    QStringList{"sharpness", "soft"}}) {
        QByteArray err;
        EXPECT_EQ(cli(args + QStringList{in_, "-o", dir_.filePath("bad.bmp")}, &err), 2) << args.join(' ').toStdString();
        EXPECT_FALSE(err.isEmpty());
        EXPECT_FALSE(QFile::exists(dir_.filePath("bad.bmp")));
    }
    QByteArray err;
    // A missing input file gives code 1 instead of the usage code.
    EXPECT_EQ(cli({"sharpness", "10", dir_.filePath("missing.bmp"), "-o", dir_.filePath("x.bmp")}, &err), 1);
}
