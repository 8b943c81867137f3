/*
 * Finds the sample folder and the build's folders, and runs outside programs for the tests.
 * testDataFile builds on testDataDir. sampleOrFailure and judgeOrFailure use whether the sample
 * folder exists to choose between recording a gtest failure and quietly leaving the need out.
 * runCli runs the build's korvani-cli through runProgram and decodes both streams as UTF-8.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <iostream>

namespace testsupport {

QString testDataDir()
{
    // KORVANI_TESTDATA_DIR is a compile-time string. An empty result means the folder is not
    // there, which the helpers below read as skip rather than fail.
    const QString dir = QStringLiteral(KORVANI_TESTDATA_DIR);
    return QFileInfo(dir).isDir() ? dir : QString();
}

QString testDataFile(const QString& relative)
{
    const QString dir = testDataDir();
    if (dir.isEmpty())
        return {};
    // A missing file gives the same empty string as a missing folder; sampleOrFailure tells the
    // two apart by asking testDataDir again.
    const QString path = dir + '/' + relative;
    return QFileInfo::exists(path) ? path : QString();
}

QString sampleOrFailure(const QString& relative)
{
    const QString path = testDataFile(relative);
    if (path.isEmpty() && !testDataDir().isEmpty())
        ADD_FAILURE() << "sample file missing: " << relative.toStdString();
    return path;
}

bool judgeOrFailure(const QString& program)
{
    if (haveProgram(program))
        return true;
    // Without the sample folder a missing judge only prints a skip note to stderr; the caller
    // still gets false and must leave out the checks that need it.
    if (testDataDir().isEmpty())
        std::cerr << "[ skipped  ] the checks by " << program.toStdString() << ": it is not installed and "
                  << kNoSampleFolder << '\n';
    else
        ADD_FAILURE() << "judge program missing: " << program.toStdString();
    return false;
}

QString sourceDir()
{
    const QByteArray env = qgetenv("KORVANI_SOURCE_DIR");
    // An unset and an empty variable both fall back to the build-time default.
    return env.isEmpty() ? QStringLiteral(KORVANI_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

QString programDir()
{
    const QByteArray env = qgetenv("KORVANI_PROGRAM_DIR");
    return env.isEmpty() ? QStringLiteral(KORVANI_PROGRAM_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

// Negative results belong to this helper: -1 means the program did not start within the timeout,
// -2 means it did not finish in time and was killed, and -3 means it did not exit normally.
// Otherwise the program's own exit code is returned. The timeout applies separately to starting
// and to finishing.
int runProgram(const QString& program, const QStringList& args, QByteArray* out, QByteArray* err,
               int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(timeoutMs))
        return -1;
    // Closing stdin lets a program that reads its input see end of file instead of waiting out the
    // timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits for the killed process to end before p is destroyed.
        p.waitForFinished();
        return -2;
    }
    if (out)
        *out = p.readAllStandardOutput();
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
}

bool haveProgram(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

CliResult runCli(const QStringList& args, int timeoutMs)
{
    CliResult r;
    QByteArray out, err;
    // r.code passes runProgram's negative codes through unchanged, so a CLI that could not be
    // started shows as -1 rather than as an exit code.
    r.code = runProgram(programDir() + "/korvani-cli", args, &out, &err, timeoutMs);
    r.out = QString::fromUtf8(out);
    r.err = QString::fromUtf8(err);
    return r;
}

} // namespace testsupport
