/*
 * Runs a helper program synchronously with all three standard streams tied to the null device. It
 * polls the process so pending events keep running and a check supplied by the caller can end the
 * wait early.
 */
#include "app/ProcessRunner.h"

#include <QCoreApplication>
#include <QProcess>

namespace app {

RunOutcome runAndWait(const QString& program, const QStringList& arguments,
                      const QString& workingFolder, const std::function<bool()>& closing)
{
    RunOutcome outcome;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // On a failed start only error is set; finished stays false and exitCode stays -1.
    if (!process.waitForStarted()) {
        outcome.error = QStringLiteral("Error starting ") + program;
        return outcome;
    }
    while (!process.waitForFinished(100)) {
        // A process that ended between polls leaves the loop here instead of being waited on
        // again.
        if (process.state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents();
        if (closing && closing()) {
            // After termination or kill the outcome still has finished false and exitCode -1, so
            // callers can tell an abandoned run from a real exit.
            process.terminate();
            if (!process.waitForFinished(1000))
                process.kill();
            process.waitForFinished(1000);
            return outcome;
        }
    }
    // A crash gives finished false even though the process has ended.
    outcome.finished = process.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = process.exitCode();
    return outcome;
}

} // namespace app
