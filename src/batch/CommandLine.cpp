/*
 * Dispatches one command line to a verb. It tries the first word as a verb name, then the first
 * two words, and handles "batch" on its own by listing its operations. Usage errors print the
 * usage text and return ExitUsage; other exceptions return ExitFailed.
 */
#include "batch/CommandLine.h"

#include "batch/CommandLineVerbs.h"
#include "batch/ExitCodes.h"
#include "batch/UsageText.h"
#include "batch/VerbCall.h"

namespace batch {

QString usageText()
{
    return usageText(commandLineVerbs());
}

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.isEmpty()) {
        err << usageText();
        return ExitUsage;
    }
    const QString name = arguments.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        out << usageText();
        return ExitOk;
    }
    const VerbSpec* verb = findVerb(name);
    QStringList rest = arguments.mid(1);
    // Verbs of two words: "batch resize".
    if (!verb && arguments.size() > 1) {
        // When a two-word name is found, its second word is dropped from the arguments too.
        verb = findVerb(name + QLatin1Char(' ') + arguments.at(1));
        rest = arguments.mid(2);
    }
    if (!verb && name == QLatin1String("batch")) {
        QStringList operations;
        for (const VerbSpec& v : commandLineVerbs())
            if (v.name.startsWith(QLatin1String("batch ")))
                operations << v.name.mid(6);
        err << "korvani-cli: batch needs an operation: " << operations.join(QStringLiteral(", ")) << "\n\n"
            << usageText();
        return ExitUsage;
    }
    if (!verb) {
        err << "korvani-cli: unknown command '" << name << "'\n\n" << usageText();
        return ExitUsage;
    }
    try {
        VerbCall call = parseVerbCall(*verb, rest);
        call.setErrorStream(&err);
        const int code = verb->run(call, out);
        for (const QString& warning : call.damageWarnings())
            err << "korvani-cli: " << warning << '\n';
        // Damage warnings turn only a successful run into ExitDamaged; any other code is kept as
        // it is.
        return code == ExitOk && !call.damageWarnings().isEmpty() ? ExitDamaged : code;
    } catch (const UsageError& e) {
        err << "korvani-cli: " << e.what() << "\n\n" << usageText();
        return ExitUsage;
    } catch (const std::exception& e) {
        err << "korvani-cli: " << e.what() << '\n';
        return ExitFailed;
    }
}

} // namespace batch
