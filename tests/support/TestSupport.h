#pragma once
// Small helpers shared by the test executables.

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// The read-only sample files beside the repository; empty when they are not there.
QString testDataDir();
// A path inside testDataDir(), or an empty string when that file is missing.
QString testDataFile(const QString& relative);
// The program folder of the build (executables and installation data).
QString programDir();
// Runs a program with arguments; returns the exit code and fills stdout/stderr.
int runProgram(const QString& program, const QStringList& args, QByteArray* out = nullptr,
               QByteArray* err = nullptr, int timeoutMs = 30000);
// True when the program is on the PATH.
bool haveProgram(const QString& program);

} // namespace testsupport
