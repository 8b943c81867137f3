// The program file starts on the offscreen platform, opens the editor and ends when the editor
// closes; a link whose name contains "QVN" runs the partner edition.

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray errors;
};

ProgramRun runProgram(const QString& program, const QString& dataHome)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("KORVANI_CLOSE_EDITOR_AFTER_MS"), QStringLiteral("300"));
    process.setProcessEnvironment(env);
    process.start(program, {});
    ProgramRun run;
    run.finished = process.waitForFinished(30000);
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.errors = process.readAllStandardError();
    return run;
}

TEST(ProgramStart, StartsOpensTheEditorAndEndsWhenItCloses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = testsupport::programDir() + QStringLiteral("/KorvaniXL");
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    const QString partner = dir.filePath(QStringLiteral("KorvaniXL_QVN"));
    ASSERT_TRUE(QFile::link(program, partner));

    struct Case {
        QString program;
        const char* company;
        const char* otherCompany;
    };
    for (const Case& c : {Case{program, "TESSBROOK", "QVN-SOFTWARE"}, Case{partner, "QVN-SOFTWARE", "TESSBROOK"}}) {
        SCOPED_TRACE(c.company);
        const QString home = dir.filePath(QLatin1String(c.company) + QStringLiteral("-home"));
        // The interface was chosen at an earlier start, so no program-mode window asks.
        const QString dataFolder = home + QLatin1Char('/') + QLatin1String(c.company) + QStringLiteral("/KorvaniXL_2");
        ASSERT_TRUE(QDir().mkpath(dataFolder));
        QFile marker(dataFolder + QStringLiteral("/NoRibbonSelect.ini"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.close();
        const ProgramRun run = runProgram(c.program, home);
        ASSERT_TRUE(run.finished) << "the program did not end after its editor closed";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // The editor writes its settings into the edition's data folder when it closes.
        EXPECT_TRUE(QFile::exists(home + QLatin1Char('/') + QLatin1String(c.company) + QStringLiteral("/KorvaniXL_2/program.ini")))
            << run.errors.toStdString();
        EXPECT_FALSE(QDir(home + QLatin1Char('/') + QLatin1String(c.otherCompany)).exists());
    }
}

// Started by a user without a display answering (offscreen), the first start shows its
// program-mode question and waits; only test runs treat an unanswered dialog as a failure.
TEST(ProgramStart, FirstStartWithoutADisplayWaitsForTheQuestionInsteadOfAborting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
    env.remove(QStringLiteral("KORVANI_SCRIPTED_DIALOGS"));
    process.setProcessEnvironment(env);
    process.start(testsupport::programDir() + QStringLiteral("/KorvaniXL"), {});
    ASSERT_TRUE(process.waitForStarted(10000));
    EXPECT_FALSE(process.waitForFinished(3000))
        << "the program ended: " << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished(5000);
}

} // namespace
