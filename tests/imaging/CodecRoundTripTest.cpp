// What we write reads back as it should, by our own loader and by independent readers.
#include "CodecTestHelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codectest;
using namespace imaging;

namespace {

// A few colours in blocks: at most 256 distinct colours, so palette formats keep them exactly.
Picture fewColours(int width, int height)
{
    // The colour of each pixel depends only on its block index, (x / 3 + 7 * (y / 2)) % 200, so
    // the picture has at most 200 colours. For example, x = 5 and y = 3 give block 1 + 7 = 8,
    // which stores 296 wrapped to 40, then 93, then 247. Because uchar wraps, two blocks may share
    // a colour, but the count can only go down.
    Picture p(width, height, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uchar* px = p.scanLine(y) + 3 * x;
            const int block = (x / 3 + 7 * (y / 2)) % 200;
            px[0] = uchar(block * 37);
            px[1] = uchar(block * 11 + 5);
            px[2] = uchar(255 - block);
        }
    return p;
}

// Starts from the 24-bit photoLike picture with seed 3, widens it to 32 bits, then overwrites byte
// 3 of each 4-byte pixel with an alpha that varies. For example, x = 7 and y = 2 give (280 + 26) %
// 256 = 50.
Picture withVaryingAlpha(int width, int height)
{
    Picture p = photoLike(width, height, 3);
    p.convertTo(32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.scanLine(y)[4 * x + 3] = uchar((x * 40 + y * 13) % 256);
    return p;
}

} // namespace

// Each case is saved with its own code and depth and read back at the depth of the original.
// compare returns 256 for a depth mismatch, so a wrong depth would also fail the zero check.
TEST(CodecRoundTrip, LosslessFormatsGiveBackEveryPixel)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int code;
        int bits;
        Picture picture;
    };
    // Odd widths exercise the row padding of BMP and the strip layout of TIFF.
    const Case cases[] = {
        {"photo.bmp", SaveBmp, 24, photoLike(37, 23)},
        {"one.bmp", SaveBmp, 24, photoLike(1, 1)},
        {"alpha.bmp", SaveBmp, 32, withVaryingAlpha(13, 9)},
        {"photo.tif", SaveTiffLzw, 24, photoLike(301, 77)},
        {"few.gif", SaveGif, 8, fewColours(61, 33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        savePicture(c.picture, path, c.code, c.bits, 0);
        // Asking for the depth of the original brings the 32-bit BMP back with its alpha instead
        // of dropping it, so the alpha bytes are compared too.
        const Picture back = loadPicture(path, c.picture.bitsPerPixel());
        const Difference d = compare(back, c.picture);
        // Zero means every byte matches, including alpha in the 32-bit case.
        EXPECT_EQ(d.largest, 0);
    }
}

TEST(CodecRoundTrip, PngKeepsPixelsAndAlpha)
{
    QTemporaryDir dir;
    // Both pictures are written to the same path in turn, so the second save overwrites the first.
    for (const Picture& picture : {photoLike(50, 31), withVaryingAlpha(20, 10)}) {
        const QString path = dir.filePath("p.png");
        savePng(picture, path);
        EXPECT_EQ(compare(loadPicture(path, picture.bitsPerPixel()), picture).largest, 0);
    }
}

TEST(CodecRoundTrip, JpegQualityFactorLowerIsCloser)
{
    const Picture photo = photoLike(160, 120);
    // Encodes to memory with the quality for the given factor and returns the mean channel error
    // of the decoded picture.
    const auto errorAt = [&](int factor) {
        const QByteArray bytes = encodeJpeg(photo, jpegQualityForFactor(factor));
        return compare(loadPictureFromData(bytes), photo).mean;
    };
    const double fine = errorAt(2), usual = errorAt(4), coarse = errorAt(40);
    EXPECT_LT(fine, 2.5);
    // LE rather than LT, because factors 2 and 4 may give the same error on this picture.
    EXPECT_LE(fine, usual);
    EXPECT_LT(usual, coarse);
    // These asserts fix points of the factor-to-quality mapping, including both ends, 0 and 255.
    EXPECT_EQ(jpegQualityForFactor(2), 98);
    EXPECT_EQ(jpegQualityForFactor(4), 94);
    EXPECT_EQ(jpegQualityForFactor(0), 100);
    EXPECT_EQ(jpegQualityForFactor(255), 5);
}

TEST(CodecRoundTrip, GifOfAPhotoIsAClosePalettePicture)
{
    const Picture photo = photoLike(120, 90);
    // compare needs the same depth as the 24-bit photo, so this check also relies on the default
    // load returning 24 bits.
    const Picture back = loadPictureFromData(encodeGif(photo));
    const Difference d = compare(back, photo);
    EXPECT_LT(d.mean, 5.0);
    EXPECT_GT(d.largest, 0); // it did have to reduce the colours
}

TEST(CodecRoundTrip, ThirtyTwoBitPicturesFlattenOntoWhiteForOpaqueFormats)
{
    // A 32-bit picture that is transparent black everywhere.
    Picture clear(4, 4, 32, qRgba(0, 0, 0, 0));
    const Picture back = loadPictureFromData(encodeTiffLzw(clear));
    // In the 24-bit blue-green-red layout, bytes 6 and 7 are the blue and green of pixel 2.
    // Reading 255 instead of 0 shows the transparent black came out white.
    EXPECT_EQ(back.scanLine(2)[6], 255);
    EXPECT_EQ(back.scanLine(2)[7], 255);
}

TEST(CodecRoundTrip, IndependentReadersAcceptOurFiles)
{
    // Both ImageMagick tools are required, because identify reads the headers and
    // decodedByImageMagick runs convert.
    KORVANI_REQUIRE_JUDGE("identify");
    KORVANI_REQUIRE_JUDGE("convert");
    QTemporaryDir dir;
    const Picture photo = photoLike(64, 48);
    const QString gif = dir.filePath("a.gif"), tif = dir.filePath("a.tif"), jpg = dir.filePath("a.jpg");
    const QString bmp = dir.filePath("a.bmp"), png = dir.filePath("a.png");
    savePicture(photo, gif, SaveGif, 8, 0);
    savePicture(photo, tif, SaveTiffLzw, 24, 0);
    savePicture(photo, jpg, SaveJpeg, 24, 4);
    savePicture(photo, bmp, SaveBmp, 24, 0);
    savePng(photo, png);

    // ImageMagick format escapes: %m is the format, %z the depth, %w and %h the size, %C the
    // compression and %Q the JPEG quality.
    EXPECT_EQ(identify(gif, "%m %[type] %z %w %h"), "GIF Palette 8 64 48");
    EXPECT_EQ(identify(tif, "%m %C %w %h"), "TIFF LZW 64 48");
    // The file was saved with factor 4, and 94 matches what jpegQualityForFactor(4) returned in
    // the JPEG test.
    EXPECT_EQ(identify(jpg, "%m %w %h %Q"), "JPEG 64 48 94");
    EXPECT_EQ(identify(bmp, "%m %w %h"), "BMP3 64 48"); // BMP3: the BITMAPINFOHEADER kind
    // Pixels as ImageMagick reads them: exact for the lossless formats.
    for (const QString& path : {tif, bmp, png})
        EXPECT_EQ(compare(decodedByImageMagick(path, 64, 48), photo).largest, 0) << path.toStdString();
    // JPEG is lossy, so only its mean error is bounded.
    EXPECT_LT(compare(decodedByImageMagick(jpg, 64, 48), photo).mean, 3.0);

    // tiffinfo is an extra check, run only when judgeOrFailure returns true for it.
    if (testsupport::judgeOrFailure("tiffinfo")) {
        QByteArray out;
        testsupport::runProgram("tiffinfo", {tif}, &out);
        EXPECT_TRUE(out.contains("Compression Scheme: LZW")) << out.toStdString();
        // Three samples per pixel means the TIFF was written as plain RGB, with no alpha.
        EXPECT_TRUE(out.contains("Samples/Pixel: 3")) << out.toStdString();
    }
}

TEST(CodecRoundTrip, FormatIsTakenFromTheContentNotTheName)
{
    QTemporaryDir dir;
    const Picture photo = photoLike(21, 11);
    // The name says JPEG, but the bytes written are a BMP.
    const QString path = dir.filePath("working_jpeg_ff.jpg");
    savePicture(photo, path, SaveBmp, 32, 0);
    EXPECT_EQ(detectFileFormat(path), FileFormat::Bmp);
    // The BMP was saved at 32 bits yet matches the 24-bit photo at the default load depth, so the
    // default load gives 24 bits.
    EXPECT_EQ(compare(loadPicture(path), photo).largest, 0);
}

TEST(CodecRoundTrip, LoadsAtTheRequestedDepth)
{
    const QByteArray jpeg = encodeJpeg(photoLike(30, 20), 90);
    EXPECT_EQ(loadPictureFromData(jpeg, 8).bitsPerPixel(), 8);
    const Picture p32 = loadPictureFromData(jpeg, 32);
    ASSERT_EQ(p32.bitsPerPixel(), 32);
    // Byte 3 of pixel 7 is alpha; a JPEG has no alpha, so a 32-bit load makes every pixel opaque.
    EXPECT_EQ(p32.scanLine(5)[4 * 7 + 3], 255);
    Picture p24 = loadPictureFromData(jpeg, 24);
    p24.convertTo(32);
    // Widening the 24-bit load gives exactly the 32-bit load, so the depth choice changes only the
    // layout, not the colours.
    EXPECT_EQ(compare(p32, p24).largest, 0);
}

TEST(CodecRoundTrip, InterlacedGifFromImageMagickReadsInRowOrder)
{
    KORVANI_REQUIRE_JUDGE("convert");
    KORVANI_REQUIRE_JUDGE("identify");
    QTemporaryDir dir;
    const QString png = dir.filePath("src.png"), gif = dir.filePath("interlaced.gif");
    // fewColours keeps within a GIF palette, so the ImageMagick output below is lossless.
    savePng(fewColours(40, 29), png);
    ASSERT_EQ(testsupport::runProgram("convert", {png, "-interlace", "GIF", gif}), 0);
    // Confirms that convert really wrote an interlaced GIF; otherwise row order would not be
    // tested at all.
    ASSERT_EQ(identify(gif, "%[interlace]"), "GIF");
    const Picture ours = loadPicture(gif);
    // Interlaced rows are stored out of order; an exact match with ImageMagick shows that our
    // loader puts them back.
    EXPECT_EQ(compare(ours, decodedByImageMagick(gif, 40, 29)).largest, 0);
}
