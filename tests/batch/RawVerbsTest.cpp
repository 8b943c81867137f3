// The RAW verbs of korvani-cli on the sample files.
#include "TestSupport.h"

#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::CliResult;

CliResult cli(const QStringList& args) { return testsupport::runCli(args, 60000); }

TEST(RawVerbs, RawInfoListsTheShot)
{
    // The test depends on this sample file from the camera corpus, and kdc holds its path.
    KORVANI_REQUIRE_SAMPLE(kdc, "digicam_corpus/Kodak/DC120/DC120IMG/P003908.KDC");
    const CliResult r = cli({"rawinfo", kdc});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Each Name: value line must appear somewhere in the output, but their order is not checked;
    // Width and Sensor width are reported separately, 1301 and 848.
    for (const char* line : {"Make: Kodak\n", "Model: DC120\n", "ISO: 160\n", "Aperture: f/4.0\n",
                             "Focal length: 37.0 mm\n", "Shutter: 1/275 s\n", "Width: 1301\n", "Height: 976\n",
                             "Sensor width: 848\n", "Rotation: 0\n"})
        EXPECT_TRUE(r.out.contains(line)) << line << " in\n" << r.out.toStdString();
}

TEST(RawVerbs, RawDecodesToThePictureFileNamed)
{
    KORVANI_REQUIRE_SAMPLE(crw, "digicam_corpus/Canon/PowerShot G2/CRW_0304.CRW");
    QTemporaryDir dir;
    const QString out = dir.filePath("g2.png");
    // --wb takes four comma-separated multipliers, and the picture is written to the .png path
    // given; with --half the result is expected to be 1156 x 860.
    const CliResult r = cli({"raw", crw, "--half", "--quality", "0", "--wb", "1.9,1,1.5,1", "-o", out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const imaging::Picture picture = imaging::loadPicture(out);
    EXPECT_EQ(picture.size(), QSize(1156, 860));
}

TEST(RawVerbs, RefusedFilesAndWrongValuesGetOneLine)
{
    KORVANI_REQUIRE_SAMPLE(gpr, "digicam_corpus/GoPro/Hero7Black/GOPR8508.GPR");
    QTemporaryDir dir;
    const QString out = dir.filePath("x.png");
    struct Case {
        QStringList args;
        int code;
        QString line;
    };
    // This GPR sample cannot be decoded, so both raw and rawinfo exit with 1 and pass on the
    // decoder's message; --wb with two values and --noise 300 are usage errors with code 2.
    const Case cases[] = {
        {{"raw", gpr, "-o", out}, 1, "korvani-cli: Error in decoding RAW image. Error code=-2"},
        {{"rawinfo", gpr}, 1, "korvani-cli: Error in decoding RAW image. Error code=-2"},
        {{"raw", gpr, "--wb", "1,2", "-o", out}, 2, "korvani-cli: raw: --wb needs auto, camera or R,G,B,G2, not '1,2'"},
        {{"raw", gpr, "--noise", "300", "-o", out}, 2, "korvani-cli: raw: --noise must be 0, 100, 250, 500, 750 or 1000, not 300"},
    };
    for (const Case& c : cases) {
        const CliResult r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        // Only the first line of standard error is compared.
        EXPECT_EQ(r.err.section('\n', 0, 0), c.line) << c.args.join(' ').toStdString();
    }
    // None of the cases may write x.png.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
