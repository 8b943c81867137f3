#pragma once
// Small helpers shared by the test executables.

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

// The read-only sample files beside the repository; empty when they are not there.
QString testDataDir();
// A path inside testDataDir(), or an empty string when that file is missing.
QString testDataFile(const QString& relative);

// Sample files and judge programs (ImageMagick, exiftool, tiffinfo): while the sample folder
// exists, a missing sample or judge fails the test; without the folder the test, or the part of
// it that needs them, is skipped with its reason.
inline constexpr const char* kNoSampleFolder = "the sample folder ../shared/testdata is not there";
// The sample's path; records a failure when the folder exists but the file does not.
QString sampleOrFailure(const QString& relative);
// True when the judge is on the PATH; records a failure when it is not but the folder exists,
// and notes the skipped part otherwise.
bool judgeOrFailure(const QString& program);
// The program folder of the build (executables and installation data).
QString programDir();
// The source tree the tests were built from (KORVANI_SOURCE_DIR overrides it), wherever the
// build folder lies.
QString sourceDir();
// Runs a program with arguments; returns the exit code and fills stdout/stderr.
int runProgram(const QString& program, const QStringList& args, QByteArray* out = nullptr,
               QByteArray* err = nullptr, int timeoutMs = 30000);
// True when the program is on the PATH.
bool haveProgram(const QString& program);

// What the build's korvani-cli printed and returned.
struct CliResult {
    int code = -1;
    QString out;
    QString err;
};
CliResult runCli(const QStringList& args, int timeoutMs = 60000);

} // namespace testsupport

// Declares `var` as the sample's path; skips the test without the sample folder, fails it when
// the folder is there and the file is not.
#define KORVANI_REQUIRE_SAMPLE(var, relative)                                                   \
    const QString var = testsupport::testDataFile(relative);                                   \
    if (var.isEmpty()) {                                                                       \
        if (testsupport::testDataDir().isEmpty())                                              \
            GTEST_SKIP() << testsupport::kNoSampleFolder;                                      \
        FAIL() << "sample file missing: " << QString(relative).toStdString();                 \
    }

// Skips the test without the sample folder.
#define KORVANI_REQUIRE_SAMPLE_FOLDER()                                                        \
    if (testsupport::testDataDir().isEmpty())                                                  \
    GTEST_SKIP() << testsupport::kNoSampleFolder

// Skips the test when the judge program is missing and the sample folder is not there; fails
// it when the folder is there.
#define KORVANI_REQUIRE_JUDGE(program)                                                         \
    if (!testsupport::haveProgram(program)) {                                                  \
        if (testsupport::testDataDir().isEmpty())                                              \
            GTEST_SKIP() << QString(program).toStdString() << " is not installed and "         \
                         << testsupport::kNoSampleFolder;                                      \
        FAIL() << "judge program missing: " << QString(program).toStdString();                \
    }
