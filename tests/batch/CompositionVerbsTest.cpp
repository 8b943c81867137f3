// korvani-cli frame: the same kernel as the frame window, and clear refusals.

#include "TestSupport.h"

#include "fx/FrameComposition.h"
#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int cli(const QStringList& args, QByteArray* err = nullptr)
{
    return testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, nullptr, err);
}

TEST(CompositionVerbs, FrameWritesWhatTheKernelComposes)
{
    QTemporaryDir dir;
    const imaging::Picture photo = imaging::Picture(80, 60, 24, qRgb(30, 120, 200));
    imaging::Picture frame(40, 30, 24, qRgb(255, 0, 255));
    std::fill_n(frame.scanLine(0), 3 * 40, uchar(10));
    imaging::savePicture(photo, dir.filePath("in.bmp"), imaging::SaveBmp, 24, 4);
    imaging::savePicture(frame, dir.filePath("frame.bmp"), imaging::SaveBmp, 24, 4);

    QByteArray err;
    ASSERT_EQ(cli({"frame", dir.filePath("frame.bmp"), "--zoom", "50", "--x", "3", "--y", "4", dir.filePath("in.bmp"),
                   "-o", dir.filePath("out.bmp")},
                  &err),
              0)
        << err.constData();
    EXPECT_TRUE(imaging::loadPicture(dir.filePath("out.bmp"), 24) == fx::framePhoto(photo, frame, {50, 3, 4}).result);

    ASSERT_EQ(cli({"frame", dir.filePath("frame.bmp"), "--rotate", dir.filePath("in.bmp"), "-o", dir.filePath("turned.bmp")}),
              0);
    EXPECT_EQ(imaging::readPictureInfo(dir.filePath("turned.bmp")).width, 30);

    struct Refusal {
        QStringList options;
        const char* says;
    };
    const Refusal refusals[] = {
        {{"--zoom", "39"}, "at least 40"},
        {{"--zoom", "50", "--x", "11"}, "--x may be 0..10 and --y 0..7"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.says);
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
