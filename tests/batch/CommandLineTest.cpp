// Drives the built korvani-cli as a user or a script would.
#include "TestSupport.h"

#include "batch/CommandLineVerbs.h"
#include "batch/UsageText.h"

#include "imaging/Codecs.h"
#include "imaging/Filters.h"
#include "imaging/Geometry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliResult {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Passes no limit argument to runProgram.
CliResult cli(const QStringList& args)
{
    CliResult r;
    r.code = testsupport::runProgram(testsupport::programDir() + "/korvani-cli", args, &r.out, &r.err);
    return r;
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A small picture with distinct pixels, so every geometric operation shows.
        QImage img(9, 6, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x * 25, y * 40, (x * y * 7) % 256));
        input = dir.filePath("in.png");
        // PNG is lossless, so the verbs get exactly these pixels.
        ASSERT_TRUE(img.save(input));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    QString input;
};

// Every verb of the table has its synopsis at the start of a line and its help beside it (at
// least two spaces apart) or below it in the help column; no line runs past the width.
TEST_F(CommandLine, HelpListsEveryVerb)
{
    const CliResult r = cli({"--help"});
    EXPECT_EQ(r.code, 0);
    const QStringList lines = QString::fromUtf8(r.out).split('\n');
    // No help line may run past kUsageWidth.
    for (const QString& line : lines)
        EXPECT_LE(line.size(), batch::kUsageWidth) << line.toStdString();
    // Spaces up to the help column; help text starts after this margin.
    const QString margin(batch::kUsageHelpColumn, ' ');
    for (const batch::VerbSpec& verb : batch::commandLineVerbs()) {
        SCOPED_TRACE(verb.name.toStdString());
        // A synopsis wider than a line goes on over indented lines of its own.
        const QString synopsis = batch::synopsis(verb);
        // A one-line synopsis is indented by two spaces and stands alone or is followed by at
        // least two spaces and the help.
        const QString head = "  " + synopsis;
        auto found = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
            return line == head || line.startsWith(head + "  ");
        });
        // A synopsis too wide for one line: start at the line beginning with the verb name, join
        // the continuation lines trimmed, and expect the joined text to equal the synopsis and the
        // next line to hold the help at the margin.
        if (found == lines.end()) {
            const auto start = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
                return line.startsWith("  " + verb.name + ' ');
            });
            ASSERT_NE(start, lines.end());
            QString joined = start->trimmed();
            found = start;
            // A continuation line is indented at least six spaces but does not reach the margin;
            // the first line that does is the help.
            while (found + 1 != lines.end() && (found + 1)->startsWith("      ") && !(found + 1)->startsWith(margin)) {
                ++found;
                joined += ' ' + found->trimmed();
            }
            EXPECT_EQ(joined, synopsis);
            ASSERT_NE(found + 1, lines.end());
            EXPECT_TRUE((found + 1)->startsWith(margin + verb.help.section(' ', 0, 0)));
            continue;
        }
        const QString firstWord = verb.help.section(' ', 0, 0);
        // A synopsis alone on its line puts the help on the next line at the help column.
        if (*found == head) {
            ASSERT_NE(found + 1, lines.end());
            EXPECT_TRUE((found + 1)->startsWith(margin + firstWord)) << (found + 1)->toStdString();
        } else {
            // Otherwise the help begins on the same line at kUsageHelpColumn.
            EXPECT_EQ(found->mid(batch::kUsageHelpColumn).section(' ', 0, 0), firstWord) << found->toStdString();
        }
    }
}

TEST_F(CommandLine, UsageErrorsPrintUsageAndExitTwo)
{
    // No arguments, an unknown verb, missing or non-numeric arguments, -o without a value, a bad
    // fill colour, another verb's option, an out-of-range blur, an unsupported --bits and info
    // without a file must each exit 2 with the usage.
    const QList<QStringList> cases = {
        {},
        {"frobnicate", "in.png"},
        {"size", "10", input, "-o", path("o.png")},          // missing H
        {"size", "10", "10", input},                          // missing -o
        {"size", "ten", "10", input, "-o", path("o.png")},    // not a number
        {"rotate", "9000", input, "-o"},                      // -o without value
        {"rotate", "9000", "--fill", "zz", input, "-o", path("o.png")},
        {"flip", "--bicubic", input, "-o", path("o.png")},   // option of another verb
        {"blur", "201", input, "-o", path("o.png")},          // out of range
        {"size", "10", "10", input, "-o", path("o.png"), "--bits", "16"},
        {"info"},
    };
    for (const QStringList& args : cases) {
        const CliResult r = cli(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("Usage:")) << args.join(' ').toStdString();
        // Every case names the same o.png, so any case that writes it fails here.
        EXPECT_FALSE(QFile::exists(path("o.png")));
    }
}

TEST_F(CommandLine, BadPictureFilesGiveOneLineAndNoOutput)
{
    QFile empty(path("empty.jpg"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(path("text.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a picture\n");
    text.close();
    QFile whole(input);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(path("cut.png"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The first half of the valid PNG, giving a truncated file.
    cut.write(whole.read(whole.size() / 2));
    cut.close();

    // A missing, an empty, a text and a truncated file must each give exit 1, exactly one stderr
    // line starting "korvani-cli: ", no output file and nothing on stdout.
    for (const QString& bad : {path("missing.jpg"), path("empty.jpg"), path("text.jpg"), path("cut.png")}) {
        const CliResult r = cli({"flip", bad, "-o", path("out.jpg")});
        EXPECT_EQ(r.code, 1) << bad.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("korvani-cli: ")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.jpg")));
        EXPECT_TRUE(r.out.isEmpty());
    }
    // A readable input but an unknown output extension still exits 1 and writes nothing.
    const CliResult r = cli({"flip", input, "-o", path("out.xyz")});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(QFile::exists(path("out.xyz")));
}

// Each verb writes what the library operation gives on the same picture.
TEST_F(CommandLine, VerbsMatchTheLibraryOperations)
{
    using imaging::Picture;
    struct Case {
        QStringList args;
        std::function<void(Picture&)> reference;
    };
    // Each case pairs the verb's arguments with the library call on a freshly loaded input. Rotate
    // without --fill expects white; "#102030" gives 16, 32, 48; balance 83 and 34 become the
    // factors 0.83 and 0.34.
    const QList<Case> cases = {
        {{"size", "5", "4"}, [](Picture& p) { imaging::sizePicture(p, 5, 4, imaging::SizeResample); }},
        {{"size", "20", "13", "--bicubic"}, [](Picture& p) { imaging::sizePicture(p, 20, 13, imaging::SizeBicubic); }},
        {{"rotate", "9000"}, [](Picture& p) { imaging::rotatePicture(p, 9000, true, qRgb(255, 255, 255)); }},
        {{"rotate", "-4500", "--fill", "#102030"}, [](Picture& p) { imaging::rotatePicture(p, -4500, true, qRgb(16, 32, 48)); }},
        {{"rotate", "3000", "--no-resize"}, [](Picture& p) { imaging::rotatePicture(p, 3000, false, qRgb(255, 255, 255)); }},
        {{"flip"}, [](Picture& p) { imaging::flipPicture(p); }},
        {{"reverse"}, [](Picture& p) { imaging::reversePicture(p); }},
        {{"balance", "100", "83", "34"}, [](Picture& p) {
             imaging::BalanceFactors f;
             f.green[1] = 0.83;
             f.blue[2] = 0.34;
             imaging::balanceColors(p, f);
         }},
        {{"sharpen", "500"}, [](Picture& p) { imaging::sharpenPicture(p, 500); }},
        {{"blur", "3"}, [](Picture& p) { imaging::gaussianBlur(p, 3); }},
    };
    for (const Case& c : cases) {
        const QString out = path("out.bmp");
        // Removed first, so a failed run cannot pass with the previous case's file.
        QFile::remove(out);
        // BMP output is compared, so no lossy encoding stands between the two pictures.
        const CliResult r = cli(QStringList(c.args) << input << "-o" << out);
        ASSERT_EQ(r.code, 0) << c.args.join(' ').toStdString() << r.err.toStdString();
        Picture expected = imaging::loadPicture(input);
        c.reference(expected);
        const Picture got = imaging::loadPicture(out);
        EXPECT_TRUE(got == expected) << c.args.join(' ').toStdString();
    }
}

TEST_F(CommandLine, OutputFormatFollowsTheExtension)
{
    struct Case {
        QString name;
        QStringList extra;
        imaging::FileFormat format;
        int bits;
    };
    // The format follows the extension in either case, including .jpeg and .tif. Bits are 24
    // unless --bits 32 is given, and 8 for GIF.
    const QList<Case> cases = {
        {"o.jpg", {"--qf", "2"}, imaging::FileFormat::Jpeg, 24},
        {"o.jpeg", {}, imaging::FileFormat::Jpeg, 24},
        {"o.bmp", {"--bits", "32"}, imaging::FileFormat::Bmp, 32},
        {"o.BMP", {}, imaging::FileFormat::Bmp, 24},
        {"o.tif", {}, imaging::FileFormat::Tiff, 24},
        {"o.gif", {}, imaging::FileFormat::Gif, 8},
        {"o.png", {}, imaging::FileFormat::Png, 24},
    };
    for (const Case& c : cases) {
        const CliResult r = cli(QStringList{"flip", input, "-o", path(c.name)} + c.extra);
        ASSERT_EQ(r.code, 0) << c.name.toStdString() << r.err.toStdString();
        const imaging::PictureInfo info = imaging::readPictureInfo(path(c.name));
        EXPECT_EQ(info.format, c.format) << c.name.toStdString();
        EXPECT_EQ(info.bitsPerPixel, c.bits) << c.name.toStdString();
        // flip keeps the 9x6 size.
        EXPECT_EQ(info.width, 9);
        EXPECT_EQ(info.height, 6);
    }
}

TEST_F(CommandLine, GrayscaleWritesGreyLevels)
{
    const CliResult r = cli({"grayscale", input, "-o", path("g.bmp")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const imaging::Picture p = imaging::loadPicture(path("g.bmp"));
    for (int y = 0; y < p.height(); ++y) {
        const uchar* row = p.scanLine(y);
        for (int x = 0; x < p.width(); ++x)
            EXPECT_TRUE(row[3 * x] == row[3 * x + 1] && row[3 * x + 1] == row[3 * x + 2]);
    }
}

} // namespace

namespace {

TEST_F(CommandLine, InfoShowsCameraDataAndFormat)
{
    KORVANI_REQUIRE_SAMPLE(camera, "digicam_corpus/Canon/PowerShot S40/IMG_0102.JPG");
    CliResult r = cli({"info", camera});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The trailing newline makes each key-value pair match a whole line; "ISO: " and "LensModel: "
    // must appear with an empty value.
    for (const char* line : {"Found: true", "Make: Canon", "Model: Canon PowerShot S40", "OrientationName: Normal",
                             "DateTimeOriginal: 2021:04:08 14:51:29", "Format: JPEG", "Width: 2272",
                             "Height: 1704", "BitsPerPixel: 24", "ExposureTime: 1/100 s", "FNumber: f/2.8",
                             "ISO: ", "FocalLength: 7.1 mm", "LensModel: "})
        EXPECT_TRUE(r.out.contains(QByteArray(line) + '\n')) << line << "\n" << r.out.toStdString();

    // The generated PNG has no camera data, but its format and size are still shown.
    r = cli({"info", input});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Found: false\n"));
    EXPECT_TRUE(r.out.contains("Format: PNG\n"));
    EXPECT_TRUE(r.out.contains("Width: 9\n"));

    // A missing file exits 1 with a single stderr line.
    r = cli({"info", path("missing.jpg")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.count('\n'), 1);
}

} // namespace
