#pragma once
// Starting a helper program and waiting for it while the user interface stays alive.

#include <QString>
#include <QStringList>
#include <functional>

namespace app {

struct RunOutcome {
    // Empty when the program started; else "Error starting " + program.
    QString error;
    // True when the program ended before the closing check asked to stop waiting.
    bool finished = false;
    int exitCode = -1;
};

// Starts `program` with `arguments` in `workingFolder` (the current folder when empty) and
// waits in 100 ms steps, letting pending events run between steps, until it ends or
// `closing` returns true. When waiting stops because the program is closing, the helper is
// asked to terminate and then killed if it does not end within a second, so no child outlives
// the program. No shell is involved: arguments are passed as they are.
RunOutcome runAndWait(const QString& program, const QStringList& arguments,
                      const QString& workingFolder = QString(),
                      const std::function<bool()>& closing = {});

} // namespace app
