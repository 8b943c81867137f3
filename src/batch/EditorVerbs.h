#pragma once
// The editor's headless verbs of korvani-cli:
//   import FILE --to DIR                 the working file the editor would make; prints its path
//   export WORKFILE TARGET               writes a working file in its marker's format; prints
//                                        the file written
//   thumb WORKFILE -o OUT                the file list's 100-pixel thumbnail
//   turn KIND [ANGLE] [--left] IN -o OUT the editor's turning kinds 0..5 (ANGLE for kind 0 only)

#include <QStringList>
#include <QTextStream>
#include <stdexcept>

namespace batch {

// Wrong arguments; the caller prints the usage and exits with 2.
struct VerbUsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// True when `verb` is one of the editor verbs.
bool isEditorVerb(const QString& verb);
// Runs one editor verb with the arguments after it. Throws VerbUsageError for wrong arguments
// and std::exception for failures.
int runEditorVerb(const QString& verb, const QStringList& arguments, QTextStream& out);
// The lines the usage text lists for these verbs.
QString editorVerbsUsage();

} // namespace batch
