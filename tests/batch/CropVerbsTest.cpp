// korvani-cli crop and perspective, driven as a script would.
#include "TestSupport.h"

#include "imaging/Codecs.h"
#include "imaging/CropCut.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Captures both streams but hands back only standard error, and only when err is given.
int cli(const QStringList& args, QByteArray* err = nullptr)
{
    QByteArray out, errors;
    const int code = testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, &out, &errors);
    if (err)
        *err = errors;
    return code;
}

class CropVerbs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Fills a 60×40 gradient with red = x × 4 and green = y × 6, so every pixel's colour shows
        // where it came from.
        QImage img(60, 40, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x * 4, y * 6, 100));
        input = dir.filePath("in.png");
        ASSERT_TRUE(img.save(input));
        // The source is reloaded from the saved PNG, so its pixels compare with outputs as read
        // from a file, in the same format.
        source = QImage(input).convertToFormat(QImage::Format_RGB32);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    QString input;
    QImage source;
};

TEST_F(CropVerbs, CropKeepsTheRectangleAndTurnsWithAngle)
{
    // The crop arguments are x, y, width, height. Pixel (0, 0) of the result comes from (10, 5),
    // and (29, 19) comes from (10 + 29, 5 + 19) = (39, 24).
    ASSERT_EQ(cli({"crop", "10", "5", "30", "20", input, "-o", path("c.png")}), 0);
    const QImage c(path("c.png"));
    ASSERT_EQ(c.size(), QSize(30, 20));
    EXPECT_EQ(c.pixel(0, 0), source.pixel(10, 5));
    EXPECT_EQ(c.pixel(29, 19), source.pixel(39, 24));

    ASSERT_EQ(cli({"crop", "10", "5", "30", "20", "--angle", "90", input, "-o", path("t.png")}), 0);
    const QImage t(path("t.png"));
    ASSERT_EQ(t.size(), QSize(30, 20));
    // A quarter turn clockwise about (25, 15): the centre of result pixel (x, y) comes from
    // (25 - (y + 0.5 - 10), 15 + (x + 0.5 - 15)), a pixel centre up to rounding of the sine.
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
    };
    EXPECT_TRUE(near(t.pixel(0, 0), source.pixel(34, 0)));
    // Result pixel (29, 19) maps to (25 − 9.5, 15 + 14.5) = (15.5, 29.5), the centre of source
    // pixel (15, 29).
    EXPECT_TRUE(near(t.pixel(29, 19), source.pixel(15, 29)));
    EXPECT_TRUE(near(t.pixel(29, 0), source.pixel(34, 29)));
}

TEST_F(CropVerbs, PerspectiveMapsTheQuadOntoARectangle)
{
    // The corners are given as top-left, top-right, bottom-right, bottom-left. An upright quad
    // from (5, 5) to (55, 35) gives a 50×30 picture whose first pixel is source (5, 5).
    ASSERT_EQ(cli({"perspective", "5", "5", "55", "5", "55", "35", "5", "35", input, "-o", path("p.bmp")}), 0);
    const imaging::Picture p = imaging::loadPicture(path("p.bmp"));
    ASSERT_EQ(p.size(), QSize(50, 30));
    EXPECT_EQ(p.toDisplayImage().pixel(0, 0), source.pixel(5, 5));

    const imaging::Quad quad{QPointF(2, 3), QPointF(50, 8.5), QPointF(58, 39), QPointF(0, 30)};
    ASSERT_EQ(cli({"perspective", "2", "3", "50", "8.5", "58", "39", "0", "30", input, "-o", path("q.png")}), 0);
    // For an uneven quad, the verb's output size must equal the library's perspectiveCutSize for
    // the same corners.
    EXPECT_EQ(QImage(path("q.png")).size(), imaging::perspectiveCutSize(quad));
}

TEST_F(CropVerbs, BadArgumentsAreUsageErrorsAndWriteNothing)
{
    // In the crossed case, the corners are listed in an order that makes two edges cross.
    const QList<QStringList> cases = {
        {"crop", "10", "5", "30", input, "-o", path("o.png")},                   // missing H
        {"crop", "10", "5", "0", "20", input, "-o", path("o.png")},              // empty
        {"crop", "10", "5", "30", "20", "--angle", "x", input, "-o", path("o.png")},
        {"perspective", "0", "0", "60", "40", "60", "0", "0", "40", input, "-o", path("o.png")}, // crossed
        {"perspective", "0", "0", "60", "0", "60", "40", "0", input, "-o", path("o.png")},         // seven numbers
        {"rotate", "100", "--angle", "3", input, "-o", path("o.png")},            // not an option of rotate
    };
    // Each case must be a usage error: exit 2, a message with "Usage:", and no output file.
    // Because o.png is checked after every case, one case that wrote the file would fail the rest.
    for (const QStringList& args : cases) {
        QByteArray err;
        EXPECT_EQ(cli(args, &err), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(err.contains("Usage:")) << args.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(path("o.png")));
    }
    // A rectangle wholly outside the picture is a failed operation.
    QByteArray err;
    // Arguments that parse but select no pixels are an operation that failed. That is exit 1 with
    // a single line, unlike the usage errors above.
    EXPECT_EQ(cli({"crop", "100", "100", "10", "10", input, "-o", path("o.png")}, &err), 1);
    EXPECT_EQ(err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(path("o.png")));
}

} // namespace
