// korvani-cli redeye X Y W H [--eye I] [--threshold T] [--lightness L] IN -o OUT
#include "TestSupport.h"

#include "editor/RedEyeRemoval.h"
#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int cli(const QStringList& args, QByteArray* err)
{
    QByteArray out;
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, &out, err);
}

// Red pixels of several strengths on a grey ground.
imaging::Picture redPatches()
{
    // Byte 2 of each pixel is 60 + 16 * x (60 to 236), and bytes 1 and 0 are 40 + 5 * y (40 to
    // 75).
    imaging::Picture picture(12, 8, 24, qRgb(120, 120, 120));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            uchar* p = picture.scanLine(y) + 3 * x;
            p[2] = uchar(60 + 16 * x);
            p[1] = p[0] = uchar(40 + 5 * y);
        }
    return picture;
}

} // namespace

TEST(RedEyeVerb, RecoloursTheRectangleAsTheEditorDoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath("in.bmp");
    imaging::savePicture(redPatches(), in, imaging::SaveBmp, 24, 4);
    struct Case {
        QStringList options;
        int eye, threshold, lightness;
    };
    // Each case gives the options and the eye, threshold and lightness the verb must pass to
    // redEyeSettingsFor; the first case shows the defaults 0, 143 and 95, and the third shows that
    // options may come in any order while lightness keeps its default.
    const Case cases[] = {
        {{}, 0, 143, 95},
        {{"--eye", "1", "--threshold", "180", "--lightness", "100"}, 1, 180, 100},
        {{"--threshold", "80", "--eye", "4"}, 4, 80, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString out = dir.filePath("out.bmp");
        QByteArray err;
        ASSERT_EQ(cli(QStringList{"redeye", "2", "1", "8", "5"} + c.options + QStringList{in, "-o", out}, &err), 0)
            << err.toStdString();
        imaging::Picture expected = redPatches();
        imaging::removeRedEye(expected, QRect(2, 1, 8, 5), editor::redEyeSettingsFor(c.eye, c.threshold, c.lightness));
        EXPECT_TRUE(imaging::loadPicture(out) == expected);
        // This shows that the rectangle really changes, so the equality above is not just both
        // sides left untouched.
        EXPECT_FALSE(expected == redPatches());
    }
}

TEST(RedEyeVerb, BadSettingsAreUsageErrors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath("in.bmp");
    imaging::savePicture(redPatches(), in, imaging::SaveBmp, 24, 4);
    // Refused: --eye 6, --threshold 79, --lightness 101, a zero width, and only three rectangle
    // numbers.
    const QStringList bad[] = {
        {"redeye", "0", "0", "4", "4", "--eye", "6", in, "-o", dir.filePath("a.bmp")},
        {"redeye", "0", "0", "4", "4", "--threshold", "79", in, "-o", dir.filePath("a.bmp")},
        {"redeye", "0", "0", "4", "4", "--lightness", "101", in, "-o", dir.filePath("a.bmp")},
        {"redeye", "0", "0", "0", "4", in, "-o", dir.filePath("a.bmp")},
        {"redeye", "0", "0", "4", in, "-o", dir.filePath("a.bmp")},
    };
    for (const QStringList& args : bad) {
        QByteArray err;
        // Each refusal exits with code 2, and its message starts with the program name.
        EXPECT_EQ(cli(args, &err), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(err.startsWith("korvani-cli: ")) << err.toStdString();
    }
    // No refusal may write a.bmp.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.bmp")));
}
