/*
 * Tests IniFile, which parses settings text into sections and keys, answers typed reads with
 * defaults, edits the parsed text in place and saves it. parsed() feeds bytes straight to parse
 * without a file, and fileBytes reads a saved file back for byte comparisons. The file cases cover
 * a missing file, folders made on save, an unreadable target and a full disk.
 */
#include "app/IniFile.h"

#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using app::IniFile;

namespace {

IniFile parsed(const QByteArray& text)
{
    IniFile ini;
    ini.parse(text);
    return ini;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(IniFile, IntegerAndBooleanValues)
{
    struct Case {
        const char* value;
        int integer;  // readInteger with default -7
        bool boolean; // readBool with default true
    };
    // Integers may carry a sign, outer spaces, a 0x or $ hex prefix or surrounding quotes;
    // anything else, including decimals and values beyond the int range, gives the default.
    // readBool is true for any nonzero integer, false for 0 and the default otherwise, so TRUE
    // keeps the default.
    const Case cases[] = {
        {"150", 150, true},   {"0", 0, false},      {"2", 2, true},        {"-3", -3, true},
        {"+5", 5, true},      {" 7 ", 7, true},     {"0x1F", 31, true},    {"$10", 16, true},
        {"abc", -7, true},    {"12abc", -7, true},  {"", -7, true},        {"1.5", -7, true},
        {"+", -7, true},      {"0x", -7, true},     {"2147483647", 2147483647, true},
        {"2147483648", -7, true}, {"-2147483648", -2147483647 - 1, true}, {"\"0\"", 0, false},
        {"TRUE", -7, true},
    };
    for (const Case& c : cases) {
        const IniFile ini = parsed(QByteArray("[SETTINGS]\nKey=") + c.value + "\n");
        EXPECT_EQ(ini.readInteger("SETTINGS", "Key", -7), c.integer) << c.value;
        EXPECT_EQ(ini.readBool("SETTINGS", "Key", true), c.boolean) << c.value;
    }
    // A non-integer keeps a false default too.
    EXPECT_FALSE(parsed("[S]\nKey=abc\n").readBool("S", "Key", false));
}

TEST(IniFile, ReadsLikeThePlatformClass)
{
    const IniFile ini = parsed("; comment\r\n"
                               "Orphan=1\r\n"
                               "[settings]\r\n"
                               "  show_logo = 1  \r\n"
                               "Name=\"  quoted  \"\r\n"
                               "Dup=first\r\n"
                               "Dup=second\r\n"
                               "no equals sign\r\n"
                               "[Other]\n"
                               "Key=x=y\n");
    // Section and key names match without regard to case; spaces around keys and values are
    // trimmed, while surrounding quotes are dropped and keep the spaces inside them.
    EXPECT_TRUE(ini.readBool("SETTINGS", "Show_Logo", false));
    EXPECT_EQ(ini.readString("Settings", "NAME", "?"), "  quoted  ");
    // Of two equal keys the first wins, and a value may itself contain =.
    EXPECT_EQ(ini.readString("SETTINGS", "Dup", "?"), "first");
    EXPECT_EQ(ini.readString("OTHER", "key", "?"), "x=y");
    // Keys before any section and missing sections or keys give the default.
    EXPECT_EQ(ini.readString("", "Orphan", "d"), "d");
    EXPECT_EQ(ini.readString("Missing", "Key", "d"), "d");
    EXPECT_EQ(ini.readInteger("SETTINGS", "Missing", 42), 42);
    // keys lists the section's keys in file order with their own spelling, duplicates included;
    // the line without = is left out.
    EXPECT_EQ(ini.keys("settings"), QStringList({"show_logo", "Name", "Dup", "Dup"}));
}

TEST(IniFile, MissingFileGivesDefaultsAndSaveCreatesFolderWithExactBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a/b/scale.ini");
    IniFile ini(path);
    EXPECT_FALSE(ini.loaded());
    EXPECT_EQ(ini.readInteger("SETTINGS", "Scaling", 100), 100);

    ini.writeInteger("SETTINGS", "Scaling", 150);
    ini.writeBool("SETTINGS", "Show_Logo", true);
    ini.writeBool("SETTINGS", "BigFont", false);
    ini.writeString("SETTINGS", "Text", QString::fromUtf8("Grün"));
    QString error;
    ASSERT_TRUE(ini.save(&error)) << error.toStdString();
    // Saving writes CRLF endings, booleans as 1 and 0 and text as UTF-8, and makes the missing
    // folders a/b.
    EXPECT_EQ(fileBytes(path),
              QByteArray("[SETTINGS]\r\nScaling=150\r\nShow_Logo=1\r\nBigFont=0\r\nText=Gr\xC3\xBCn\r\n"));

    const IniFile again(path);
    EXPECT_TRUE(again.loaded());
    EXPECT_EQ(again.readInteger("SETTINGS", "Scaling", 100), 150);
    EXPECT_EQ(again.readString("SETTINGS", "Text", ""), QString::fromUtf8("Grün"));
}

TEST(IniFile, WritingKeepsOtherSectionsKeysCommentsAndOrder)
{
    IniFile ini = parsed("[A]\nOne=1\n; note\nTwo=2\n\n[B]\nThree=3\n");
    ini.writeString("a", "TWO", "22");     // existing key keeps its spelling and place
    ini.writeString("A", "Four", "4");     // new key after the last entry, before the blank line
    ini.writeString("C", "Five", "5");     // new section at the end after a blank line
    ini.writeString("B", "Six", "line\nbreak");
    ini.writeString("B", "", "lost");       // keys that could not be read back are not written
    ini.writeString("B", "a=b", "lost");
    EXPECT_EQ(ini.toBytes(), QByteArray("[A]\r\nOne=1\r\n; note\r\nTwo=22\r\nFour=4\r\n\r\n"
                                        "[B]\r\nThree=3\r\nSix=line break\r\n\r\n[C]\r\nFive=5\r\n"));
    // deleteKey and eraseSection also ignore case; erasing B takes its blank line with it, so one
    // blank line still stands before C.
    ini.deleteKey("A", "one");
    ini.eraseSection("b");
    EXPECT_EQ(ini.toBytes(), QByteArray("[A]\r\n; note\r\nTwo=22\r\nFour=4\r\n\r\n[C]\r\nFive=5\r\n"));
}

TEST(IniFile, FailedWritesAreReported)
{
    QTemporaryDir dir;
    // The folder cannot be created because a file is in the way.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniFile ini(dir.filePath("file/sub/x.ini"));
    ini.writeInteger("S", "K", 1);
    QString error;
    EXPECT_FALSE(ini.save(&error));
    EXPECT_FALSE(error.isEmpty());

    // Something that exists but cannot be read as a file is never replaced by a save.
    const QString path = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    IniFile unreadable(path);
    EXPECT_FALSE(unreadable.loaded());
    EXPECT_FALSE(unreadable.loadError().isEmpty());
    // A target that could not be read gives only defaults and refuses the save, so the folder at
    // that path keeps its content.
    EXPECT_EQ(unreadable.readInteger("S", "K", 9), 9);
    unreadable.writeInteger("S", "K", 2);
    error.clear();
    EXPECT_FALSE(unreadable.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path + "/inside"));
}

TEST(IniFile, AFullDiskKeepsTheSettingsAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    IniFile ini(path);
    ini.writeString("S", "Colour", "blue");
    ASSERT_TRUE(ini.save());
    const QByteArray before = fileBytes(path);
    ini.writeString("S", "Colour", "green");
    QString error;
    {
        testsupport::FullDisk full;
        EXPECT_FALSE(ini.save(&error));
    }
    // While the FullDisk object lives the save fails with a message about the full disk, and the
    // earlier file stays byte for byte, so a new IniFile still reads blue.
    EXPECT_TRUE(error.contains("the disk is full")) << error.toStdString();
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(IniFile(path).readString("S", "Colour", ""), "blue");
}

TEST(IniFile, ReadsLatin1AndByteOrderMark)
{
    // A leading UTF-8 byte order mark is skipped; text that is not valid UTF-8, such as the single
    // byte 0xFC, is read as Latin-1.
    EXPECT_EQ(parsed("\xEF\xBB\xBF[S]\nK=Gr\xC3\xBCn\n").readString("S", "K", ""), QString::fromUtf8("Grün"));
    EXPECT_EQ(parsed("[S]\nK=Gr\xFCn\n").readString("S", "K", ""), QString::fromUtf8("Grün"));
}
