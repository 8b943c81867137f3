// Writing a working file back onto the user's picture when the disk is full.
#include "editor/PictureTransfer.h"
#include "editor/WorkingFileNames.h"
#include "imaging/Codecs.h"

#include "FullDisk.h"
#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing target never equals the
// non-empty old bytes.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(PictureTransfer, AFullDiskKeepsTheExportedPictureAndSaysSo)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("photo.png");
    imaging::savePng(testsupport::patternPicture(400, 300), target);
    const QByteArray old = bytesOf(target);
    // The working file is named the way the editor names it for "photo.png".
    const QString working = dir.filePath(editor::workingFileNameFor("photo.png"));
    imaging::savePicture(testsupport::patternPicture(20, 20, 1), working, imaging::SaveJpeg, 24, 4);

    testsupport::FullDisk full;
    // Both writing paths run while full is in scope. Each must throw an exception whose message
    // contains "the disk is full"; reaching ADD_FAILURE means nothing was thrown.
    for (const auto& write : std::initializer_list<std::function<void()>>{
             [&] { editor::exportPicture(working, target); },
             [&] { editor::writeFileAtomically(target, "small"); }}) {
        try {
            write();
            ADD_FAILURE() << "the write reported success";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("the disk is full"), std::string::npos) << e.what();
        }
        // After each failed write the target still holds its original PNG bytes.
        EXPECT_EQ(bytesOf(target), old);
    }
    // Hidden files are counted too, so exactly the target and the working file remain and no
    // temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
