// Verbs that change each pixel by itself, the blur and the sharpening run from JPEG to JPEG in
// strips, and sizing scales while decoding; the file they write must be the one the whole-picture
// run writes. --bits 32 keeps a verb on the whole-picture run, which
// for JPEG output writes the same pixels, so the two runs can be compared byte for byte.
#include "TestSupport.h"

#include "imaging/Codecs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

imaging::Picture photo()
{
    imaging::Picture p(500, 333, 24);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            uchar* px = p.scanLine(y) + 3 * x;
            px[0] = uchar(x / 2);
            px[1] = uchar((x * y) / 300);
            px[2] = uchar(255 - y / 2);
        }
    return p;
}

class StripVerbs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // The verb over `in` once in strips and once over the whole picture; both outputs' bytes.
    std::pair<QByteArray, QByteArray> bothWays(const QStringList& verb, const QString& in)
    {
        const QString strips = dir_.filePath("strips.jpg"), whole = dir_.filePath("whole.jpg");
        const testsupport::CliResult a = testsupport::runCli(verb + QStringList{in, "-o", strips});
        const testsupport::CliResult b = testsupport::runCli(verb + QStringList{in, "-o", whole, "--bits", "32"});
        EXPECT_EQ(a.code, 0) << a.err.toStdString();
        EXPECT_EQ(b.code, 0) << b.err.toStdString();
        return {contentOf(strips), contentOf(whole)};
    }

    QTemporaryDir dir_;
};

TEST_F(StripVerbs, StreamedOperationsWriteTheBytesOfTheWholePictureRun)
{
    const QString in = dir_.filePath("in.jpg");
    imaging::savePicture(photo(), in, imaging::SaveJpeg, 24, 10);
    const QStringList verbs[] = {{"rotate", "0"},
                                 {"rotate", "-72000"},
                                 {"manual", "Solarisieren", "90"},
                                 {"manual", "Poster-Effekt", "40"},
                                 {"manual", "XRot", "128", "--extra", "30"},
                                 {"manual", "Blau", "200"},
                                 {"adjust", "40", "300", "-20"},
                                 {"autoimprove"},
                                 {"adjust", "0", "400", "0", "--qf", "30"},
                                 {"blur", "5"},
                                 {"sharpen", "500"},
                                 {"sharpen", "-300"},
                                 {"size", "120", "80"},
                                 {"size", "121", "79", "--bicubic"},
                                 {"size", "700", "500", "--bicubic"},
                                 {"size", "500", "333"}};
    for (const QStringList& verb : verbs) {
        const auto [strips, whole] = bothWays(verb, in);
        EXPECT_FALSE(strips.isEmpty()) << verb.join(' ').toStdString();
        EXPECT_TRUE(strips == whole) << verb.join(' ').toStdString();
    }
}

// A camera photo keeps its camera data, and one stored turned is still turned upright.
TEST_F(StripVerbs, CameraPhotosKeepTheirDataAndAreTurnedUpright)
{
    KORVANI_REQUIRE_SAMPLE(upright, "digicam_corpus/Canon/PowerShot S40/IMG_0102.JPG");
    KORVANI_REQUIRE_SAMPLE(turned, "digicam_corpus/Canon/Powershot SX150IS/IMG_1036.JPG");
    for (const QString& in : {upright, turned}) {
        const auto [strips, whole] = bothWays({"manual", "Solarisieren", "120"}, in);
        EXPECT_TRUE(strips == whole) << in.toStdString();
        const imaging::PictureInfo info = imaging::readPictureInfoFromData(strips);
        const imaging::PictureInfo source = imaging::readPictureInfo(in);
        EXPECT_EQ(info.width, in == turned ? source.height : source.width);
    }
}

TEST_F(StripVerbs, BrokenInputAndBadArgumentsAreReportedAsBefore)
{
    const QString in = dir_.filePath("in.jpg");
    imaging::savePicture(photo(), in, imaging::SaveJpeg, 24, 4);
    const QByteArray jpeg = contentOf(in);
    const QString cut = dir_.filePath("cut.jpg");
    {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg.left(jpeg.size() / 2));
    }
    const QString out = dir_.filePath("out.jpg");
    const testsupport::CliResult truncated = testsupport::runCli({"manual", "Solarisieren", "90", cut, "-o", out});
    EXPECT_EQ(truncated.code, 1);
    EXPECT_TRUE(truncated.err.contains("truncated")) << truncated.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));

    // The broken file is named before the value out of range, as the whole-picture run does.
    const testsupport::CliResult both = testsupport::runCli({"manual", "Solarisieren", "9999", cut, "-o", out});
    EXPECT_EQ(both.code, truncated.code);
    EXPECT_EQ(both.err, truncated.err);
    const testsupport::CliResult range = testsupport::runCli({"manual", "Solarisieren", "9999", in, "-o", out});
    EXPECT_NE(range.code, 0);
    EXPECT_TRUE(range.err.contains("9999")) << range.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));

    // Cut short, or damaged with the rest filled: the streamed runs answer as the whole-picture
    // run does, and write its bytes where it writes any.
    const QString damaged = dir_.filePath("damaged.jpg");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg.left(jpeg.size() / 2) + QByteArray("\xff\xd9", 2));
    }
    const QString whole = dir_.filePath("whole.jpg");
    for (const QStringList& verb : {QStringList{"blur", "5"}, QStringList{"size", "120", "80"}})
        for (const QString& broken : {cut, damaged}) {
            const std::string name = (verb.join(' ') + " " + broken).toStdString();
            QFile::remove(out);
            QFile::remove(whole);
            const testsupport::CliResult streamed = testsupport::runCli(verb + QStringList{broken, "-o", out});
            const testsupport::CliResult usual =
                testsupport::runCli(verb + QStringList{broken, "-o", whole, "--bits", "32"});
            EXPECT_NE(streamed.code, 0) << name;
            EXPECT_EQ(streamed.code, usual.code) << name;
            EXPECT_EQ(streamed.err, QString(usual.err).replace(whole, out)) << name;
            EXPECT_TRUE(contentOf(out) == contentOf(whole)) << name;
        }
}

} // namespace
