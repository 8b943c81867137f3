// korvani-cli manual "ENTRY" VALUE [--extra N] [--seed S], adjust B C K, autoimprove
#include "TestSupport.h"

#include "imaging/Codecs.h"
#include "manual/ZudDrawImage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int cli(const QStringList& args, QByteArray* err)
{
    QByteArray out;
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, &out, err);
}

// Builds a 40 x 3 picture: bytes 0 and 2 both equal x * 6 (0 to 234), and byte 1 is 100 + y * 40
// (100, 140 or 180).
imaging::Picture rampPicture()
{
    imaging::Picture p(40, 3, 24, qRgb(0, 0, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 40; ++x) {
            uchar* px = p.scanLine(y) + 3 * x;
            px[0] = uchar(x * 6);
            px[1] = uchar(100 + y * 40);
            px[2] = uchar(x * 6);
        }
    return p;
}

class ManualVerbs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        in_ = dir_.filePath("in.bmp");
        imaging::savePicture(rampPicture(), in_, imaging::SaveBmp, 24, 4);
    }
    // Adds the input and -o out.bmp to the arguments, expects exit code 0 and reads the result
    // back as 24-bit; a failed run is recorded, but the load still happens.
    imaging::Picture run(const QStringList& args)
    {
        const QString out = dir_.filePath("out.bmp");
        QByteArray err;
        EXPECT_EQ(cli(args + QStringList{in_, "-o", out}, &err), 0) << err.toStdString();
        return imaging::loadPicture(out, 24);
    }
    // Builds the reference result: a TjanDrawImage host constructed with 9 gets the ramp picture,
    // f is applied to it, and its WorkBitmap is returned.
    imaging::Picture onHost(const std::function<void(manual::TjanDrawImage&)>& f)
    {
        manual::TjanDrawImage host(9);
        host.Picture() = rampPicture();
        f(host);
        return host.WorkBitmap();
    }
    QTemporaryDir dir_;
    QString in_;
};

TEST_F(ManualVerbs, VerbsGiveWhatTheHostGives)
{
    // adjust 0 255 0 leaves the picture unchanged, and autoimprove must match ApplyAdjustments(0,
    // 350, 0).
    EXPECT_EQ(run({"adjust", "0", "255", "0"}), rampPicture());
    EXPECT_EQ(run({"adjust", "-20", "250", "30"}), onHost([](auto& h) { h.ApplyAdjustments(-20, 250, 30); }));
    EXPECT_EQ(run({"autoimprove"}), onHost([](auto& h) { h.ApplyAdjustments(0, 350, 0); }));
    EXPECT_EQ(run({"manual", "Wirbel", "192"}),
              onHost([](auto& h) { h.ApplyEffect(fx::ManualEffect::Swirl, 192, 1); }));
    EXPECT_EQ(run({"manual", "Rauschen in Farbe", "80", "--seed", "9"}),
              onHost([](auto& h) { h.ApplyEffect(fx::ManualEffect::ColourNoise, 80, 1); }));
    // --extra becomes the third argument of ApplyEffect; the cases without it expect 1 there,
    // except Plasma.
    EXPECT_EQ(run({"manual", "Rot", "128", "--extra", "10"}),
              onHost([](auto& h) { h.ApplyEffect(fx::ManualEffect::Red, 128, 10); }));
    EXPECT_EQ(run({"manual", "Plasma", "20"}), onHost([](auto& h) { h.ApplyEffect(fx::ManualEffect::Plasma, 20, 10); }))
        << "Plasma's divisor is at least 10";
}

TEST_F(ManualVerbs, BadArgumentsAreUsageErrors)
{
    const QString out = dir_.filePath("bad.bmp");
    QByteArray err;
    // Each set is refused with code 2 and a message: an unknown entry, 31 for Mosaik, --extra 0,
    // 501 or -256 for adjust, and --extra on autoimprove.
    for (const QStringList& args : {QStringList{"manual", "Wirbelsturm", "5"}, QStringList{"manual", "Mosaik", "31"},
                                    QStringList{"manual", "Rot", "5", "--extra", "0"},
                                    QStringList{"adjust", "0", "501", "0"}, QStringList{"adjust", "-256", "250", "0"},
                                    QStringList{"autoimprove", "--extra", "3"}}) {
        EXPECT_EQ(cli(args + QStringList{in_, "-o", out}, &err), 2) << args.join(' ').toStdString();
        EXPECT_FALSE(err.isEmpty());
    }
    // A missing input file gives code 1.
    EXPECT_EQ(cli({"adjust", "0", "250", "0", dir_.filePath("missing.bmp"), "-o", out}, &err), 1);
}

} // namespace
