// korvani-cli frame: the same kernel as the frame window, and clear refusals.

#include "TestSupport.h"

#include "fx/FrameComposition.h"
#include "fx/Watermark.h"
#include "imaging/Codecs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs korvani-cli from the test program's folder and returns its exit code. Standard output is
// dropped, and standard error goes into err only when err is given.
int cli(const QStringList& args, QByteArray* err = nullptr)
{
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, nullptr, err);
}

TEST(CompositionVerbs, FrameWritesWhatTheKernelComposes)
{
    QTemporaryDir dir;
    const imaging::Picture photo = imaging::Picture(80, 60, 24, qRgb(30, 120, 200));
    imaging::Picture frame(40, 30, 24, qRgb(255, 0, 255));
    // Sets every byte of the first row (3 bytes × 40 pixels) to 10, so the frame is not one flat
    // colour.
    std::fill_n(frame.scanLine(0), 3 * 40, uchar(10));
    imaging::savePicture(photo, dir.filePath("in.bmp"), imaging::SaveBmp, 24, 4);
    imaging::savePicture(frame, dir.filePath("frame.bmp"), imaging::SaveBmp, 24, 4);

    QByteArray err;
    ASSERT_EQ(cli({"frame", dir.filePath("frame.bmp"), "--zoom", "50", "--x", "3", "--y", "4", dir.filePath("in.bmp"),
                   "-o", dir.filePath("out.bmp")},
                  &err),
              0)
        << err.constData();
    // The options above become the kernel's parameters {50, 3, 4}, so the file the verb writes
    // must match fx::framePhoto pixel for pixel.
    EXPECT_TRUE(imaging::loadPicture(dir.filePath("out.bmp"), 24) == fx::framePhoto(photo, frame, {50, 3, 4}).result);

    ASSERT_EQ(cli({"frame", dir.filePath("frame.bmp"), "--rotate", dir.filePath("in.bmp"), "-o", dir.filePath("turned.bmp")}),
              0);
    // The written picture is 30 wide, which is the frame's height (the frame is 40×30 and the
    // photo 80×60). So with --rotate the output takes its size from the turned frame, not from the
    // photo.
    EXPECT_EQ(imaging::readPictureInfo(dir.filePath("turned.bmp")).width, 30);

    // Each refusal pairs the options given to the verb with a piece of text that must appear in
    // its message.
    struct Refusal {
        QStringList options;
        const char* says;
    };
    const Refusal refusals[] = {
        {{"--zoom", "39"}, "at least 40"},
        {{"--zoom", "50", "--x", "11"}, "--x may be 0..10 and --y 0..7"},
    };
    // A refused frame exits with 1, not 2. Its message must hold the expected words and be exactly
    // one line.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.says);
        // err is shared by all the cases; clearing it ties each check to this case's output alone.
        err.clear();
        EXPECT_EQ(cli(QStringList{"frame", dir.filePath("frame.bmp")} + r.options
                          + QStringList{dir.filePath("in.bmp"), "-o", dir.filePath("refused.bmp")},
                      &err),
                  1);
        EXPECT_TRUE(err.contains(r.says)) << err.constData();
        EXPECT_EQ(err.count('\n'), 1);
    }
}

} // namespace

namespace {

TEST(CompositionVerbs, WatermarkWritesWhatTheKernelStampsAndRefusesBadNumbers)
{
    QTemporaryDir dir;
    const imaging::Picture photo(120, 90, 24, qRgb(30, 120, 200));
    imaging::savePicture(photo, dir.filePath("in.bmp"), imaging::SaveBmp, 24, 4);
    // The JPEG mark is stamped after being reloaded at 24 bits. The PNG mark is 32 bits with half
    // alpha, so it is the case where transparency matters.
    const imaging::Picture jpegMark(40, 20, 24, qRgb(250, 250, 0));
    imaging::savePicture(jpegMark, dir.filePath("mark.jpg"), imaging::SaveJpeg, 24, 2);
    imaging::Picture pngMark(10, 10, 32, qRgba(255, 0, 0, 128));
    imaging::savePng(pngMark, dir.filePath("mark.png"));

    struct Case {
        const char* mark;
        QStringList options;
        fx::WatermarkParameters parameters;
    };
    // Each case pairs the verb's options with the parameters the verb must derive from them.
    // Position 3 gives BottomRight and position 4 gives Centre. Leaving out --margin gives 10, and
    // a PNG mark keeps its transparency while a JPEG mark does not.
    const Case cases[] = {
        {"mark.jpg", {"--position", "3", "--size", "30", "--margin", "5"}, {false, 30, 5, fx::WatermarkPlace::BottomRight}},
        {"mark.png", {"--position", "4", "--size", "3600"}, {true, 3600, 10, fx::WatermarkPlace::Centre}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        QByteArray err;
        ASSERT_EQ(cli(QStringList{"watermark", dir.filePath(c.mark)} + c.options
                          + QStringList{dir.filePath("in.bmp"), "-o", dir.filePath("out.bmp")},
                      &err),
                  0)
            << err.constData();
        imaging::Picture expected = photo;
        // The expected picture is built the way the verb must build it: the mark is loaded at 32
        // bits when transparency is kept and at 24 bits otherwise, then stamped onto a copy of the
        // photo.
        fx::stampWatermark(expected, imaging::loadPicture(dir.filePath(c.mark), c.parameters.keepsTransparency ? 32 : 24),
                           c.parameters);
        EXPECT_TRUE(imaging::loadPicture(dir.filePath("out.bmp"), 24) == expected);
    }
    // Each value lies just outside a range the verb accepts. Size 3600 passes in the case above
    // but 3601 is refused, and margin must stay within 0..500. Each is a usage error, exit 2.
    for (const QStringList& bad : {QStringList{"--size", "0"}, QStringList{"--size", "3601"},
                                   QStringList{"--margin", "-1"}, QStringList{"--margin", "501"},
                                   QStringList{"--position", "7"}}) {
        SCOPED_TRACE(bad.join(' ').toStdString());
        EXPECT_EQ(cli(QStringList{"watermark", dir.filePath("mark.jpg")} + bad
                      + QStringList{dir.filePath("in.bmp"), "-o", dir.filePath("refused.bmp")}),
                  2);
    }
}

} // namespace

namespace {

// Options the GUI application would take for its own ("--style") reach the verb.
TEST(CompositionVerbs, TextDrawsWithEachStyleAndRefusesBadPlaces)
{
    QTemporaryDir dir;
    imaging::savePicture(imaging::Picture(160, 90, 24, qRgb(30, 120, 200)), dir.filePath("in.bmp"), imaging::SaveBmp,
                         24, 4);
    // Holds the bytes written for the previous style, so the second pass can check that style 9
    // wrote a different file from style 0.
    QByteArray first;
    for (const char* style : {"0", "9"}) {
        SCOPED_TRACE(style);
        QByteArray err;
        const QString out = dir.filePath(QStringLiteral("out%1.bmp").arg(QLatin1String(style)));
        ASSERT_EQ(cli({"text", "A & B", "--style", style, "--size", "40", "--align", "left", "--at", "5,5",
                       dir.filePath("in.bmp"), "-o", out},
                      &err),
                  0)
            << err.constData();
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Drawing text must not change the picture's width of 160.
        EXPECT_EQ(imaging::readPictureInfo(out).width, 160);
        if (!first.isEmpty())
            EXPECT_NE(bytes, first) << "the style makes a difference";
        first = bytes;
    }
    // --at needs two numbers joined by a comma, --align takes only known words, and style 12 is
    // out of range. All of these exit with 2.
    for (const QStringList& bad : {QStringList{"--at", "5"}, QStringList{"--at", "a,b"}, QStringList{"--align", "up"},
                                   QStringList{"--style", "12"}}) {
        SCOPED_TRACE(bad.join(' ').toStdString());
        EXPECT_EQ(cli(QStringList{"text", "A"} + bad + QStringList{dir.filePath("in.bmp"), "-o", dir.filePath("x.bmp")}),
                  2);
    }
}

} // namespace
