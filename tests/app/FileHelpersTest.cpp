/*
 * Tests the file helpers in a fresh temporary folder: file date and size, folder creation,
 * deletion by mask and of whole folders, write permission, marker and line files, and running
 * programs. Missing files, folders and empty paths are fed in throughout to pin down the quiet
 * failures.
 */
#include "app/FileHelpers.h"
#include "app/MarkerFiles.h"
#include "app/ProcessRunner.h"

#include "AppTestFolders.h"

#include <QDateTime>

using namespace app;

using FileHelpers = AppFolders;

TEST_F(FileHelpers, DateSizeAndFolders)
{
    const QString file = path("f.bin");
    EXPECT_EQ(fileDateText(file), "");
    EXPECT_EQ(fileSize(file), 0);
    writeFile(file, QByteArray(1234, 'x'));
    EXPECT_EQ(fileSize(file), 1234);
    EXPECT_EQ(fileSize(path("")), 0);  // a folder is no file

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2009, 3, 7), QTime(12, 0)), QFileDevice::FileModificationTime));
    f.close();
    // The date text is day.month.year with two-digit day and month, taken from the modification
    // time.
    EXPECT_EQ(fileDateText(file), "07.03.2009");

    // ensureFolder creates the whole chain, succeeds again when it exists, and fails where a file
    // stands in the path or the path is empty.
    EXPECT_TRUE(ensureFolder(path("x/y/z")));
    EXPECT_TRUE(ensureFolder(path("x/y/z")));
    EXPECT_FALSE(ensureFolder(path("f.bin/sub")));
    EXPECT_FALSE(ensureFolder(""));
}

TEST_F(FileHelpers, DeleteByMaskStaysInTheFolderAndClearsReadOnly)
{
    const QString folder = path("work/");
    writeFile(folder + "a.bmp", "1");
    writeFile(folder + "b.bmp", "2");
    writeFile(folder + "keep.jpg", "3");
    writeFile(folder + "sub/c.bmp", "4");
    writeFile(path("outside.bmp"), "5");
    QFile::setPermissions(folder + "b.bmp", QFile::ReadOwner);

    // Masks that climb out, reach into a subfolder or are empty are refused before anything is
    // deleted, as is a folder that does not exist.
    EXPECT_FALSE(deleteByMask(folder, "../*.bmp"));
    EXPECT_FALSE(deleteByMask(folder, "sub/*.bmp"));
    EXPECT_FALSE(deleteByMask(folder, ".."));
    EXPECT_FALSE(deleteByMask(folder, ""));
    EXPECT_FALSE(deleteByMask(path("missing/"), "*"));
    EXPECT_TRUE(QFile::exists(path("outside.bmp")));

    // Only matching files directly in the folder go, b.bmp too although it was read-only.
    EXPECT_TRUE(deleteByMask(folder, "*.bmp"));
    EXPECT_FALSE(QFile::exists(folder + "a.bmp"));
    EXPECT_FALSE(QFile::exists(folder + "b.bmp"));
    EXPECT_TRUE(QFile::exists(folder + "keep.jpg"));
    EXPECT_TRUE(QFile::exists(folder + "sub/c.bmp"));
    EXPECT_FALSE(deleteByMask(folder, "*.bmp"));  // nothing matched now
}

TEST_F(FileHelpers, DeleteFolderDoesNotFollowLinks)
{
    writeFile(path("precious/photo.jpg"), "x");
    writeFile(path("temp/a/b.txt"), "x");
    ASSERT_TRUE(QFile::link(path("precious"), path("temp/link")));
    // The link inside temp is removed as a link; the folder it points to keeps its file.
    deleteFolder(path("temp"));
    EXPECT_FALSE(QFileInfo::exists(path("temp")));
    EXPECT_TRUE(QFile::exists(path("precious/photo.jpg")));
    // A link where a folder to delete is expected goes as a link, with or without a final "/".
    ASSERT_TRUE(QFile::link(path("precious"), path("temp12345")));
    ASSERT_TRUE(QFile::link(path("precious"), path("sendmails")));
    deleteFolder(path("temp12345"));
    deleteFolder(path("sendmails/"));
    EXPECT_FALSE(QFileInfo(path("temp12345")).isSymLink());
    EXPECT_FALSE(QFileInfo(path("sendmails")).isSymLink());
    EXPECT_TRUE(QFile::exists(path("precious/photo.jpg")));
    deleteFolder(path("does/not/exist"));  // silent
    deleteFolder("");
}

TEST_F(FileHelpers, MakeWritableReportsAChange)
{
    const QString file = path("ro.txt");
    writeFile(file, "x");
    // makeWritable returns true only when it had to add write permission.
    EXPECT_FALSE(makeWritable(file));
    QFile::setPermissions(file, QFile::ReadOwner);
    EXPECT_TRUE(makeWritable(file));
    EXPECT_TRUE(QFile::permissions(file) & QFile::WriteOwner);
    EXPECT_FALSE(makeWritable(path("missing")));
}

TEST_F(FileHelpers, MarkersAndLineFiles)
{
    const QString marker = path("data/FirstStart.ini");
    EXPECT_FALSE(markerExists(marker));
    ASSERT_TRUE(createMarker(marker));
    EXPECT_TRUE(markerExists(marker));
    EXPECT_EQ(QFileInfo(marker).size(), 0);
    EXPECT_TRUE(removeMarker(marker));
    EXPECT_FALSE(markerExists(marker));
    EXPECT_TRUE(removeMarker(marker));

    const QString one = path("data/saveallpic.ini");
    EXPECT_EQ(readFirstLine(one), "");
    ASSERT_TRUE(writeOneLine(one, QString::fromUtf8("/home/ü/Bilder/")));
    QFile f(one);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // writeOneLine stores UTF-8 and ends the line with CRLF.
    EXPECT_EQ(f.readAll(), QByteArray("/home/\xC3\xBC/Bilder/\r\n"));
    EXPECT_EQ(readFirstLine(one), QString::fromUtf8("/home/ü/Bilder/"));

    const QString history = path("data/history1.ini");
    writeFile(history, "a\nb\r\nc\n\nd");
    // readLines accepts LF and CRLF, keeps empty lines, and its second argument caps the count,
    // with 0 giving none.
    EXPECT_EQ(readLines(history), QStringList({"a", "b", "c", "", "d"}));
    EXPECT_EQ(readLines(history, 2), QStringList({"a", "b"}));
    EXPECT_EQ(readLines(history, 0), QStringList());
    ASSERT_TRUE(writeLines(history, {"x", "two\nlines"}));
    // A line break inside an entry is written as a space, so the file keeps one line per entry.
    EXPECT_EQ(readLines(history), QStringList({"x", "two lines"}));

    writeFile(path("blocked"), "");
    QString error;
    // A file named blocked stands where a folder is needed; the failure fills the optional error
    // text.
    EXPECT_FALSE(writeOneLine(path("blocked/x.ini"), "v", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(createMarker(path("blocked/m.ini")));
}

TEST_F(FileHelpers, RunAndWaitPassesArgumentsWithoutAShell)
{
    const QString out = path("out.txt");
    // The argument with quotes, a semicolon, $() and * reaches the script as $1 byte for byte, so
    // no shell parses it; sh becomes $0 and the script exits with 3.
    RunOutcome outcome = runAndWait("/bin/sh", {"-c", "printf '%s' \"$1\" > \"$2\"; exit 3", "sh",
                                                "a b; $(rm -rf /) *", out},
                                    path(""));
    EXPECT_TRUE(outcome.error.isEmpty());
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 3);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a b; $(rm -rf /) *"));

    outcome = runAndWait(path("no-such-program"), {});
    // A program that cannot start leaves finished false and an error naming its path.
    EXPECT_EQ(outcome.error, "Error starting " + path("no-such-program"));
    EXPECT_FALSE(outcome.finished);
}

TEST_F(FileHelpers, RunAndWaitStopsWhenTheProgramCloses)
{
    int checks = 0;
    // The callback is asked while the program runs; on its third call it returns true and
    // runAndWait stops waiting, reporting finished false and no error.
    const RunOutcome outcome = runAndWait("/bin/sleep", {"30"}, QString(), [&] { return ++checks >= 3; });
    EXPECT_TRUE(outcome.error.isEmpty());
    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(checks, 3);
}
