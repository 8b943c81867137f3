// Real files made by other programs: each loads at its size, and its pixels agree with
// ImageMagick's reading of the same file.
#include "CodecTestHelpers.h"

#include <gtest/gtest.h>

using namespace codectest;
using imaging::loadPicture;
using imaging::Picture;

namespace {

// One sample file and how far our decode may differ from ImageMagick's, as a mean and a largest
// channel difference.
struct Sample {
    const char* file;
    int width;
    int height;
    // A width of 0 turns off the size check for that sample, as the Kodak entry does.
    double meanTolerance;  // against ImageMagick
    int largestTolerance;
};

// Paths are relative to the sample folder. Lossless formats allow no difference; JPEG entries get
// small tolerances because decoders may differ.
const Sample kSamples[] = {
    {"imageio-test_images/scribble_P_RGB.bmp", 800, 600, 0, 0},  // 8-bit palette
    {"imageio-test_images/chelsea.bmp", 451, 300, 0, 0},         // odd width, padded rows
    {"digicam_corpus/Sony/FD71/Untitled/MVC-004S.BMP", 640, 480, 0, 0},
    {"digicam_corpus/Sony/FD92/DSC03925.TIF", 1280, 960, 0, 0},
    {"metadata-extractor-images/tif/Epson PerfectionV800.tiff", 425, 640, 0, 0}, // big-endian
    {"exif-samples/tiff/DudleyLeavittUtah.tiff", 196, 257, 0, 1},                 // LZW, RGBA
    {"digicam_corpus/Sony/FD200/DCIM/100MSDCF/CLP00002.GIF", 160, 120, 0, 0},
    {"digicam_corpus/Sony/FD92/MY_PHOTO/MVC-179T.GIF", 1472, 1104, 0, 0},          // 2 colours
    {"imageio-test_images/newtonscradle.gif", 200, 150, 0, 0},                     // first of 36 frames
    {"imageio-test_images/chelsea.png", 451, 300, 0, 0},
    {"imageio-test_images/imageio_banner.png", 624, 128, 0.01, 1},                 // transparent areas
    {"metadata-extractor-images/png/Issue 280 (dotnet).png", 640, 513, 0, 0},
    {"exif-samples/jpg/Pentax_K10D.jpg", 100, 72, 0.5, 8},
    {"metadata-extractor-images/jpg/Issue 609.jpg", 250, 250, 0.5, 8},             // progressive
    {"metadata-extractor-images/jpg/Multiple ICC segments.jpg", 140, 140, 1.5, 12}, // Adobe YCCK
    {"digicam_corpus/Kodak/DC280/KODAK_PC/DCIM/100DC280/DCP_4385.JPG", 0, 0, 0.5, 8},
};

} // namespace

TEST(CodecSampleFiles, LoadAtTheirSizeWithImageMagicksColours)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    KORVANI_REQUIRE_JUDGE("convert");
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        // sampleOrFailure returns an empty path for a missing sample, and the loop then moves on
        // to the next one.
        const QString path = testsupport::sampleOrFailure(QString::fromUtf8(s.file));
        if (path.isEmpty())
            continue;
        const Picture p = loadPicture(path);
        // At the default depth, every sample comes back as 24 bits, whether its file holds a
        // palette, alpha or CMYK.
        ASSERT_EQ(p.bitsPerPixel(), 24);
        if (s.width > 0) {
            EXPECT_EQ(p.width(), s.width);
            EXPECT_EQ(p.height(), s.height);
        }
        // ImageMagick is asked for our picture's size, so samples without an expected size are
        // still compared. A byte count that does not match gives a null picture, which the next
        // assert catches.
        const Picture reference = decodedByImageMagick(path, p.width(), p.height());
        ASSERT_FALSE(reference.isNull()) << "ImageMagick did not decode the sample";
        const Difference d = compare(p, reference);
        EXPECT_LE(d.mean, s.meanTolerance);
        EXPECT_LE(d.largest, s.largestTolerance);
    }
}

TEST(CodecSampleFiles, PngAndBmpOfTheSamePhotoAreIdentical)
{
    KORVANI_REQUIRE_SAMPLE(png, "imageio-test_images/chelsea.png");
    KORVANI_REQUIRE_SAMPLE(bmp, "imageio-test_images/chelsea.bmp");
    // The BMP of the same photo loads as the exact same picture, byte for byte.
    EXPECT_TRUE(loadPicture(png) == loadPicture(bmp));
}

TEST(CodecSampleFiles, TransparentPngAreasBecomeWhite)
{
    KORVANI_REQUIRE_SAMPLE(path, "imageio-test_images/imageio_banner.png");
    // The 32-bit load supplies the alpha, and the 24-bit load is the flattened result that is
    // checked.
    const Picture withAlpha = loadPicture(path, 32);
    const Picture flat = loadPicture(path, 24);
    ASSERT_EQ(withAlpha.size(), flat.size());
    int transparent = 0;
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x) {
            // Only fully transparent pixels are checked; partly transparent ones blend and are
            // skipped.
            if (withAlpha.scanLine(y)[4 * x + 3] != 0)
                continue;
            ++transparent;
            const uchar* px = flat.scanLine(y) + 3 * x;
            ASSERT_TRUE(px[0] == 255 && px[1] == 255 && px[2] == 255) << x << "," << y;
        }
    // Requires enough transparent pixels for the check to mean something.
    EXPECT_GT(transparent, 100);
}

TEST(CodecSampleFiles, CmykJpegHasPlausibleColours)
{
    // Adobe files store inverted inks; reading them the other way round gives a negative.
    KORVANI_REQUIRE_SAMPLE(path, "metadata-extractor-images/jpg/Multiple ICC segments.jpg");
    const Picture p = loadPicture(path);
    // Sums are kept in byte order, blue, green, red, so sum[2] is red.
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            for (int c = 0; c < 3; ++c)
                sum[c] += p.scanLine(y)[3 * x + c];
    // The pixel count is multiplied in double.
    const double pixels = double(p.width()) * p.height();
    // ImageMagick's mean after its own conversion to sRGB: 194, 205, 210, a light blue-grey
    // (the inverted reading averages to a dark brown).
    EXPECT_NEAR(sum[2] / pixels, 194, 4); // red
    // Each channel may be up to 4 away from ImageMagick's mean.
    EXPECT_NEAR(sum[1] / pixels, 205, 4); // green
    EXPECT_NEAR(sum[0] / pixels, 210, 4); // blue
}
