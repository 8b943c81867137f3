// korvani-cli shadow RRGGBB IN -o OUT
#include "TestSupport.h"

#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the korvani-cli binary from the program directory with the given arguments. Standard output
// is collected and dropped, standard error goes into err, and the exit code is returned.
int cli(const QStringList& args, QByteArray* err)
{
    QByteArray out;
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, &out, err);
}

// Reads pixel (x, y) of a 24-bit picture as its three stored bytes, blue first, so a picture
// filled with qRgb(10, 20, 30) reads back as {30, 20, 10}.
std::array<int, 3> bgrAt(const imaging::Picture& picture, int x, int y)
{
    const uchar* p = picture.scanLine(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

} // namespace

// The colour FF0519 is red 255, green 5 and blue 25, so it reads back as {25, 5, 255}. The shadow
// bytes follow from it: 25 x 0.9 gives 22, 5 x 0.9 gives 4, and 255 x 0.9 gives 230.
TEST(ShadowVerb, WritesTheFramedShadowAndRejectsABadColour)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath("in.bmp");
    imaging::savePicture(imaging::Picture(40, 30, 24, qRgb(10, 20, 30)), in, imaging::SaveBmp, 24, 4);
    const QString out = dir.filePath("out.bmp");
    QByteArray err;
    ASSERT_EQ(cli({"shadow", "FF0519", in, "-o", out}, &err), 0) << err.toStdString();
    const imaging::Picture result = imaging::loadPicture(out);
    ASSERT_EQ(result.size(), QSize(40, 30));                             // the size stays
    EXPECT_EQ(bgrAt(result, 18, 13), (std::array<int, 3>{30, 20, 10}));  // the picture inside
    EXPECT_EQ(bgrAt(result, 0, 0), (std::array<int, 3>{192, 192, 192})); // the silver border
    EXPECT_EQ(bgrAt(result, 34, 24), (std::array<int, 3>{255, 0, 0}));   // outer band, bottom right
    EXPECT_EQ(bgrAt(result, 39, 0), (std::array<int, 3>{25, 5, 255}));   // corner: C
    EXPECT_EQ(bgrAt(result, 0, 29), (std::array<int, 3>{25, 5, 255}));   // corner: C
    EXPECT_EQ(bgrAt(result, 39, 29), (std::array<int, 3>{22, 4, 230}));  // shadow: C x 0.9
    EXPECT_EQ(bgrAt(result, 5, 28), (std::array<int, 3>{22, 4, 230}));

    // A colour with only five hex digits must end with a non-zero code and put a message on
    // standard error.
    EXPECT_NE(cli({"shadow", "F0519", in, "-o", dir.filePath("bad.bmp")}, &err), 0);
    EXPECT_FALSE(err.isEmpty());
}
