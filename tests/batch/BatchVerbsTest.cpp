// korvani-cli batch and convert over folders and lists of files: the sizes, the naming, the
// originals left alone, a picture that cannot be read, and the same result for any number of
// threads.

#include "TestSupport.h"

#include "imaging/Codecs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exit code and both output streams of one run; code stays -1 unless runProgram sets it.
struct CliRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built korvani-cli from the program folder and captures stdout and stderr, passing 60000
// as the last runProgram argument where the brush tests pass none.
CliRun cli(const QStringList& args)
{
    CliRun run;
    run.code = testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, &run.out, &run.err, 60000);
    return run;
}

// Makes a 24-bit picture whose first byte per pixel ramps with x, second with y, and third is set
// by seed, so different sizes or seeds give different files. Example: w = 4000 and x = 2000 give
// 2000 * 255 / 4000 = 127. Seed times 40 fits in a byte for the seeds 0 to 6 used here.
imaging::Picture gradient(int w, int h, int seed)
{
    imaging::Picture p(w, h, 24, qRgb(0, 0, 0));
    for (int y = 0; y < h; ++y) {
        uchar* row = p.scanLine(y);
        for (int x = 0; x < w; ++x) {
            row[3 * x] = uchar(x * 255 / w);
            row[3 * x + 1] = uchar(y * 255 / h);
            row[3 * x + 2] = uchar(seed * 40);
        }
    }
    return p;
}

// Takes the size from readPictureInfo rather than from a full load.
QSize sizeOf(const QString& path)
{
    const imaging::PictureInfo info = imaging::readPictureInfo(path);
    return {info.width, info.height};
}

// Gives an empty array when the file cannot be opened, so a missing output never equals a written
// one.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BatchVerbs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // The name may hold a subfolder such as "in/", which must exist before savePicture writes into
    // it.
    void jpeg(const QString& name, int w, int h, int seed = 1)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        imaging::savePicture(gradient(w, h, seed), path(name), imaging::SaveJpeg, 24, 4);
    }
    // Sorted, and hidden files are listed too, so a leftover temporary file from an in-place write
    // would show up.
    QStringList filesIn(const QString& folder) const
    {
        QStringList names = QDir(path(folder)).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }
    // Each test gets its own temporary folder.
    QTemporaryDir dir_;
};

TEST_F(BatchVerbs, ResizeGivesTheWidthAndTheProportionalHeightAndLeavesTheOriginals)
{
    // Width 800 keeps the aspect: 3000 * 800 / 4000 = 600 for the landscape, 4000 * 800 / 3000 =
    // 1066.67 for the portrait, expected as 1067, so the height is rounded.
    jpeg("in/landscape.jpg", 4000, 3000);
    jpeg("in/portrait.jpg", 3000, 4000, 2);
    // Read before the run so the input can be checked byte for byte afterwards.
    const QByteArray original = bytesOf(path("in/landscape.jpg"));
    const CliRun run = cli({"batch", "resize", "800", path("in"), "-o", path("out")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(sizeOf(path("out/landscape.jpg")), QSize(800, 600));
    EXPECT_EQ(sizeOf(path("out/portrait.jpg")), QSize(800, 1067));
    EXPECT_EQ(bytesOf(path("in/landscape.jpg")), original);
    // One progress line per picture, in list order.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    // Each line starts with "index/count " and ends with the written path.
    EXPECT_TRUE(lines[0].startsWith("1/2 ") && lines[0].endsWith("out/landscape.jpg")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("2/2 ") && lines[1].endsWith("out/portrait.jpg")) << lines[1].toStdString();
}

TEST_F(BatchVerbs, OriginalsAreWrittenOverOnlyWithInPlace)
{
    jpeg("in/a.jpg", 200, 100);
    const QByteArray original = bytesOf(path("in/a.jpg"));
    struct Case {
        QStringList args;
        int code;
        const char* message;
    };
    // Rejected calls: no -o and no --in-place, -o naming the input folder, -o together with
    // --in-place, an operation batch does not take, and a convert target it refuses. Each must
    // exit 2 and leave a.jpg as it was.
    for (const Case& c : {Case{{"batch", "resize", "50", path("in")}, 2, "needs -o DIR"},
                          Case{{"batch", "resize", "50", path("in"), "-o", path("in")}, 2, "would be written over"},
                          Case{{"batch", "resize", "50", path("in/a.jpg"), "-o", path("in"), "--in-place"}, 2, "not both"},
                          Case{{"batch", "blur", "5", path("in"), "-o", path("out")}, 2, "batch needs an operation: resize, shadow"},
                          Case{{"convert", "--to", "png", path("in"), "-o", path("out")}, 2, "--to takes"}}) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_EQ(bytesOf(path("in/a.jpg")), original);
    }
    // --in-place alone resizes 200x100 to width 50, so the height is 100 * 50 / 200 = 25, written
    // over a.jpg.
    const CliRun run = cli({"batch", "resize", "50", path("in"), "--in-place"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(sizeOf(path("in/a.jpg")), QSize(50, 25));
    EXPECT_EQ(filesIn("in"), QStringList{"a.jpg"}); // no temporary file left
}

TEST_F(BatchVerbs, AnUnreadablePictureStopsTheRunOrIsSkippedAndIsNamed)
{
    jpeg("in/1.jpg", 120, 90, 1);
    // The middle file by name holds text, so it fails to decode between two good pictures.
    QFile broken(path("in/2.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is no picture");
    broken.close();
    jpeg("in/3.jpg", 120, 90, 3);

    // Without --skip the run ends at 2.jpg: exit 1, only 1.jpg written, one progress line.
    const CliRun stopped = cli({"batch", "colour", "50", "100", "100", path("in"), "-o", path("stopped")});
    EXPECT_EQ(stopped.code, 1);
    EXPECT_TRUE(stopped.err.contains("2.jpg") && stopped.err.contains("the run stops here")) << stopped.err.toStdString();
    EXPECT_EQ(filesIn("stopped"), QStringList{"1.jpg"}); // the picture before stays written, none after
    EXPECT_EQ(stopped.out.trimmed().split('\n').size(), 1);

    // With --skip the exit code is still 1, but 3.jpg after the bad file is written too.
    const CliRun skipped = cli({"batch", "colour", "50", "100", "100", path("in"), "-o", path("skipped"), "--skip"});
    EXPECT_EQ(skipped.code, 1);
    EXPECT_TRUE(skipped.err.contains("2.jpg") && skipped.err.contains("skipped")) << skipped.err.toStdString();
    EXPECT_EQ(filesIn("skipped"), (QStringList{"1.jpg", "3.jpg"}));
}

TEST_F(BatchVerbs, AnyNumberOfThreadsWritesTheSameFilesAndLines)
{
    // Seven pictures, more than the four threads of the second run, each with its own width and
    // seed.
    for (int i = 0; i < 7; ++i)
        jpeg(QString("in/p%1.jpg").arg(i), 160 + 10 * i, 120, i);
    // The watermark operation below takes this BMP as its mark.
    imaging::savePicture(gradient(30, 20, 5), path("mark.bmp"), imaging::SaveBmp, 24, 4);
    const QStringList operations[] = {{"resize", "100"}, {"shadow", "C86433"}, {"sharpness", "300"},
                                      {"watermark", path("mark.bmp"), "--position", "3"}, {"autoimprove"}};
    for (const QStringList& operation : operations) {
        SCOPED_TRACE(operation.first().toStdString());
        QByteArray lines[2];
        for (int t = 0; t < 2; ++t) {
            // One output folder per operation and thread count, such as "resize-0" and "resize-1".
            const QString out = path(QString("%1-%2").arg(operation.first()).arg(t));
            CliRun run = cli(QStringList{"batch"} + operation + QStringList{path("in"), "-o", out, "--threads", t ? "4" : "1"});
            ASSERT_EQ(run.code, 0) << run.err.toStdString();
            // The two output folders differ, so their path in the progress lines becomes "OUT"
            // before comparing; replace changes run.out itself, which is why run is not const.
            lines[t] = run.out.replace(out.toUtf8(), "OUT");
        }
        EXPECT_EQ(lines[0], lines[1]);
        for (int i = 0; i < 7; ++i) {
            const QString name = QString("p%1.jpg").arg(i);
            // Each picture must be byte-identical between the one-thread and the four-thread
            // folder.
            EXPECT_EQ(bytesOf(path(operation.first() + "-0/" + name)), bytesOf(path(operation.first() + "-1/" + name))) << i;
        }
    }
}

TEST_F(BatchVerbs, ConvertNamesThePicturesAfterTheFormatAndScalesTheLongerSide)
{
    jpeg("in/urlaub.jpg", 3000, 2000);
    imaging::savePicture(gradient(60, 90, 2), path("in/foto.bmp"), imaging::SaveBmp, 24, 4);
    // Without --size the picture keeps its size; the output name takes the extension from --to.
    const CliRun run = cli({"convert", "--to", "tiff", path("in/urlaub.jpg"), path("in/foto.bmp"), "-o", path("out")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(filesIn("out"), (QStringList{"foto.tiff", "urlaub.tiff"}));
    EXPECT_EQ(imaging::readPictureInfo(path("out/urlaub.tiff")).format, imaging::FileFormat::Tiff);
    EXPECT_EQ(sizeOf(path("out/urlaub.tiff")), QSize(3000, 2000));

    // Upper-case "JPG" is accepted and names the files .jpg. --size 1000 scales the longer side:
    // 3000x2000 gives 2000 * 1000 / 3000 = 666.67, so 1000x667, and 60x90 gives 667x1000.
    const CliRun sized = cli({"convert", "--to", "JPG", "--size", "1000", path("in"), "-o", path("sized")});
    ASSERT_EQ(sized.code, 0) << sized.err.toStdString();
    EXPECT_EQ(sizeOf(path("sized/urlaub.jpg")), QSize(1000, 667));
    EXPECT_EQ(sizeOf(path("sized/foto.jpg")), QSize(667, 1000));
}

} // namespace
