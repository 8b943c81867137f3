#pragma once
// korvani-cli: the program's headless operations for scripts and outside checks; the verbs are
// declared in CommandLineVerbs.h. Errors are one line on the error stream (a usage error adds
// the usage text); the exit code is 0 on success, 1 on a failed operation and 2 on a usage error.

#include <QStringList>
#include <QTextStream>

namespace batch {

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

QString usageText();

} // namespace batch
