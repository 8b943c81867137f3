#pragma once
// The folders of one editor session, kept apart from every other running copy.
//
//   WorkTempFolder  UserDataFolder + "temp" + t + "/", t = milliseconds since midnight at
//                   creation; when that folder exists already "-2", "-3", ... is appended to t.
//   ThumbFolder     UserDataFolder + "thumb/" + the session's folder name + "/"
//   ConvertFolder   UserDataFolder + "convert/" + the session's folder name + "/"
// WorkTempFolder holds the lock file ".session.lock" (QLockFile), locked for the session's life.
// Clean-up looks only at folders named as sessions name them ("temp", "temp" + t, "temp" + t +
// "-" + n) and removes only those whose lock is not held by a live process (a stale lock
// of a dead process, or a folder without a lock file older than a minute), with their thumbnail
// and conversion folders; folders of running copies are never touched.

#include <QString>
#include <memory>

class QLockFile;

namespace editor {

inline constexpr auto kSessionLockName = ".session.lock";

class SessionFolders {
public:
    // Creates and locks the session folders; throws std::runtime_error when the folders cannot
    // be made or locked.
    explicit SessionFolders(const QString& userDataFolder);
    // Removes the session's own folders and releases the lock.
    ~SessionFolders();
    SessionFolders(const SessionFolders&) = delete;
    SessionFolders& operator=(const SessionFolders&) = delete;

    const QString& userDataFolder() const { return userDataFolder_; }
    const QString& workTempFolder() const { return workTempFolder_; }
    const QString& thumbFolder() const { return thumbFolder_; }
    const QString& convertFolder() const { return convertFolder_; }
    // "temp" + t (+ suffix): the name of the session folder.
    const QString& sessionName() const { return sessionName_; }

    // Deletes every file of WorkTempFolder except the lock (read-only files made writable first).
    void clearWorkFolder() const;
    void clearThumbFolder() const;

    // Removes session folders (and their thumbnail folders) under `userDataFolder` that no live
    // process holds, plus loose files in "thumb/". Returns how many session folders went.
    static int removeStaleSessions(const QString& userDataFolder);

private:
    QString userDataFolder_;
    QString sessionName_;
    QString workTempFolder_;
    QString thumbFolder_;
    QString convertFolder_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace editor
