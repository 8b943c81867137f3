// The print and poster verbs of korvani-cli.
#include "TestSupport.h"

#include "imaging/Codecs.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::CliResult;

// Runs the CLI through runCli with a limit of 60000 and returns the code together with the
// captured output and error text.
CliResult cli(const QStringList& args) { return testsupport::runCli(args, 60000); }

// Writes a w x h picture of one red shade as a JPEG and returns its path.
QString makePicture(const QTemporaryDir& dir, const QString& name, int w, int h)
{
    const QString path = dir.filePath(name);
    imaging::savePicture(imaging::Picture(w, h, 24, qRgb(200, 30, 30)), path, imaging::SaveJpeg, 24, 4);
    return path;
}

TEST(PrintVerbs, PosterPrintsTheWindowsNumbersAndWritesTheTiles)
{
    QTemporaryDir dir;
    // Each case gives the exact lines printed, the number of tiles written and the size of the
    // last tile in name order; for example, slider 287 with --inch gives 11 across and 6 down, 66
    // pages and 66 tiles.
    const QString picture = makePicture(dir, "big.jpg", 4000, 3000);
    struct Case {
        QStringList options;
        QString lines;
        int tiles;
        QSize tile;
    };
    const Case cases[] = {
        {{"--slider", "27"}, "CellWidth: 4235\nCellHeight: 6258\nPagesAcross: 1\nPagesDown: 1\nWidth: 17\nHeight: 13\nPages: 1\n", 1, {686, 1014}},
        {{"--slider", "287", "--inch"}, "CellWidth: 395\nCellHeight: 530\nPagesAcross: 11\nPagesDown: 6\nWidth: 74\nHeight: 56\nPages: 66\n", 66, {703, 943}},
    };
    for (const Case& c : cases) {
        // Putting the options in the folder name, such as tiles--slider27, keeps each case's tiles
        // apart.
        const QString out = dir.filePath("tiles" + c.options.join(""));
        const CliResult r = cli(QStringList{"poster", picture} + c.options + QStringList{"-o", out});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.lines);
        const QStringList tiles = QDir(out).entryList({"*.jpg"}, QDir::Files, QDir::Name);
        EXPECT_EQ(tiles.size(), c.tiles);
        EXPECT_EQ(imaging::readPictureInfo(QDir(out).filePath(tiles.last())).width, c.tile.width());
        EXPECT_EQ(imaging::readPictureInfo(QDir(out).filePath(tiles.last())).height, c.tile.height());
    }
}

TEST(PrintVerbs, PosterRefusesSmallPicturesAndSlidersOutsideTheRange)
{
    QTemporaryDir dir;
    // 639 x 480 is one pixel narrower than the smallest size accepted; 640 x 480 is exactly at the
    // limit.
    const QString small = makePicture(dir, "small.jpg", 639, 480);
    const QString enough = makePicture(dir, "enough.jpg", 640, 480);
    // a folder the user names keeps its other files
    const QString out = dir.filePath("t");
    // The output folder already exists and holds keep.txt, to show that poster writes into it
    // without removing other files.
    QDir().mkpath(out);
    QFile keep(out + "/keep.txt");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    EXPECT_EQ(cli({"poster", enough, "--slider", "27", "-o", out}).code, 0);
    EXPECT_TRUE(QFile::exists(out + "/keep.txt"));
    EXPECT_TRUE(QFile::exists(out + "/000_000.jpg"));
    const CliResult refused = cli({"poster", small, "--slider", "27", "-o", dir.filePath("u")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains("at least 640 x 480")) << refused.err.toStdString();
    // A refused picture leaves no output folder behind.
    EXPECT_FALSE(QDir(dir.filePath("u")).exists());
    // Without --inch the slider range is 27..600, but 25 is accepted with --inch; leaving out
    // --slider is refused as well.
    EXPECT_EQ(cli({"poster", enough, "--slider", "26", "-o", out}).err.section('\n', 0, 0),
              "korvani-cli: poster: --slider 26 is outside 27..600");
    EXPECT_EQ(cli({"poster", enough, "--slider", "25", "--inch", "-o", out}).code, 0);
    EXPECT_EQ(cli({"poster", enough, "-o", out}).err.section('\n', 0, 0), "korvani-cli: poster: needs --slider P");
}

TEST(PrintVerbs, PrintWritesThePagesOfTheLayout)
{
    // The test depends on the pdfinfo program, whose output gives the page count and page size
    // checked for each case.
    KORVANI_REQUIRE_JUDGE("pdfinfo");
    QTemporaryDir dir;
    const QString land = makePicture(dir, "land.jpg", 400, 300);
    const QString port = makePicture(dir, "port.jpg", 300, 400);
    QFile texts(dir.filePath("texts.txt"));
    ASSERT_TRUE(texts.open(QIODevice::WriteOnly));
    // Each line maps a picture's file name to its caption, separated by '|'.
    texts.write("land.jpg|Am See\nport.jpg|Im Wald\n");
    texts.close();
    struct Case {
        QStringList args;
        int pages;
        QString size;
    };
    const Case cases[] = {
        {{"--layout", "list", "--names", "--texts", texts.fileName(), land, port, land}, 2, "(A4)"},
        {{"--layout", "list", "--format", "a4", land, port}, 2, "(A4)"},
        {{"--layout", "list", "--format", "12,5", "--centre", land, port}, 1, "(A4)"},
        {{"--layout", "list", "--inch", "--format", "letter", land}, 1, "(letter)"},
        {{"--layout", "a5", land, port}, 2, "(A5)"},
        {{"--layout", "thumbs", "--names", land, port, land, port, land}, 1, "(A4)"},
        {{"--layout", "album", "--texts", texts.fileName(), land, port, land}, 2, "(A4)"},
        {{"--layout", "card", "--format", "10x15", land, port}, 2, "284 x 426 pts"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // n numbers the PDFs in case order, so out0.pdf comes from the first case, the one with
        // --names and --texts that pdftotext reads below.
        const QString pdf = dir.filePath(QStringLiteral("out%1.pdf").arg(n++));
        const CliResult r = cli(QStringList{"print"} + c.args + QStringList{"-o", pdf});
        ASSERT_EQ(r.code, 0) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
        QByteArray info;
        testsupport::runProgram("pdfinfo", {pdf}, &info);
        const QString text = QString::fromUtf8(info);
        // The trailing \n ties the match to the whole number, so an expected 2 cannot match a
        // pdfinfo line of 21 pages.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pages))))
            << c.args.join(' ').toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(c.size)) << c.args.join(' ').toStdString() << "\n" << text.toStdString();
    }
    // Only when pdftotext is available does the test check that both a caption from texts.txt and
    // a file name added by --names reach the page text.
    if (testsupport::haveProgram("pdftotext")) {
        QByteArray words;
        testsupport::runProgram("pdftotext", {dir.filePath("out0.pdf"), "-"}, &words);
        EXPECT_TRUE(words.contains("Am See")) << words.toStdString();
        EXPECT_TRUE(words.contains("port.jpg")) << words.toStdString();
    }
}

TEST(PrintVerbs, PrintRefusesWrongLayoutsFormatsAndMissingFiles)
{
    QTemporaryDir dir;
    const QString land = makePicture(dir, "land.jpg", 400, 300);
    const QString pdf = dir.filePath("x.pdf");
    struct Case {
        QStringList args;
        int code;
        QString line;
    };
    // The first three cases are usage errors, each checked by its first error line; a missing
    // picture gives code 1, and its message is not checked.
    const Case cases[] = {
        {{"--layout", "poster", land}, 2, "korvani-cli: print: --layout must be list, a5, thumbs, album or card, not 'poster'"},
        {{"--layout", "list", "--format", "9x13", "--inch", land}, 2, "korvani-cli: print: --format 9x13 is neither a print format nor a width"},
        {{"--layout", "card", "--format", "a4", land}, 2, "korvani-cli: print: --format a4 is not a photo card format"},
        {{"--layout", "list", dir.filePath("none.jpg")}, 1, QString()},
    };
    for (const Case& c : cases) {
        const CliResult r = cli(QStringList{"print"} + c.args + QStringList{"-o", pdf});
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        if (!c.line.isEmpty())
            EXPECT_EQ(r.err.section('\n', 0, 0), c.line);
    }
    // No case, whether refused or failed, may leave x.pdf behind.
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
