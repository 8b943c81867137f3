// The editor verbs of korvani-cli, driven as a script would.
#include "TestSupport.h"

#include "imaging/Codecs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult {
    // Stays −1 until runProgram has set it.
    int code = -1;
    QByteArray out;
    QByteArray err;
};

CliResult cli(const QStringList& args)
{
    CliResult r;
    // Both standard output and standard error are kept, since the verbs print the paths they
    // write.
    r.code = testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, &r.out, &r.err);
    return r;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EditorVerbs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Builds a 3×2 grey picture at level 40 × (1 + x + 3y): the top row is 40, 80, 120 and the
        // bottom row is 160, 200, 240. Each level differs, so a turn shows up in the corner pixel.
        imaging::Picture picture(3, 2, 24);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                std::fill_n(picture.scanLine(y) + 3 * x, 3, uchar(40 * (1 + x + 3 * y)));
        imaging::savePicture(picture, path("Scan.TIF"), imaging::SaveTiffLzw, 24, 4);
        imaging::savePicture(picture, path("photo.jpg"), imaging::SaveJpeg, 24, 4);
        imaging::savePicture(picture, path("grid.bmp"), imaging::SaveBmp, 24, 4);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(EditorVerbs, ImportThenExportRoundTripsThroughTheWorkingFile)
{
    CliResult r = cli({"import", path("Scan.TIF"), "--to", path("work")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // Import prints the path of the working file it made. A TIFF source is named base_ext_ff.jpg,
    // with its extension in lower case.
    EXPECT_EQ(r.out, (path("work/Scan_tif_ff.jpg") + '\n').toUtf8());
    // A lossless source's working file holds a BMP, so nothing is lost on the way.
    EXPECT_EQ(imaging::detectFileFormat(path("work/Scan_tif_ff.jpg")), imaging::FileFormat::Bmp);

    r = cli({"export", path("work/Scan_tif_ff.jpg"), path("out/Scan_tif_ff.jpg")});
    ASSERT_NE(r.code, 0) << "the target folder does not exist";
    QDir().mkpath(path("out"));
    // The target name given is not used. The verb names the file after the source, Scan.tif, and
    // writes it in that format, as the printed path shows.
    r = cli({"export", path("work/Scan_tif_ff.jpg"), path("out/Scan_tif_ff.jpg")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_EQ(r.out, (path("out/Scan.tif") + '\n').toUtf8());
    EXPECT_EQ(imaging::detectFileFormat(path("out/Scan.tif")), imaging::FileFormat::Tiff);
    // Both sides are loaded at 24 bits, so the round trip through the working file must keep every
    // pixel.
    EXPECT_TRUE(imaging::loadPicture(path("out/Scan.tif"), 24) == imaging::loadPicture(path("Scan.TIF"), 24));
    if (testsupport::judgeOrFailure("identify")) {
        QByteArray out;
        testsupport::runProgram("identify", {"-format", "%wx%h %C", path("out/Scan.tif")}, &out);
        EXPECT_EQ(out, "3x2 LZW");
    }

    // A JPEG goes in and out byte for byte.
    r = cli({"import", path("photo.jpg"), "--to", path("work")});
    ASSERT_EQ(r.code, 0);
    r = cli({"export", path("work/photo.jpg"), path("out/copy.jpg")});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(bytesOf(path("out/copy.jpg")), bytesOf(path("photo.jpg")));

    // A folder as target gets the picture under its own name, with or without the slash.
    for (const QString& folder : {path("out"), path("out") + '/'}) {
        QFile::remove(path("out/Scan.tif"));
        r = cli({"export", path("work/Scan_tif_ff.jpg"), folder});
        ASSERT_EQ(r.code, 0) << r.err.constData();
        EXPECT_EQ(r.out, (path("out/Scan.tif") + '\n').toUtf8());
        EXPECT_TRUE(QFile::exists(path("out/Scan.tif")));
        EXPECT_FALSE(QFile::exists(path("out/.tif")));
    }
}

TEST_F(EditorVerbs, ThumbAndTurn)
{
    CliResult r = cli({"thumb", path("photo.jpg"), "-o", path("thumb.jpg")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // A 3×2 thumbnail becomes 100 wide, enlarged, and 100 × 2 / 3 = 66.7 rounds to 67.
    EXPECT_EQ(imaging::loadPicture(path("thumb.jpg")).size(), QSize(100, 67));

    struct Case {
        QStringList args;
        QSize size;
        int topLeft; // grey level of the result's top-left pixel
    };
    // Against the grid, the expected corners fit these turns. 1 is a quarter turn clockwise
    // (top-left becomes the old bottom-left, 160). 2 is a quarter turn the other way (120). 3 is a
    // half turn (240). 4 is a flip upside down (160) and 5 a mirror (120). 0 with 90 and --left,
    // or with −90, also turns the other way.
    const Case cases[] = {
        {{"1"}, {2, 3}, 160},
        {{"2"}, {2, 3}, 120},
        {{"3"}, {3, 2}, 240},
        {{"4"}, {3, 2}, 160},
        {{"5"}, {3, 2}, 120},
        {{"0", "90", "--left"}, {2, 3}, 120},
        {{"0", "-90"}, {2, 3}, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        r = cli(QStringList{"turn"} + c.args + QStringList{path("grid.bmp"), "-o", path("turned.bmp")});
        ASSERT_EQ(r.code, 0) << r.err.constData();
        const imaging::Picture turned = imaging::loadPicture(path("turned.bmp"));
        EXPECT_EQ(turned.size(), c.size);
        // The first byte is the blue one. All three bytes of a pixel are equal, so it gives the
        // grey level.
        EXPECT_EQ(turned.scanLine(0)[0], c.topLeft);
    }
}

TEST_F(EditorVerbs, WrongArgumentsExitTwoAndFailuresOne)
{
    // Missing targets or outputs, turn codes 7 and 0 without an angle, an angle or --left with
    // codes that take none, a non-number and an unknown option are all usage errors. They exit 2
    // with the program's name as prefix.
    const QList<QStringList> usage = {
        {"import", path("photo.jpg")},
        {"import", "--to", path("work")},
        {"export", path("photo.jpg")},
        {"thumb", path("photo.jpg")},
        {"turn", "7", path("grid.bmp"), "-o", path("x.bmp")},
        {"turn", "0", path("grid.bmp"), "-o", path("x.bmp")},
        {"turn", "1", "30", path("grid.bmp"), "-o", path("x.bmp")},
        {"turn", "2", "--left", path("grid.bmp"), "-o", path("x.bmp")},
        {"turn", "0", "ten", path("grid.bmp"), "-o", path("x.bmp")},
        {"turn", "1", "--bogus", path("grid.bmp"), "-o", path("x.bmp")},
    };
    for (const QStringList& args : usage) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult r = cli(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.startsWith("korvani-cli: "));
    }
    QFile text(path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // broken.gif holds the same text bytes; only its extension claims a picture.
    QFile::copy(path("notes.txt"), path("broken.gif"));
    // Unreadable, text-only or missing inputs fail with exit 1 and a single-line message.
    const QList<QStringList> failures = {
        {"import", path("notes.txt"), "--to", path("work")},
        {"import", path("broken.gif"), "--to", path("work")},
        {"import", path("missing.jpg"), "--to", path("work")},
        {"export", path("notes.txt"), path("out.jpg")},
        {"thumb", path("broken.gif"), "-o", path("t.jpg")},
        {"turn", "1", path("missing.bmp"), "-o", path("x.bmp")},
    };
    for (const QStringList& args : failures) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult r = cli(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    }
    // A failed import must not leave a working file behind.
    EXPECT_FALSE(QFile::exists(path("work/broken_gif_ff.jpg")));
}

} // namespace

TEST_F(EditorVerbs, DamagedPicturesAreUsedWithAWarningAndExitThree)
{
    imaging::Picture picture(320, 240, 24);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320 * 3; ++x)
            picture.scanLine(y)[x] = uchar((x * 7 + y * 3) % 251);
    const QByteArray jpeg = imaging::encodeJpeg(picture, 90);
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Keeps the first half of the JPEG and appends the end-of-image marker, so the file ends
    // properly but misses data.
    write("cut.jpg", jpeg.left(jpeg.size() / 2) + "\xFF\xD9");
    write("whole.jpg", jpeg);

    const QList<QStringList> damaged = {
        {"size", "50", "40", path("cut.jpg"), "-o", path("small.jpg")},
        {"turn", "1", path("cut.jpg"), "-o", path("turned.jpg")},
        {"import", path("cut.jpg"), "--to", path("work")},
    };
    // Each verb still writes its output from the damaged picture, but exits 3. It gives a single
    // warning line that names the input.
    for (const QStringList& args : damaged) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult r = cli(args);
        EXPECT_EQ(r.code, 3);
        EXPECT_TRUE(r.err.startsWith("korvani-cli: warning: picture '" + path("cut.jpg").toUtf8() + "'")) << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1);
    }
    EXPECT_TRUE(QFile::exists(path("small.jpg")));
    EXPECT_TRUE(QFile::exists(path("turned.jpg")));
    // The imported JPEG keeps its own name in the work folder.
    EXPECT_TRUE(QFile::exists(path("work/cut.jpg")));

    // The same call on the intact JPEG exits 0 and prints nothing to standard error. So exit 3
    // comes from the damage, not from the verb.
    const CliResult whole = cli({"size", "50", "40", path("whole.jpg"), "-o", path("small.jpg")});
    EXPECT_EQ(whole.code, 0);
    EXPECT_TRUE(whole.err.isEmpty());
    EXPECT_TRUE(cli({"--help"}).out.simplified().contains("3 done, but an input picture was damaged"));
}

TEST_F(EditorVerbs, ImportChecksThePictureAsTheEditorDoes)
{
    const QByteArray jpeg = bytesOf(path("photo.jpg"));
    // Empty, text-only, 3000 bytes of a single repeated value, and a JPEG cut in half without an
    // end marker. Each must be refused with exit 1, no printed path and no working file.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty.jpg", QByteArray()},
        {"text.jpg", "Dear Anna, the pictures follow.\n"},
        {"noise.jpg", QByteArray(3000, '\x9C')},
        {"cut.jpg", jpeg.left(jpeg.size() / 2)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const CliResult r = cli({"import", path(name), "--to", path("work")});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(QFile::exists(path("work/") + name));
    }
}

namespace {

// Outputs are upright and carry the input's camera data; --strip leaves it out.
TEST(CameraDataVerbs, OutputsAreUprightWithCameraDataUnlessStripped)
{
    // Needs the named sample picture, bound to source, and the exiftool program.
    KORVANI_REQUIRE_SAMPLE(source, "metadata-extractor-images/jpg/Samsung GT-I9000 (Galaxy S).jpg");
    KORVANI_REQUIRE_JUDGE("exiftool");
    QTemporaryDir dir;
    // Kept JPEG, stripped JPEG and kept HEIC: the camera data must reach a HEIC output as well.
    for (const auto& [strip, name] : {std::pair{false, "kept.jpg"}, std::pair{true, "stripped.jpg"},
                                      std::pair{false, "kept.heic"}}) {
        SCOPED_TRACE(name);
        const QString out = dir.filePath(name);
        QStringList args{"turn", "5", source, "-o", out};
        if (strip)
            args << "--strip";
        const CliResult r = cli(args);
        ASSERT_EQ(r.code, 0) << r.err.constData();
        EXPECT_EQ(imaging::readPictureInfo(out).width, 480);
        QByteArray tags;
        // -n makes exiftool print numbers, so Orientation reads 1 for an upright picture. -s gives
        // short tag names in the aligned columns matched below.
        testsupport::runProgram("exiftool", {"-s", "-n", "-Make", "-Orientation", "-ExifImageWidth", out}, &tags);
        EXPECT_EQ(tags.contains("SAMSUNG"), !strip) << tags.constData();
        if (!strip) {
            // Orientation 1 and an EXIF width of 480 agree with the pixels written, so the tags
            // describe the upright output.
            EXPECT_TRUE(tags.contains("Orientation                     : 1")) << tags.constData();
            EXPECT_TRUE(tags.contains("ExifImageWidth                  : 480")) << tags.constData();
        }
    }
}

} // namespace
