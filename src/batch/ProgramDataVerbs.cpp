/*
 * Provides the datacheck verb. It checks FOLDER, or the program folder when none is given, and
 * prints each problem on its own line. It then throws a one-line summary with the count of lacking
 * items, or prints "complete:" with the folder when nothing is lacking.
 */
#include "batch/ProgramDataVerbs.h"

#include "app/ProgramData.h"
#include "app/ProgramPlaces.h"
#include "batch/VerbCall.h"

#include <stdexcept>

namespace batch {
namespace {

int runDataCheck(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    const QString folder = call.has("FOLDER") ? call.text("FOLDER") : app::programFolder();
    const QStringList problems = app::programDataProblems(folder);
    for (const QString& problem : problems)
        out << problem << '\n';
    // Problems are printed before the throw, so every lacking item is listed on `out` and the
    // error line only gives the counts.
    if (!problems.isEmpty())
        throw std::runtime_error(QStringLiteral("The program folder %1 lacks %2 of its %3 items.")
                                     .arg(folder)
                                     .arg(problems.size())
                                     .arg(app::programDataItems().size())
                                     .toStdString());
    out << "complete: " << folder << '\n';
    return 0;
}

} // namespace

std::vector<VerbSpec> programDataVerbs()
{
    return {verb("datacheck", {optional(file("FOLDER"))}, {},
                 "checks that the program folder (or FOLDER) holds every file and folder the program reads",
                 runDataCheck)};
}

} // namespace batch
