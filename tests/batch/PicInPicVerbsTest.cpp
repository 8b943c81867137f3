// korvani-cli symbol, mask and compose: the kernels of the picture-in-picture and mask windows,
// and clear refusals.

#include "TestSupport.h"

#include "fx/PicInPicSymbol.h"
#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Passes no standard output buffer; only standard error can be captured.
int cli(const QStringList& args, QByteArray* err = nullptr)
{
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, nullptr, err);
}

// Reads the pixel at (x, y) from its three bytes in reverse order, byte 2 as red and byte 0 as
// blue.
QRgb pixelAt(const imaging::Picture& picture, int x, int y)
{
    const uchar* p = picture.scanLine(y) + 3 * x;
    return qRgb(p[2], p[1], p[0]);
}

TEST(PicInPicVerbs, SymbolWritesTheWindowsColourAndMask)
{
    QTemporaryDir dir;
    QByteArray err;
    // The options map onto the fields set below: --p1 to corners, --p2 to spikeLength, --width to
    // lineWidth, --line to lineColour, and --fill none to filled = false.
    ASSERT_EQ(cli({"symbol", "star", "--p1", "7", "--p2", "100", "--width", "9", "--line", "00ff00", "--fill", "none",
                   "-o", dir.filePath("c.bmp"), "--mask", dir.filePath("m.bmp")},
                  &err),
              0)
        << err.constData();
    fx::SymbolParameters star;
    star.shape = fx::SymbolShape::Star;
    star.corners = 7;
    star.spikeLength = 100;
    star.lineWidth = 9;
    star.lineColour = qRgb(0, 255, 0);
    star.filled = false;
    const fx::SymbolPictures expected = fx::drawSymbol(star);
    EXPECT_TRUE(imaging::loadPicture(dir.filePath("c.bmp")) == expected.colour);
    EXPECT_TRUE(imaging::loadPicture(dir.filePath("m.bmp")) == expected.mask);
    // The expected mask is black at (250, 250), which also means it is at least 251 pixels in each
    // direction.
    EXPECT_EQ(pixelAt(expected.mask, 250, 250), qRgb(0, 0, 0));

    struct Refusal {
        QStringList args;
        const char* says;
    };
    // Each refusal pairs the arguments with a piece of text standard error must contain; the
    // ranges are 3..100 for a star's --p1, 100..240 for an arrow's --p2 and 1..250 for --width.
    const Refusal refusals[] = {
        {{"hexagon"}, "'hexagon' is no shape"},
        {{"star", "--p1", "2"}, "outside 3..100"},
        {{"ellipse", "--p1", "5"}, "ellipse takes no --p1"},
        {{"arrow", "--p2", "99"}, "outside 100..240"},
        {{"rect", "--fill", "red"}, "--fill takes RRGGBB or none"},
        {{"line", "--width", "0"}, "outside 1..250"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.says);
        // Clearing err for each refusal makes the contains check look only at this run's message.
        err.clear();
        EXPECT_EQ(cli(QStringList{"symbol"} + r.args + QStringList{"-o", dir.filePath("x.bmp"), "--mask", dir.filePath("y.bmp")},
                      &err),
                  2);
        EXPECT_TRUE(err.contains(r.says)) << err.constData();
    }
}

TEST(PicInPicVerbs, MaskKeepsOrReplacesThePicture)
{
    QTemporaryDir dir;
    imaging::Picture photo(30, 20, 24, qRgb(10, 200, 60));
    imaging::savePicture(photo, dir.filePath("in.bmp"), imaging::SaveBmp, 24, 4);
    imaging::savePicture(imaging::Picture(4, 4, 24, qRgb(255, 255, 255)), dir.filePath("white.bmp"), imaging::SaveBmp, 24, 4);
    imaging::savePicture(imaging::Picture(4, 4, 24, qRgb(0, 0, 0)), dir.filePath("black.bmp"), imaging::SaveBmp, 24, 4);

    QByteArray err;
    // A white mask keeps the photo as it is; the mask is only 4 x 4, yet the result must match the
    // full 30 x 20 photo.
    ASSERT_EQ(cli({"mask", dir.filePath("white.bmp"), dir.filePath("in.bmp"), "-o", dir.filePath("kept.bmp")}, &err), 0)
        << err.constData();
    EXPECT_TRUE(imaging::loadPicture(dir.filePath("kept.bmp")) == photo);
    // A black mask with --background 102030 replaces every pixel with the colour 0x10, 0x20, 0x30.
    ASSERT_EQ(cli({"mask", dir.filePath("black.bmp"), "--background", "102030", dir.filePath("in.bmp"), "-o",
                   dir.filePath("ground.bmp")}),
              0);
    EXPECT_TRUE(imaging::loadPicture(dir.filePath("ground.bmp")) == imaging::Picture(30, 20, 24, qRgb(0x10, 0x20, 0x30)));
}

TEST(PicInPicVerbs, ComposeMergesOneObject)
{
    QTemporaryDir dir;
    imaging::savePicture(imaging::Picture(100, 80, 24, qRgb(0, 0, 0)), dir.filePath("base.bmp"), imaging::SaveBmp, 24, 4);
    imaging::savePicture(imaging::Picture(30, 40, 24, qRgb(255, 255, 255)), dir.filePath("object.bmp"), imaging::SaveBmp,
                         24, 4);
    QByteArray err;
    // The 30 x 40 object lies on a 50 x 50 canvas; drawn into 50 x 50 at (10, 10) at half strength.
    ASSERT_EQ(cli({"compose", dir.filePath("base.bmp"), "--object", dir.filePath("object.bmp"), "--rect", "10", "10", "50",
                   "50", "--opacity", "128", "-o", dir.filePath("half.bmp")},
                  &err),
              0)
        << err.constData();
    const imaging::Picture half = imaging::loadPicture(dir.filePath("half.bmp"));
    ASSERT_EQ(half.size(), QSize(100, 80));
    // At (35, 35), inside the object, white drawn on black at opacity 128 gives a red of about
    // 128.
    EXPECT_NEAR(qRed(pixelAt(half, 35, 35)), 128, 1);
    EXPECT_EQ(pixelAt(half, 12, 35), qRgb(0, 0, 0)); // the canvas's transparent margin
    // (80, 70) lies outside the rectangle from (10, 10) to (60, 60), so it stays black.
    EXPECT_EQ(pixelAt(half, 80, 70), qRgb(0, 0, 0));

    // A black mask makes the object invisible.
    imaging::savePicture(imaging::Picture(3, 3, 24, qRgb(0, 0, 0)), dir.filePath("black.bmp"), imaging::SaveBmp, 24, 4);
    ASSERT_EQ(cli({"compose", dir.filePath("base.bmp"), "--object", dir.filePath("object.bmp"), "--mask",
                   dir.filePath("black.bmp"), "--rect", "10", "10", "50", "50", "-o", dir.filePath("none.bmp")}),
              0);
    // With an all-black mask, the result equals the untouched black base.
    EXPECT_TRUE(imaging::loadPicture(dir.filePath("none.bmp")) == imaging::Picture(100, 80, 24, qRgb(0, 0, 0)));

    err.clear();
    // Rectangle numbers given without --rect are a usage error, and the message names the expected
    // form.
    EXPECT_EQ(cli({"compose", dir.filePath("base.bmp"), "--object", dir.filePath("object.bmp"), "10", "10", "50", "50",
                   "-o", dir.filePath("x.bmp")},
                  &err),
              2);
    EXPECT_TRUE(err.contains("--rect X Y W H")) << err.constData();
    err.clear();
    // A missing object file gives code 1 and exactly one line on standard error.
    EXPECT_EQ(cli({"compose", dir.filePath("base.bmp"), "--object", dir.filePath("missing.bmp"), "--rect", "1", "1", "5",
                   "5", "-o", dir.filePath("x.bmp")},
                  &err),
              1);
    EXPECT_EQ(err.count('\n'), 1);
}

} // namespace
