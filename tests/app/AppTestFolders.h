#pragma once
// Test fixture: the user's data folders point into a fresh temporary folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class AppFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        oldHome_ = qgetenv("XDG_DATA_HOME");
        oldDirs_ = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath("home")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir_.filePath("system") + ":/usr/share"));
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", oldHome_);
        qputenv("XDG_DATA_DIRS", oldDirs_);
    }
    QString path(const QString& relative) const { return dir_.filePath(relative); }
    // Writes `bytes` to a file below the temporary folder, creating folders.
    void writeFile(const QString& file, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir_;

private:
    QByteArray oldHome_;
    QByteArray oldDirs_;
};
