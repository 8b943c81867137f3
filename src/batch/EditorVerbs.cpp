#include "batch/EditorVerbs.h"

#include "app/FileHelpers.h"
#include "batch/SaveByExtension.h"
#include "editor/PictureTransfer.h"
#include "editor/Thumbnails.h"
#include "editor/WorkingFileNames.h"
#include "editor/TurnPicture.h"
#include "imaging/Codecs.h"

namespace batch {
namespace {

using Usage = VerbUsageError;

bool isOption(const QString& token)
{
    return token.startsWith('-') && token.size() > 1 && !token.at(1).isDigit();
}

int wholeNumber(const QString& text, const char* what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw Usage(std::string(what) + " needs a whole number, not '" + text.toStdString() + "'");
    return value;
}

// Splits tokens into positional arguments and the value of one option with a value ("-o" or
// "--to"); `flags` are options without a value, reported through `seen`.
struct Parsed {
    QStringList positional;
    QString optionValue;
    QStringList flagsSeen;
};

Parsed parse(const QString& verb, const QStringList& tokens, const QString& valueOption, const QStringList& flags = {})
{
    Parsed parsed;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& t = tokens.at(i);
        if (!isOption(t)) {
            parsed.positional << t;
        } else if (t == valueOption) {
            if (i + 1 >= tokens.size())
                throw Usage(t.toStdString() + " needs a value");
            parsed.optionValue = tokens.at(++i);
        } else if (flags.contains(t)) {
            parsed.flagsSeen << t;
        } else {
            throw Usage("unknown option " + t.toStdString() + " for " + verb.toStdString());
        }
    }
    return parsed;
}

int runImport(const QStringList& tokens, QTextStream& out)
{
    const Parsed p = parse("import", tokens, "--to");
    if (p.positional.size() != 1 || p.optionValue.isEmpty())
        throw Usage("import needs FILE --to DIR");
    if (!editor::isPictureFileName(p.positional.first()))
        throw std::runtime_error("Cannot import '" + p.positional.first().toStdString()
                                 + "': only .jpg .jpeg .tif .tiff .png .bmp .gif files are read.");
    if (!app::ensureFolder(p.optionValue))
        throw std::runtime_error("Cannot create the folder '" + p.optionValue.toStdString() + "'.");
    out << editor::importPicture(p.positional.first(), p.optionValue) << '\n';
    return 0;
}

int runExport(const QStringList& tokens, QTextStream& out)
{
    const Parsed p = parse("export", tokens, QString());
    if (p.positional.size() != 2)
        throw Usage("export needs WORKFILE TARGET");
    try {
        out << editor::exportPicture(p.positional[0], p.positional[1]) << '\n';
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(e.what()); // a working file without a format: not a usage error
    }
    return 0;
}

int runThumb(const QStringList& tokens)
{
    const Parsed p = parse("thumb", tokens, "-o");
    if (p.positional.size() != 1 || p.optionValue.isEmpty())
        throw Usage("thumb needs WORKFILE -o OUT");
    editor::makeThumbnail(p.positional.first(), p.optionValue, true);
    return 0;
}

int runTurn(const QStringList& tokens)
{
    const Parsed p = parse("turn", tokens, "-o", {"--left"});
    if (p.positional.size() < 2 || p.optionValue.isEmpty())
        throw Usage("turn needs KIND [ANGLE] [--left] IN -o OUT");
    const int kind = wholeNumber(p.positional.first(), "KIND");
    if (kind < editor::TurnFree || kind > editor::TurnMirrorHorizontal)
        throw Usage("KIND must be 0 to 5");
    const bool left = !p.flagsSeen.isEmpty();
    const int wanted = kind == editor::TurnFree ? 3 : 2;
    if (p.positional.size() != wanted)
        throw Usage(kind == editor::TurnFree ? "turn 0 needs ANGLE IN -o OUT" : "only turn 0 takes an ANGLE");
    if (left && kind != editor::TurnFree)
        throw Usage("--left is for turn 0 only");
    const int angle = kind == editor::TurnFree ? wholeNumber(p.positional[1], "ANGLE") : 0;
    imaging::Picture picture = imaging::loadPicture(p.positional.last(), 24);
    editor::turnPicture(picture, kind, angle, left);
    saveByExtension(picture, p.optionValue, SaveOptions{});
    return 0;
}

} // namespace

bool isEditorVerb(const QString& verb)
{
    return verb == QLatin1String("import") || verb == QLatin1String("export") || verb == QLatin1String("thumb")
        || verb == QLatin1String("turn");
}

int runEditorVerb(const QString& verb, const QStringList& arguments, QTextStream& out)
{
    if (verb == QLatin1String("import"))
        return runImport(arguments, out);
    if (verb == QLatin1String("export"))
        return runExport(arguments, out);
    if (verb == QLatin1String("thumb"))
        return runThumb(arguments);
    if (verb == QLatin1String("turn"))
        return runTurn(arguments);
    throw Usage("unknown command '" + verb.toStdString() + "'");
}

QString editorVerbsUsage()
{
    return QStringLiteral(
        "  import FILE --to DIR             the editor's working file of FILE; prints its path\n"
        "  export WORKFILE TARGET           writes a working file in its marker's format;\n"
        "                                   prints the file written\n"
        "  thumb WORKFILE -o OUT            the file list's 100-pixel thumbnail\n"
        "  turn KIND [ANGLE] [--left] IN -o OUT\n"
        "                                   1 right, 2 left, 3 180 degrees, 4 flip top to bottom,\n"
        "                                   5 mirror, 0 ANGLE degrees (--left: anticlockwise)\n");
}

} // namespace batch
