#include "batch/CommandLine.h"

#include "batch/EditorVerbs.h"
#include "batch/PictureInfoText.h"
#include "batch/PictureOperations.h"
#include "batch/SaveByExtension.h"
#include "editor/RedEyeRemoval.h"
#include "imaging/Codecs.h"

#include <cmath>
#include <stdexcept>

namespace batch {

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A leading "-" followed by a digit is a negative number, not an option.
bool isOption(const QString& token)
{
    return token.startsWith('-') && token.size() > 1 && !token.at(1).isDigit();
}

int parseInt(const QString& text, const char* what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw UsageError(std::string(what) + " needs a whole number, not '" + text.toStdString() + "'");
    return value;
}

QRgb parseFill(const QString& text)
{
    QString hex = text.startsWith('#') ? text.mid(1) : text;
    bool ok = hex.size() == 6;
    const uint value = ok ? hex.toUInt(&ok, 16) : 0;
    if (!ok)
        throw UsageError("--fill needs six hexadecimal digits RRGGBB, not '" + text.toStdString() + "'");
    return 0xff000000u | value;
}

double parseDegrees(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 360000)
        throw UsageError("--angle needs a number of degrees, not '" + text.toStdString() + "'");
    return value;
}

struct ParsedOperation {
    OperationOptions options;
    SaveOptions save;
    QString input;
    QString output;
};

ParsedOperation parseOperation(const PictureOperation& op, const QStringList& tokens)
{
    ParsedOperation parsed;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& t = tokens.at(i);
        auto value = [&]() -> QString {
            if (i + 1 >= tokens.size())
                throw UsageError(t.toStdString() + " needs a value");
            return tokens.at(++i);
        };
        if (!isOption(t)) {
            parsed.options.positional << t;
        } else if (t == QLatin1String("-o")) {
            parsed.output = value();
        } else if (t == QLatin1String("--qf")) {
            parsed.save.qualityFactor = parseInt(value(), "--qf");
            if (parsed.save.qualityFactor < 0 || parsed.save.qualityFactor > 255)
                throw UsageError("--qf must lie between 0 and 255");
        } else if (t == QLatin1String("--bits")) {
            parsed.save.bmpBits = parseInt(value(), "--bits");
            if (parsed.save.bmpBits != 24 && parsed.save.bmpBits != 32)
                throw UsageError("--bits must be 24 or 32");
        } else if (t == QLatin1String("--bicubic") && op.name == QLatin1String("size")) {
            parsed.options.bicubic = true;
        } else if (t == QLatin1String("--no-resize") && op.name == QLatin1String("rotate")) {
            parsed.options.noResize = true;
        } else if (t == QLatin1String("--angle") && op.name == QLatin1String("crop")) {
            parsed.options.angle = parseDegrees(value());
        } else if (t == QLatin1String("--eye") && op.name == QLatin1String("redeye")) {
            parsed.options.eye = parseInt(value(), "--eye");
            if (parsed.options.eye < 0 || parsed.options.eye >= int(editor::eyeColours().size()))
                throw UsageError("--eye must lie between 0 and " + std::to_string(editor::eyeColours().size() - 1));
        } else if (t == QLatin1String("--threshold") && op.name == QLatin1String("redeye")) {
            parsed.options.threshold = parseInt(value(), "--threshold");
            if (parsed.options.threshold < editor::kRedeyeThresholdMin || parsed.options.threshold > editor::kRedeyeThresholdMax)
                throw UsageError("--threshold must lie between 80 and 180");
        } else if (t == QLatin1String("--lightness") && op.name == QLatin1String("redeye")) {
            parsed.options.lightness = parseInt(value(), "--lightness");
            if (parsed.options.lightness < editor::kRedeyeLightnessMin || parsed.options.lightness > editor::kRedeyeLightnessMax)
                throw UsageError("--lightness must lie between 75 and 100");
        } else if (t == QLatin1String("--extra") && op.name == QLatin1String("manual")) {
            parsed.options.extra = parseInt(value(), "--extra");
            if (parsed.options.extra < 1 || parsed.options.extra > 300)
                throw UsageError("--extra must lie between 1 and 300");
        } else if (t == QLatin1String("--seed") && op.name == QLatin1String("manual")) {
            const QString text = value();
            bool ok = false;
            parsed.options.seed = text.toULongLong(&ok);
            if (!ok)
                throw UsageError("--seed needs a whole number from 0, not '" + text.toStdString() + "'");
        } else if (t == QLatin1String("--fill") && op.name == QLatin1String("rotate")) {
            parsed.options.fill = parseFill(value());
        } else {
            throw UsageError("unknown option " + t.toStdString() + " for " + op.name.toStdString());
        }
    }
    const int wanted = int(op.argumentNames.size()) + 1;
    if (parsed.options.positional.size() != wanted)
        throw UsageError(op.name.toStdString() + " needs " + op.argumentNames.join(' ').toStdString()
                         + (op.argumentNames.isEmpty() ? "" : " ") + "IN -o OUT");
    if (parsed.output.isEmpty())
        throw UsageError(op.name.toStdString() + " needs -o OUT");
    parsed.input = parsed.options.positional.takeLast();
    return parsed;
}

int runPictureOperation(const PictureOperation& op, const QStringList& tokens, QTextStream& err)
{
    const ParsedOperation parsed = parseOperation(op, tokens);
    imaging::Picture picture = imaging::loadPicture(parsed.input, parsed.save.bmpBits == 32 ? 32 : 24);
    try {
        op.apply(picture, parsed.options);
    } catch (const std::invalid_argument& e) {
        throw UsageError(op.name.toStdString() + ": " + e.what());
    }
    saveByExtension(picture, parsed.output, parsed.save);
    return ExitOk;
}

int runInfo(const QStringList& tokens, QTextStream& out)
{
    if (tokens.size() != 1 || isOption(tokens.first()))
        throw UsageError("info needs exactly one FILE");
    out << pictureInfoText(tokens.first());
    return ExitOk;
}

} // namespace

QString usageText()
{
    QString text = QStringLiteral(
        "Usage: korvani-cli COMMAND [ARGUMENTS]\n"
        "\n"
        "  info FILE                        camera data and picture format, as \"Key: value\" lines\n"
        "%1"
        "  OPERATION [ARGS] IN -o OUT        one operation on one picture; OUT's extension\n"
        "                                   (.jpg .jpeg .bmp .tif .tiff .gif .png) sets the format\n"
        "      --qf N                       JPEG quality factor, lower is better (default 4)\n"
        "      --bits 24|32                 BMP bits per pixel (default 24)\n"
        "\n"
        "Operations:\n").arg(editorVerbsUsage());
    for (const auto& op : pictureOperations()) {
        QString head = QStringLiteral("  ") + op.name;
        if (!op.argumentNames.isEmpty())
            head += ' ' + op.argumentNames.join(' ');
        text += head.leftJustified(35) + op.summary + '\n';
    }
    text += QStringLiteral("  --help                           this text\n");
    return text;
}

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.isEmpty()) {
        err << usageText();
        return ExitUsage;
    }
    const QString verb = arguments.first();
    const QStringList rest = arguments.mid(1);
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h") || verb == QLatin1String("help")) {
        out << usageText();
        return ExitOk;
    }
    try {
        if (verb == QLatin1String("info"))
            return runInfo(rest, out);
        if (isEditorVerb(verb))
            return runEditorVerb(verb, rest, out);
        if (const PictureOperation* op = findPictureOperation(verb))
            return runPictureOperation(*op, rest, err);
        err << "korvani-cli: unknown command '" << verb << "'\n\n" << usageText();
        return ExitUsage;
    } catch (const UsageError& e) {
        err << "korvani-cli: " << e.what() << "\n\n" << usageText();
        return ExitUsage;
    } catch (const VerbUsageError& e) {
        err << "korvani-cli: " << e.what() << "\n\n" << usageText();
        return ExitUsage;
    } catch (const std::exception& e) {
        err << "korvani-cli: " << e.what() << '\n';
        return ExitFailed;
    }
}

} // namespace batch
