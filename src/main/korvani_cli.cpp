#include "batch/CommandLine.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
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
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(errorStream);
    const int code = batch::runCommandLine(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    std::fflush(errorStream);
    return code;
}
