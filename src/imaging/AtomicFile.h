#pragma once
// The one way the program replaces a file: the bytes go to a temporary file beside the target,
// are flushed to the disk and checked, and only then renamed over the target. A failure at any
// step removes the temporary file and leaves the target as it was.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace imaging {

// Writes `bytes` to `path` as above. On failure returns false and sets `reason` to a short
// phrase such as "the disk is full" (the system's words for other failures). A link at `path`
// is kept: its target is replaced. A new file gets the usual permissions (0666 less the umask),
// a replaced one keeps its own.
[[nodiscard]] bool replaceFileAtomically(const QString& path, const QByteArray& bytes, QString* reason);

// The system's error as the phrase the messages use ("the disk is full" for ENOSPC).
QString reasonForErrno(int error);

// Tests put a failing write in place of ::write here; nullptr restores the real one.
using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);
void setWriteCallForTests(WriteCall call);

} // namespace imaging
