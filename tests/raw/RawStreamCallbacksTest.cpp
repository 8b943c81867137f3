// The stream callbacks the RAW library reads and writes through.

#include "raw/RawStreamCallbacks.h"
#include "raw/TFastFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Each test gets its own temporary folder; cpath gives a file name in the local 8-bit encoding for
// the C-style open calls.
class RawStreamCallbacksTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(name); }
    std::string cpath(const char* name) const { return QFile::encodeName(path(name)).toStdString(); }
    void writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        // An ASSERT here returns only from this helper, not from the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const char* name) const
    {
        QFile f(path(name));
        // A file that cannot be opened reads as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

TEST_F(RawStreamCallbacksTest, ReadLineStoresWholeLinesUpToTheLimitAsFgetsDoes)
{
    // Three lines, the last without a line feed.
    writeFile("lines.txt", "abc\ndefghijkl\nxy");
    RawStream* s = raw::rawOpen(cpath("lines.txt").c_str(), "r");
    ASSERT_NE(s, nullptr);
    char buffer[16];
    // As with fgets, the line feed is kept and the call returns the buffer it filled.
    ASSERT_EQ(raw::rawReadLine(buffer, 16, s), buffer);
    EXPECT_STREQ(buffer, "abc\n");
    // A line longer than the buffer: count-1 bytes stored, none consumed beyond them.
    ASSERT_EQ(raw::rawReadLine(buffer, 5, s), buffer);
    EXPECT_STREQ(buffer, "defg");
    // The byte after the four stored ones is still unread.
    EXPECT_EQ(raw::rawGetByte(s), 'h');
    ASSERT_NE(raw::rawReadLine(buffer, 16, s), nullptr);
    EXPECT_STREQ(buffer, "ijkl\n");
    ASSERT_NE(raw::rawReadLine(buffer, 16, s), nullptr);
    EXPECT_STREQ(buffer, "xy"); // the last line without a line feed
    // At the end a read stores nothing and returns nullptr, and the end-of-file check then gives
    // -1.
    EXPECT_EQ(raw::rawReadLine(buffer, 16, s), nullptr);
    EXPECT_EQ(raw::rawEndOfFile(s), -1);
    EXPECT_EQ(raw::rawClose(s), 0);
}

TEST_F(RawStreamCallbacksTest, ReadTellSeekAndEndOfFile)
{
    // Byte i holds i·7 cut to a char, so neighbouring offsets hold different bytes and a misplaced
    // read shows.
    QByteArray content;
    for (int i = 0; i < 10000; ++i)
        content.append(char(i * 7));
    writeFile("data.bin", content);
    RawStream* s = raw::rawOpen(cpath("data.bin").c_str(), "rb");
    ASSERT_NE(s, nullptr);
    char buffer[6000];
    // Two items of three bytes return 6, a count in bytes.
    EXPECT_EQ(raw::rawRead(buffer, 2, 3, s), 6); // bytes, not items
    EXPECT_EQ(std::memcmp(buffer, content.constData(), 6), 0);
    EXPECT_EQ(raw::rawTell(s), 6);
    EXPECT_EQ(raw::rawRead(buffer, 1, 6000, s), 6000); // past the buffer
    EXPECT_EQ(std::memcmp(buffer, content.constData() + 6, 6000), 0);

    EXPECT_EQ(raw::rawSeek(s, 9000, SEEK_SET), 0);
    EXPECT_EQ(raw::rawGetByte(s), uchar(content[9000]));
    // Reading byte 9000 moved the position to 9001, so -2 from there gives 8999.
    EXPECT_EQ(raw::rawSeek(s, -2, SEEK_CUR), 0);
    EXPECT_EQ(raw::rawTell(s), 8999);
    EXPECT_EQ(raw::rawSeek(s, -1, SEEK_END), 0);
    // At 9999 one byte remains, so end of file is not yet reported. After that byte is read it is
    // -1, and later reads give -1 and 0 bytes.
    EXPECT_EQ(raw::rawEndOfFile(s), 0);
    EXPECT_EQ(raw::rawGetByte(s), uchar(content[9999]));
    EXPECT_EQ(raw::rawEndOfFile(s), -1);
    EXPECT_EQ(raw::rawGetByte(s), -1);
    EXPECT_EQ(raw::rawRead(buffer, 1, 10, s), 0);
    // An absolute position the file does not reach, and an unknown origin, fail.
    EXPECT_EQ(raw::rawSeek(s, 20000, SEEK_SET), -1);
    EXPECT_EQ(raw::rawSeek(s, -5, SEEK_SET), -1);
    // Origin 3 is none of SEEK_SET, SEEK_CUR or SEEK_END.
    EXPECT_EQ(raw::rawSeek(s, 0, 3), -1);
    raw::rawClose(s);
}

TEST_F(RawStreamCallbacksTest, OpenModesCreateTruncateAndAppend)
{
    // Read modes do not create a missing file.
    EXPECT_EQ(raw::rawOpen(cpath("missing.bin").c_str(), "r"), nullptr);
    EXPECT_EQ(raw::rawOpen(cpath("missing.bin").c_str(), "r+"), nullptr);

    RawStream* w = raw::rawOpen(cpath("new.txt").c_str(), "wb");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(raw::rawWrite("hello", 1, 5, w), 5);
    EXPECT_EQ(raw::rawPutByte('!', w), '!');
    // rawPutString returns 1 for each string here, the empty one included.
    EXPECT_EQ(raw::rawPutString("", w), 1);
    EXPECT_EQ(raw::rawPutString(" ok", w), 1);
    raw::rawClose(w);
    EXPECT_EQ(readFile("new.txt"), "hello! ok");

    // "a": every write goes to the end, wherever the reading position is.
    RawStream* a = raw::rawOpen(cpath("new.txt").c_str(), "a");
    ASSERT_NE(a, nullptr);
    char first = 0;
    EXPECT_EQ(raw::rawRead(&first, 1, 1, a), 1);
    EXPECT_EQ(first, 'h');
    // The write count is in whole items: one item of two bytes.
    EXPECT_EQ(raw::rawWrite("AB", 2, 1, a), 1); // whole items
    raw::rawSeek(a, 0, SEEK_SET);
    // Even after seeking to 0 the byte goes to the end, giving "hello! ok" plus "AB" plus "C".
    EXPECT_EQ(raw::rawWrite("C", 1, 1, a), 1);
    raw::rawClose(a);
    EXPECT_EQ(readFile("new.txt"), "hello! okABC");

    // "a+": writing starts at the end-of-text byte 26 near the end.
    writeFile("text.txt", QByteArray("line\n") + char(26) + "junk");
    RawStream* ap = raw::rawOpen(cpath("text.txt").c_str(), "a+");
    ASSERT_NE(ap, nullptr);
    EXPECT_EQ(ap->appendMode, 2);
    // Position 5 is where byte 26 sits, right after the five bytes of "line\n".
    EXPECT_EQ(ap->appendPosition, 5);
    raw::rawPutString("more", ap);
    raw::rawClose(ap);
    // "more" overwrites offsets 5 to 8 (byte 26, "j", "u", "n") and the file keeps its length, so
    // the trailing "k" stays.
    EXPECT_EQ(readFile("text.txt"), "line\nmorek");

    // "w" truncates an existing file.
    RawStream* t = raw::rawOpen(cpath("text.txt").c_str(), "w");
    ASSERT_NE(t, nullptr);
    raw::rawClose(t);
    EXPECT_EQ(readFile("text.txt").size(), 0);
}

TEST_F(RawStreamCallbacksTest, ForeignAndNullStreamsGetTheErrorValues)
{
    // A stream whose magic field holds another value is treated like nullptr.
    RawStream foreign{};
    foreign.magic = 1234;
    char buffer[8] = "xxxxxxx";
    for (RawStream* s : {static_cast<RawStream*>(nullptr), &foreign}) {
        EXPECT_EQ(raw::rawFileNumber(s), -1);
        EXPECT_EQ(raw::rawTell(s), -1);
        EXPECT_EQ(raw::rawRead(buffer, 1, 4, s), -1);
        EXPECT_EQ(raw::rawGetByte(s), -1);
        EXPECT_EQ(raw::rawEndOfFile(s), -1);
        EXPECT_EQ(raw::rawSeek(s, 0, SEEK_SET), -1);
        EXPECT_EQ(raw::rawClose(s), -1);
        // rawReadLine still returns the buffer, but leaves it holding an empty string.
        EXPECT_EQ(raw::rawReadLine(buffer, 8, s), buffer);
        EXPECT_STREQ(buffer, "");
    }
}

TEST_F(RawStreamCallbacksTest, SerialNumbersCountFromTenAndStartAgainAfterTheLargest)
{
    // The next serial is set two below the largest 32-bit value.
    raw::TFastFile::setNextSerialForTesting(0xFFFFFFFEu);
    raw::TFastFile a(QString(), 0), b(QString(), 0), c(QString(), 0);
    EXPECT_EQ(a.serial(), 0xFFFFFFFEu);
    EXPECT_EQ(b.serial(), 0xFFFFFFFFu);
    // After 0xFFFFFFFF the count starts again at 10, not at 0.
    EXPECT_EQ(c.serial(), 10u);

    writeFile("n.bin", "x");
    RawStream* s = raw::rawOpen(cpath("n.bin").c_str(), "r");
    ASSERT_NE(s, nullptr);
    // Opening a stream takes the next serial, 11, as its file number.
    EXPECT_EQ(raw::rawFileNumber(s), 11);
    raw::rawClose(s);
}

TEST_F(RawStreamCallbacksTest, MemoryFileReadsBackWhatWasWritten)
{
    // An empty name with kReadWrite; the test only writes and reads through the object.
    raw::TFastFile memory(QString(), raw::TFastFile::kReadWrite);
    QByteArray bytes(3000, 'q');
    bytes[2999] = 'z';
    EXPECT_EQ(memory.write(bytes.constData(), bytes.size()), 3000);
    EXPECT_EQ(memory.size(), 3000);
    // seek returns the new position; after the last byte is read, the next read gives -1.
    EXPECT_EQ(memory.seek(2999), 2999);
    EXPECT_EQ(memory.readByte(), 'z');
    EXPECT_EQ(memory.readByte(), -1);
}

} // namespace
