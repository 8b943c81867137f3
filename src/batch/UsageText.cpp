/*
 * Builds the --help text. usageText lists the file verbs first. If there are picture operations,
 * it adds an introduction with the shared options, taken from the first operation only, followed
 * by each operation. It ends with --help and the exit codes. Each entry puts the synopsis in the
 * left columns, wrapped by wrappedHead. It places the help from kUsageHelpColumn, wrapped to
 * kHelpWidth, and follows it with the ranges and defaults that valuesOf gathers.
 */
#include "batch/UsageText.h"

#include "batch/ExitCodes.h"
#include "imaging/FileFormats.h"

#include <QStringList>

namespace batch {

namespace {

constexpr int kIndent = 2;
constexpr int kGap = 2;

QString startText(const Value& start)
{
    if (const int* i = std::get_if<int>(&start))
        return QString::number(*i);
    if (const double* d = std::get_if<double>(&start))
        return QString::number(*d);
    if (const QRgb* c = std::get_if<QRgb>(&start))
        return QStringLiteral("%1").arg(*c & 0xffffffu, 6, 16, QLatin1Char('0')).toUpper();
    return {};
}

// "1..300 (default 1)", or less where the option has no range or no default.
QString valueText(const Parameter& p)
{
    QStringList words;
    if (p.ranged)
        words << rangeText(p.minimum, p.maximum);
    if (const QString start = startText(p.start); !start.isEmpty())
        words << QStringLiteral("(default %1)").arg(start);
    return words.join(QLatin1Char(' '));
}

// The ranges and defaults: "X, Y 0..25000", "W, H 1..25000", "--eye 0..5 (default 0)".
QStringList valuesOf(const VerbSpec& verb)
{
    // Ranged arguments in a row with the same minimum and maximum share one entry. Arguments X and
    // Y at 0..25000 give "X, Y 0..25000", while an unranged argument, or a different range, closes
    // the group.
    QStringList parts;
    QStringList group;
    const Parameter* groupRange = nullptr;
    auto flush = [&] {
        if (!group.isEmpty())
            parts << group.join(QStringLiteral(", ")) + QLatin1Char(' ')
                    + rangeText(groupRange->minimum, groupRange->maximum);
        group.clear();
    };
    for (const Parameter& p : verb.arguments) {
        if (!p.ranged) {
            flush();
            continue;
        }
        if (!group.isEmpty() && (p.minimum != groupRange->minimum || p.maximum != groupRange->maximum))
            flush();
        group << p.name;
        groupRange = &p;
    }
    flush();
    for (const Parameter& p : verb.options) {
        // Shared options are described once in the introduction, and required options show no
        // range or default here.
        if (p.shared || p.required)
            continue;
        if (const QString values = valueText(p); !values.isEmpty())
            parts << p.name + QLatin1Char(' ') + values;
    }
    return parts;
}

// Lines of at most `width` characters, each unit kept whole and units joined by `separator`.
QStringList wrapped(const QStringList& units, const QString& separator, int width)
{
    QStringList lines;
    QString line;
    for (const QString& unit : units) {
        // A unit longer than `width` still gets a line of its own. For width 10 with units "aaaa",
        // "bbbb", "cc", the lines are "aaaa bbbb" and "cc".
        if (!line.isEmpty() && line.size() + separator.size() + unit.size() > width) {
            // The separator at a line's end is trimmed, so "; " ends a line as ";" and " " adds
            // nothing.
            lines << line + separator.trimmed();
            line.clear();
        }
        line += (line.isEmpty() ? QString() : separator) + unit;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QStringList words(const QString& text)
{
    // Empty parts are skipped, so double spaces make no empty units.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A synopsis longer than a line goes on over further lines, indented, breaking only between
// whole words and bracketed groups ("[--size S]").
QString wrappedHead(const QString& head)
{
    const QString indent(kIndent, QLatin1Char(' '));
    if (kIndent + head.size() <= kUsageWidth)
        return indent + head;
    QStringList groups;
    for (const QString& word : head.split(QLatin1Char(' '))) {
        // Words after an unclosed '[' join that group until a word ends with ']', so "[--size S]"
        // is never split.
        if (!groups.isEmpty() && groups.last().startsWith(QLatin1Char('[')) && !groups.last().endsWith(QLatin1Char(']')))
            groups.last() += QLatin1Char(' ') + word;
        else
            groups << word;
    }
    // Continuation lines are indented four columns deeper than the first.
    const QString continuation(kIndent + 4, QLatin1Char(' '));
    QString text = indent;
    int lineLength = kIndent;
    bool lineStart = true;
    for (const QString& group : groups) {
        // A break only happens after the line already holds a group, so a group wider than the
        // line stands alone instead of looping.
        if (!lineStart && lineLength + 1 + group.size() > kUsageWidth) {
            text += QLatin1Char('\n') + continuation;
            lineLength = continuation.size();
            lineStart = true;
        }
        if (!lineStart) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += group;
        lineLength += group.size();
        lineStart = false;
    }
    return text;
}

// The head in the first columns and the lines from kUsageHelpColumn; a head too wide for its
// columns stands on a line (or lines) of its own.
QString entry(const QString& head, const QStringList& lines)
{
    const QString margin(kUsageHelpColumn, QLatin1Char(' '));
    const QString indented = wrappedHead(head);
    // A head whose width plus the gap passes the help column, a wrapped head included, goes on its
    // own line. The help then starts on the next line at the margin; otherwise the head is padded
    // out to the column.
    const QString start = indented.size() + kGap > kUsageHelpColumn ? indented + QLatin1Char('\n') + margin
                                                                     : indented.leftJustified(kUsageHelpColumn);
    return start + lines.join(QLatin1Char('\n') + margin) + QLatin1Char('\n');
}

constexpr int kHelpWidth = kUsageWidth - kUsageHelpColumn;

QString verbEntry(const VerbSpec& verb)
{
    // Value lines start on a new line after the help lines and are joined by "; ".
    return entry(synopsis(verb), wrapped(words(verb.help), QStringLiteral(" "), kHelpWidth)
                                     + wrapped(valuesOf(verb), QStringLiteral("; "), kHelpWidth));
}

} // namespace

QString usageText(const std::vector<VerbSpec>& verbs)
{
    QString text = QStringLiteral("Usage: korvani-cli COMMAND [ARGUMENTS]\n\n");
    for (const VerbSpec& verb : verbs)
        if (verb.group == VerbGroup::Files)
            text += verbEntry(verb);

    // Only the first picture operation's options are read for the shared entries.
    const VerbSpec* firstOperation = nullptr;
    for (const VerbSpec& verb : verbs)
        if (verb.group == VerbGroup::PictureOperations && !firstOperation)
            firstOperation = &verb;
    // With no picture operations, the whole section is left out.
    if (firstOperation) {
        const QString intro = QStringLiteral("Operations on one picture write OUT in the format its extension names "
                                             "(%1); each also takes")
                                  .arg(imaging::fileExtensions().join(QLatin1Char(' ')));
        text += QLatin1Char('\n') + wrapped(words(intro), QStringLiteral(" "), kUsageWidth).join(QLatin1Char('\n'))
            + QLatin1Char('\n');
        for (const Parameter& p : firstOperation->options)
            if (p.shared)
                text += entry(p.name + QLatin1Char(' ') + p.valueName,
                              wrapped(words(p.help + (p.ranged ? QStringLiteral("; ") : QStringLiteral(" "))
                                            + valueText(p)),
                                      QStringLiteral(" "), kHelpWidth));
        text += QLatin1Char('\n');
        for (const VerbSpec& verb : verbs)
            if (verb.group == VerbGroup::PictureOperations)
                text += verbEntry(verb);
    }
    text += QLatin1Char('\n') + entry(QStringLiteral("--help"), {QStringLiteral("this text")});
    // The exit code numbers come from ExitCodes.h, so the text follows any change to them.
    const QString exits = QStringLiteral("Exit codes: %1 done; %2 failed (one line on the error stream says why); %3 wrong "
                                         "arguments; %4 done, but an input picture was damaged: a warning line on the "
                                         "error stream names it, and what could be decoded was used.")
                              .arg(ExitOk).arg(ExitFailed).arg(ExitUsage).arg(ExitDamaged);
    text += QLatin1Char('\n') + wrapped(words(exits), QStringLiteral(" "), kUsageWidth).join(QLatin1Char('\n'))
        + QLatin1Char('\n');
    return text;
}

} // namespace batch
