#include "batch/CommandLine.h"
#include "batch/CommandLineVerbs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Decoders (libpng through Qt, for one) print their own complaints about damaged files on the
// standard error stream; the tool promises one line per failure, so those go to /dev/null and
// our messages go to a duplicate of the original stream. KORVANI_CLI_VERBOSE keeps them.
FILE* ownErrorStream()
{
    if (qEnvironmentVariableIsSet("KORVANI_CLI_VERBOSE"))
        return stderr;
    const int saved = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved < 0 || devNull < 0)
        return stderr;
    dup2(devNull, STDERR_FILENO);
    close(devNull);
    FILE* stream = fdopen(saved, "w");
    return stream ? stream : stderr;
}

void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    FILE* errorStream = ownErrorStream();
    if (errorStream != stderr)
        qInstallMessageHandler(quietMessages);
    // Only the verbs that draw text need fonts, and with them a GUI application; the tool has no
    // window, so it always runs on the offscreen platform.
    const batch::VerbSpec* verb = argc > 1 ? batch::findVerb(QString::fromLocal8Bit(argv[1])) : nullptr;
    // A GUI application takes options such as "--style" out of its arguments, so it sees only
    // the program's name and the verb reads its arguments itself.
    std::unique_ptr<QCoreApplication> application;
    int guiArgc = 1;
    if (verb && verb->drawsText) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(guiArgc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(errorStream);
    const int code = batch::runCommandLine(arguments, out, err);
    out.flush();
    err.flush();
    std::fflush(errorStream);
    return code;
}
