// Loading the RAW library and decoding the sample files, judged by LibRaw's own tools.

#include "raw/RawDecodeJob.h"
#include "raw/RawLibrary.h"
#include "raw/RawMessages.h"
#include "raw/RawStreamCallbacks.h"

#include "support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Every test starts and ends with the library folder set to the program's own folder, so a test
// that points elsewhere cannot leave the next one without a library.
class RawLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { raw::setRawLibraryFolderForTesting(testsupport::programDir(), false); }
    void TearDown() override { raw::setRawLibraryFolderForTesting(testsupport::programDir(), false); }
};

// Turns the exception from RequireRawLibrary into its text, giving an empty string when the
// library is ready.
std::string requireMessage()
{
    try {
        raw::RequireRawLibrary();
    } catch (const raw::RawLibraryError& e) {
        return e.what();
    }
    return {};
}

TEST_F(RawLibraryTest, CandidatesStartInTheProgramFolder)
{
    // The first two candidates are the versioned and plain names inside the given folder, and the
    // third is the bare versioned name with no folder. Only these three of the six are checked.
    const QStringList names = raw::rawLibraryCandidates("/opt/korvani");
    ASSERT_EQ(names.size(), 6);
    EXPECT_EQ(names[0], "/opt/korvani/librawdecode6.so");
    EXPECT_EQ(names[1], "/opt/korvani/librawdecode.so");
    EXPECT_EQ(names[2], "librawdecode6.so");
}

TEST_F(RawLibraryTest, MissingAndWrongVersionLibrariesAreRefusedWithTheirTexts)
{
    // An empty temporary folder holds neither library name, so loading has to fail.
    QTemporaryDir empty;
    raw::setRawLibraryFolderForTesting(empty.path(), false);
    EXPECT_EQ(requireMessage(), "The library librawdecode6.so or librawdecode.so can't be found or loaded.");
    RawShotInfo shot{};
    raw::RawSizes sizes;
    raw::RawTexts texts;
    const RawFileAccessTable table = raw::rawFileAccessTable();
    // Without a library, GetRawInfo reports kRawEntryMissing as its result rather than throwing.
    // readRawFileInfo carries the same text as RequireRawLibrary in its error.
    EXPECT_EQ(raw::GetRawInfo(table, nullptr, shot, "x", false, false, 0, sizes, texts), raw::kRawEntryMissing);
    EXPECT_EQ(raw::readRawFileInfo("/nonexistent.dng").error,
              "The library librawdecode6.so or librawdecode.so can't be found or loaded.");

    // This folder holds a library whose version entry reports 5, so it is refused and left
    // unloaded.
    raw::setRawLibraryFolderForTesting(KORVANI_WRONG_RAW_LIBRARY_DIR, false);
    EXPECT_EQ(requireMessage(),
              "librawdecode.so or librawdecode6.so is either MISSING or is the wrong internal version. "
              "It needs to be internal version 6 but the library's internal version was found to be 5.");
    EXPECT_EQ(raw::GetRawInfo(table, nullptr, shot, "x", false, false, 0, sizes, texts), raw::kRawWrongVersion);
    EXPECT_FALSE(raw::rawLibraryLoaded());

    // Pointing back at the program folder clears the failed state: the next requirement succeeds
    // and the library counts as loaded.
    raw::setRawLibraryFolderForTesting(testsupport::programDir(), false);
    EXPECT_EQ(requireMessage(), "");
    EXPECT_TRUE(raw::rawLibraryLoaded());
}

TEST_F(RawLibraryTest, PictureTallerThanTheRowArrayIsRefusedWithAClearMessage)
{
    RawShotInfo shot{};
    raw::RawTexts texts;
    RawDecodeOptions options = raw::importDecodeOptions();
    raw::RawHookHost host;
    const RawFileAccessTable table = raw::rawFileAccessTable();
    // One row more than RAWDECODE_MAX_ROWS. The row pointers stay null, and the decode must answer
    // kRawTooTall from the height.
    int32_t width = 10, height = RAWDECODE_MAX_ROWS + 1;
    std::vector<uint8_t*> rows(size_t(height), nullptr);
    EXPECT_EQ(raw::DecodeRaw(table, nullptr, shot, host.hooks(), "tall.dng", options, rows.data(),
                             width, height, texts),
              raw::kRawTooTall);
    // The message names 50000 rows as the limit.
    EXPECT_EQ(raw::rawDecodeErrorText(raw::kRawTooTall),
              "This picture is taller than 50000 rows and cannot be loaded.");
}

// What raw-identify reports for one file; an empty size and flip -1 mean the line was not in its
// output.
struct Identified {
    QSize output;
    int flip = -1;
};

// Runs raw-identify -v and takes the numbers from its "Output size: W x H" and "Image flip: N"
// lines; a field whose line is absent keeps its default.
Identified identify(const QString& file)
{
    QByteArray out;
    testsupport::runProgram("raw-identify", {"-v", file}, &out);
    Identified id;
    const QString text = QString::fromUtf8(out);
    const auto size = QRegularExpression(R"(Output size:\s*(\d+)\s*x\s*(\d+))").match(text);
    if (size.hasMatch())
        id.output = QSize(size.captured(1).toInt(), size.captured(2).toInt());
    const auto flip = QRegularExpression(R"(Image flip:\s*(\d+))").match(text);
    if (flip.hasMatch())
        id.flip = flip.captured(1).toInt();
    return id;
}

// Flip codes 3, 5 and 6 mean 180, 270 and 90 degrees; any other code, including the -1 of a
// missing line, counts as no rotation.
int degreesOfFlip(int flip)
{
    return flip == 3 ? 180 : flip == 5 ? 270 : flip == 6 ? 90 : 0;
}

TEST_F(RawLibraryTest, InformationMatchesRawIdentify)
{
    KORVANI_REQUIRE_JUDGE("raw-identify");
    const char* samples[] = {
        "imageio-test_images/Blackmagic.dng",
        "digicam_corpus/Canon/PowerShot G2/CRW_0304.CRW",
        "digicam_corpus/Kodak/DC120/DC120IMG/P003908.KDC", // non-square pixels: 1301 × 976
        "imageio-test_images/Nikon_uncompressed.nef",
    };
    for (const char* sample : samples) {
        const QString file = testsupport::sampleOrFailure(sample);
        // An empty name means the sample is not there, and that sample is skipped.
        if (file.isEmpty())
            continue;
        const Identified judge = identify(file);
        const raw::RawFileInfo info = raw::readRawFileInfo(file);
        ASSERT_EQ(info.result, 0) << sample << ": " << info.error.toStdString();
        // Size and camera rotation must match the judge's numbers for each sample.
        EXPECT_EQ(QSize(info.sizes.width, info.sizes.height), judge.output) << sample;
        EXPECT_EQ(info.shot.cameraRotation, degreesOfFlip(judge.flip)) << sample;
    }
    // One CRW file is checked in more depth: make, model, sensor size, focal length, and the size
    // when read for half-size output.
    const QString crw = testsupport::sampleOrFailure("digicam_corpus/Canon/PowerShot G2/CRW_0304.CRW");
    if (!crw.isEmpty()) {
        const raw::RawFileInfo info = raw::readRawFileInfo(crw);
        EXPECT_EQ(info.make, "Canon");
        EXPECT_EQ(info.model, "PowerShot G2");
        EXPECT_EQ(info.sizes.sensorWidth, 2376);
        EXPECT_EQ(info.sizes.sensorHeight, 1728);
        EXPECT_NEAR(info.shot.focalLength, 7.0, 0.01);
        // The second argument asks for the half-size information, for which the CRW reports 1156
        // by 860.
        const raw::RawFileInfo half = raw::readRawFileInfo(crw, true);
        EXPECT_EQ(QSize(half.sizes.width, half.sizes.height), QSize(1156, 860));
    }
}

TEST_F(RawLibraryTest, FilesTheLibraryRefusesGiveTheirCodesAndTexts)
{
    // Each sample is paired with the result code the library gives for it.
    struct Case {
        const char* sample;
        int code;
    };
    const Case cases[] = {
        {"digicam_corpus/GoPro/Hero7Black/GOPR8508.GPR", -2},
        {"metadata-extractor-images/nef/Issue 247-1.nef", -2},
        {"file-type/fixture/fixture-Leica-M10.dng", -100009},
    };
    for (const Case& c : cases) {
        const QString file = testsupport::sampleOrFailure(c.sample);
        if (file.isEmpty())
            continue;
        raw::RawHookHost host;
        const raw::RawDecodeResult result = raw::decodeRawFile(file, raw::importDecodeOptions(), host);
        EXPECT_EQ(result.result, c.code) << c.sample;
        // The error text is built from the code alone, so each code gives exactly one message.
        EXPECT_EQ(result.error, QString("Error in decoding RAW image. Error code=%1").arg(c.code)) << c.sample;
        // A refused file yields no picture.
        EXPECT_TRUE(result.picture.isNull());
    }
}

// Mean of each channel (blue, green, red) of a 24-bit picture.
std::array<double, 3> channelMeans(const QImage& image)
{
    // Converts to 24-bit RGB and sums each of the three byte positions over every pixel before
    // dividing by the pixel count.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::array<double, 3> sums{0, 0, 0};
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            for (int c = 0; c < 3; ++c)
                sums[c] += line[3 * x + c];
    }
    for (double& s : sums)
        s /= double(rgb.width()) * rgb.height();
    return sums;
}

// Mean absolute difference per channel between two pictures of the same size.
std::array<double, 3> meanDifference(const QImage& a, const QImage& b)
{
    // Both pictures are converted to 24-bit. The loops walk the first picture's size, so the
    // second must be at least as large, which the caller asserts beforehand.
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    std::array<double, 3> sums{0, 0, 0};
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        // The bytes are widened to int before subtracting so a smaller value minus a larger one
        // does not wrap.
        for (int i = 0; i < x.width(); ++i)
            for (int c = 0; c < 3; ++c)
                sums[c] += std::abs(int(p[3 * i + c]) - int(q[3 * i + c]));
    }
    for (double& s : sums)
        s /= double(x.width()) * x.height();
    return sums;
}

TEST_F(RawLibraryTest, DecodeIsCloseToDcrawEmuWithTheSameSettings)
{
    KORVANI_REQUIRE_JUDGE("dcraw_emu");
    struct Case {
        const char* sample;
        bool half;
    };
    // Full size as well: the interpolated green must come through the post-interpolation hook
    // unharmed.
    const Case cases[] = {
        {"digicam_corpus/Canon/PowerShot G2/CRW_0304.CRW", true},
        {"digicam_corpus/Canon/PowerShot G2/CRW_0304.CRW", false},
        {"imageio-test_images/Blackmagic.dng", true},
        {"digicam_corpus/Kodak/DC50/DC50IMG/DC0008L.KDC", true},
    };
    for (const auto& [sample, half] : cases) {
        const QString source = testsupport::sampleOrFailure(sample);
        if (source.isEmpty())
            continue;
        // Camera white balance, sRGB, the library's own 1 % white point as dcraw has it.
        QTemporaryDir dir;
        // The copy lets dcraw_emu write its .ppm beside the input inside the temporary folder.
        const QString copy = dir.filePath("shot." + QFileInfo(source).suffix());
        ASSERT_TRUE(QFile::copy(source, copy));
        QStringList args{"-w", "-q", "1", "-o", "1", copy};
        // -h goes in front for half size, matching the halfSize option set on the library's side
        // below.
        if (half)
            args.prepend("-h");
        // dcraw_emu gets up to 60000 ms and must exit with 0; its picture is then read from the
        // copy's name with ".ppm" added.
        ASSERT_EQ(testsupport::runProgram("dcraw_emu", args, nullptr, nullptr, 60000), 0);
        const QImage judge(copy + ".ppm");
        ASSERT_FALSE(judge.isNull()) << sample;

        RawDecodeOptions options = raw::importDecodeOptions();
        options.halfSize = half ? 1 : 0;
        // halfSize and autoBrightMode are set so this decode runs with the same settings as the
        // judge's command line.
        options.autoBrightMode = 0;
        raw::RawHookHost host;
        const raw::RawDecodeResult ours = raw::decodeRawFile(source, options, host);
        ASSERT_EQ(ours.result, 0) << sample << ": " << ours.error.toStdString();
        // The sizes must match exactly before pixels are compared.
        ASSERT_EQ(ours.picture.size(), judge.size()) << sample;
        const auto difference = meanDifference(ours.picture.image(), judge);
        const auto means = channelMeans(judge);
        // Each channel may differ by less than 3 levels on average. The judge's channel means must
        // exceed 5, so two black pictures cannot pass.
        for (int c = 0; c < 3; ++c) {
            EXPECT_LT(difference[c], 3.0) << sample << (half ? " half" : " full") << " channel " << c;
            EXPECT_GT(means[c], 5.0) << sample << ": the judge's picture is not empty";
        }
    }
}

TEST_F(RawLibraryTest, ShrinkAndUserRotationShapeThePicture)
{
    const QString source = testsupport::sampleOrFailure("digicam_corpus/Kodak/DC50/DC50IMG/DC0008L.KDC");
    if (source.isEmpty())
        return;
    RawDecodeOptions options = raw::importDecodeOptions();
    // The expected size follows from this sample being 768 by 512: the 90-degree turn makes it 512
    // by 768, and the shrink halves both sides to 256 by 384.
    options.userRotation = 90;
    options.shrink = 1;
    options.shrinkPower = 1;
    raw::RawHookHost host;
    int progressCalls = 0;
    // The progress hook only counts its calls.
    host.progress = [&](int, int, int, const char*) { ++progressCalls; };
    const raw::RawDecodeResult result = raw::decodeRawFile(source, options, host);
    ASSERT_EQ(result.result, 0) << result.error.toStdString();
    EXPECT_EQ(result.picture.size(), QSize(512 / 2, 768 / 2));
    EXPECT_GT(progressCalls, 0);
    // The histogram the window shows came through the copy hook.
    uint64_t counted = 0;
    // Sums every bin of the histogram the host kept; any total above zero shows the copy hook ran.
    for (uint32_t n : host.displayHistogram())
        counted += n;
    EXPECT_GT(counted, 0u);
}

} // namespace
