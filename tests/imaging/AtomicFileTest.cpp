// Replacing a file: a failed write leaves the old file and nothing else.
#include "imaging/AtomicFile.h"

#include "CodecTestHelpers.h"
#include "FullDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace codectest;
using namespace imaging;

// While a FullDisk object is in scope, saving must throw an ImagingError whose text contains "the
// disk is full".
TEST(AtomicFile, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target.jpg");
    const QByteArray old(600'000, 'o');
    // Small pictures are the ones a buffered writer held back until the end.
    const Picture photo = photoLike(100, 100);
    for (int formatCode : {SaveJpeg, SaveBmp}) {
        SCOPED_TRACE(formatCode);
        // The old content is written again at the start of each round, so JPEG and BMP both start
        // from the same 600000-byte file.
        writeFile(target, old);
        try {
            testsupport::FullDisk full;
            savePicture(photo, target, formatCode, 24, 4);
            ADD_FAILURE() << "the save reported success";
        } catch (const ImagingError& e) {
            EXPECT_NE(std::string(e.what()).find("the disk is full"), std::string::npos) << e.what();
        }
        // After the failed save, the old bytes must be intact. The folder must hold no temporary
        // or hidden file next to the target.
        EXPECT_EQ(readFile(target), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"target.jpg"});
    }
    QString reason;
    {
        testsupport::FullDisk full;
        // The reason string is filled in even though the replacement fails.
        EXPECT_FALSE(replaceFileAtomically(dir.filePath("new.ini"), "x", &reason));
    }
    EXPECT_EQ(reason, "the disk is full");
    // A failed replacement must not leave a new file behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("new.ini")));
}

TEST(AtomicFile, ReplacesKeepingPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("a.bin");
    writeFile(target, "old");
    // The target gets owner read/write and group read. After it is replaced through the link, only
    // group read may remain among the group and other bits.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(QFile::link(target, dir.filePath("link.bin")));
    QString reason;
    // Replacing through the symbolic link must write to the file it points to and keep the link as
    // a link.
    ASSERT_TRUE(replaceFileAtomically(dir.filePath("link.bin"), "new", &reason)) << reason.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("link.bin")).isSymLink());
    EXPECT_EQ(readFile(target), "new");
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther;
    EXPECT_EQ(QFile::permissions(target) & others, QFile::ReadGroup);
    // Neither a folder nor a path in missing folders gets written. Afterwards only a.bin and
    // link.bin may remain, hence the count of 2.
    EXPECT_FALSE(replaceFileAtomically(dir.path(), "x", &reason)); // a folder is not replaced
    EXPECT_FALSE(replaceFileAtomically(dir.filePath("no/such/folder/a"), "x", &reason));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
