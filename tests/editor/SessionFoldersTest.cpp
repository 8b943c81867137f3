/*
 * Tests how SessionFolders gives each running copy its own work and thumbnail folders under the
 * user data folder, guarded by a lock file. It also tests how removeStaleSessions clears what
 * ended copies left behind. The helpers fake an abandoned session by taking a real QLockFile lock
 * and rewriting its first line with the id of an ended process. They make a folder old by moving
 * its modification time back two hours. The tests check which folders survive, that live sessions
 * are never touched, and that links are removed without following them.
 */
#include "editor/SessionFolders.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

using editor::SessionFolders;

namespace {

void touch(const QString& path)
{
    // Parent folders are created first, so that a nested path such as "thumb/<name>/..." can be
    // written in one call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The id of a process that has ended.
qint64 deadProcessId()
{
    QByteArray out;
    // The shell prints its own id and exits, so by the time runProgram returns that id belongs to
    // no running process.
    testsupport::runProgram("sh", {"-c", "echo $$"}, &out);
    return out.trimmed().toLongLong();
}

// A session folder as a crashed copy leaves it: its lock file names a process that is gone.
void makeAbandonedSession(const QString& userData, const QString& name)
{
    const QString folder = userData + name + '/';
    const QString lockPath = folder + editor::kSessionLockName;
    touch(folder + "photo.jpg");
    touch(userData + "thumb/" + name + "/_THUMB_1photo.jpg");
    QByteArray contents;
    {
        QLockFile lock(lockPath);
        // Taking the lock makes QLockFile write its normal contents, which are read back and kept
        // as the pattern.
        ASSERT_TRUE(lock.tryLock(0));
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
        // Unlocking removes the lock file. It is written again below with only the first line
        // changed.
        lock.unlock();
    }
    QList<QByteArray> lines = contents.split('\n');
    // The first line holds the owner's process id. Swapping in an ended one makes the lock look
    // left behind by a crash.
    lines[0] = QByteArray::number(deadProcessId());
    QFile out(lockPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines.join('\n'));
}

} // namespace

TEST(SessionFolders, TwoLiveSessionsKeepTheirFoldersAndAStaleOneIsRemoved)
{
    QTemporaryDir dir;
    const QString userData = dir.path() + '/';
    makeAbandonedSession(userData, "temp123");

    // An old folder without a lock (an earlier version's) goes; a fresh one may be a session
    // being set up right now and stays.
    touch(userData + "temp9/old.jpg");
    const std::filesystem::path oldFolder = QFile::encodeName(userData + "temp9").toStdString();
    // Two hours back makes "temp9" count as old. "temp77" keeps its fresh time and must stay.
    std::filesystem::last_write_time(oldFolder, std::filesystem::last_write_time(oldFolder) - std::chrono::hours(2));
    touch(userData + "temp77/fresh.jpg");
    // A folder that only begins with "temp" is not a session's.
    touch(userData + "templates/card.jpg");
    const std::filesystem::path templates = QFile::encodeName(userData + "templates").toStdString();
    std::filesystem::last_write_time(templates, std::filesystem::last_write_time(templates) - std::chrono::hours(2));

    auto first = std::make_unique<SessionFolders>(userData);
    // Two folders are removed: "temp123" with its dead lock, together with its thumbnail folder,
    // and the old unlocked "temp9". The live session's folder, the fresh "temp77" and "templates"
    // all remain.
    EXPECT_EQ(SessionFolders::removeStaleSessions(userData), 2);
    EXPECT_FALSE(QFileInfo::exists(userData + "temp123"));
    EXPECT_FALSE(QFileInfo::exists(userData + "thumb/temp123"));
    EXPECT_FALSE(QFileInfo::exists(userData + "temp9"));
    EXPECT_TRUE(QFileInfo::exists(userData + "temp77/fresh.jpg"));
    EXPECT_TRUE(QFileInfo::exists(userData + "templates/card.jpg"));

    touch(first->workTempFolder() + "a.jpg");
    touch(first->thumbFolder() + "_THUMB_1a.jpg");
    auto second = std::make_unique<SessionFolders>(userData);
    // A second session started while the first runs gets a separate work folder and thumbnail
    // folder.
    EXPECT_NE(second->workTempFolder(), first->workTempFolder());
    EXPECT_NE(second->thumbFolder(), first->thumbFolder());
    EXPECT_TRUE(second->workTempFolder().startsWith(userData + "temp"));
    EXPECT_EQ(second->thumbFolder(), userData + "thumb/" + second->sessionName() + '/');

    // Clean-up while both run touches neither, however long they have been running.
    EXPECT_EQ(SessionFolders::removeStaleSessions(userData), 0);
    EXPECT_TRUE(QFileInfo::exists(first->workTempFolder() + "a.jpg"));
    EXPECT_TRUE(QFileInfo::exists(first->thumbFolder() + "_THUMB_1a.jpg"));

    // Clearing the work folder keeps the lock, so the session stays protected.
    first->clearWorkFolder();
    EXPECT_FALSE(QFileInfo::exists(first->workTempFolder() + "a.jpg"));
    EXPECT_TRUE(QFileInfo::exists(first->workTempFolder() + editor::kSessionLockName));
    EXPECT_EQ(SessionFolders::removeStaleSessions(userData), 0);

    const QString secondFolder = second->workTempFolder();
    const QString secondThumbs = second->thumbFolder();
    // Destroying a SessionFolders removes its own work and thumbnail folders but leaves the other
    // session's.
    second.reset();
    EXPECT_FALSE(QFileInfo::exists(secondFolder));
    EXPECT_FALSE(QFileInfo::exists(secondThumbs));
    EXPECT_TRUE(QFileInfo::exists(first->workTempFolder()));
    EXPECT_TRUE(QFileInfo::exists(first->thumbFolder() + "_THUMB_1a.jpg"));
}

TEST(SessionFolders, SessionsStartedInTheSameMillisecondGetSuffixes)
{
    QTemporaryDir dir;
    std::vector<std::unique_ptr<SessionFolders>> sessions;
    // Five sessions created back to back must all end up with different names.
    for (int i = 0; i < 5; ++i)
        sessions.push_back(std::make_unique<SessionFolders>(dir.path()));
    QStringList names;
    for (const auto& s : sessions)
        names << s->sessionName();
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 5);
}

TEST(SessionFolders, CleanUpRemovesLinksAndNeverEmptiesWhatTheyPointTo)
{
    QTemporaryDir dir;
    const QString userData = dir.path() + "/data/";
    const QString photos = dir.path() + "/Photos/";
    touch(photos + "holiday.jpg");
    touch(photos + "2019/beach.jpg");
    touch(photos + "temp4/kept.jpg");
    const std::filesystem::path old = QFile::encodeName(photos).toStdString();
    std::filesystem::last_write_time(old, std::filesystem::last_write_time(old) - std::chrono::hours(2));
    QDir().mkpath(userData + "convert");
    // A link where a stale session would be, and the roots of thumbnails and conversions as links.
    ASSERT_TRUE(QFile::link(dir.path() + "/Photos", userData + "temp12345"));
    ASSERT_TRUE(QFile::link(dir.path() + "/Photos", userData + "thumb"));
    ASSERT_TRUE(QFile::link(dir.path() + "/Photos", userData + "convert/temp4"));

    // Two runs show that a later pass also leaves the link targets alone.
    for (int start = 0; start < 2; ++start)
        SessionFolders::removeStaleSessions(userData);
    // The links themselves are gone, while every file in the folder they pointed at still exists.
    EXPECT_FALSE(QFileInfo(userData + "temp12345").isSymLink());
    EXPECT_FALSE(QFileInfo(userData + "convert/temp4").isSymLink());
    for (const char* name : {"holiday.jpg", "2019/beach.jpg", "temp4/kept.jpg"})
        EXPECT_TRUE(QFileInfo::exists(photos + name)) << name;
}
