/*
 * Builds the verbs' rows. Each builder returns a Parameter with its kind set, and each modifier
 * takes a Parameter by value and returns it changed. synopsis() writes a verb's row as its usage
 * line.
 */
#include "batch/VerbSpec.h"

#include <QStringList>

namespace batch {

// Unranged, so any int is accepted.
Parameter wholeNumber(const QString& name)
{
    Parameter p;
    p.name = name;
    p.kind = ValueKind::Integer;
    return p;
}

Parameter wholeNumber(const QString& name, qint64 minimum, qint64 maximum)
{
    Parameter p = wholeNumber(name);
    p.ranged = true;
    p.minimum = minimum;
    p.maximum = maximum;
    return p;
}

Parameter number(const QString& name, qint64 minimum, qint64 maximum)
{
    Parameter p = wholeNumber(name, minimum, maximum);
    // Only the kind changes to Real; the range stays in whole numbers.
    p.kind = ValueKind::Real;
    return p;
}

namespace {
Parameter ofKind(const QString& name, ValueKind kind)
{
    Parameter p;
    p.name = name;
    p.kind = kind;
    return p;
}
} // namespace

Parameter colour(const QString& name) { return ofKind(name, ValueKind::Colour); }
Parameter text(const QString& name) { return ofKind(name, ValueKind::Text); }
Parameter unsignedNumber(const QString& name) { return ofKind(name, ValueKind::Unsigned); }
Parameter file(const QString& name) { return ofKind(name, ValueKind::Path); }

Parameter optional(Parameter argument)
{
    argument.optional = true;
    return argument;
}

Parameter oneOrMore(Parameter argument)
{
    argument.repeated = true;
    return argument;
}

Parameter option(const QString& name, Parameter value, Value start)
{
    // The value's own name becomes the usage name: option("--eye", wholeNumber("N", 0, 5)) gives
    // name "--eye", valueName "N" and range 0..5.
    value.valueName = value.name;
    value.name = name;
    value.start = std::move(start);
    return value;
}

Parameter requiredOption(const QString& name, Parameter value)
{
    // With no start value the option stays std::monostate until the user gives it.
    Parameter p = option(name, std::move(value));
    p.required = true;
    return p;
}

VerbSpec verb(const QString& name, std::vector<Parameter> arguments, std::vector<Parameter> options,
              const QString& help, std::function<int(VerbCall&, QTextStream&)> run)
{
    // group keeps its default Files and check stays empty.
    VerbSpec v;
    v.name = name;
    v.arguments = std::move(arguments);
    v.options = std::move(options);
    v.help = help;
    v.run = std::move(run);
    return v;
}

Parameter flag(const QString& name)
{
    Parameter p;
    p.name = name;
    p.kind = ValueKind::Flag;
    // Starting at false makes flag() answer false when the option is absent.
    p.start = false;
    return p;
}

QString rangeText(qint64 minimum, qint64 maximum)
{
    return QStringLiteral("%1..%2").arg(minimum).arg(maximum);
}

QString synopsis(const VerbSpec& verb)
{
    QStringList words{verb.name};
    auto bracketed = [](const QString& word, bool optional) {
        return optional ? QLatin1Char('[') + word + QLatin1Char(']') : word;
    };
    // The order is non-file arguments, optional options, file arguments, then required options; X
    // Y, --eye N, IN and -o OUT give "redeye X Y [--eye N] IN -o OUT".
    for (const Parameter& p : verb.arguments)
        if (p.kind != ValueKind::Path)
            words << bracketed(p.name, p.optional);
    for (const Parameter& p : verb.options)
        if (!p.required && !p.shared)
            words << bracketed(p.valueName.isEmpty() ? p.name : p.name + QLatin1Char(' ') + p.valueName, true);
    for (const Parameter& p : verb.arguments)
        if (p.kind == ValueKind::Path)
            words << bracketed(p.repeated ? p.name + QStringLiteral("...") : p.name, p.optional);
    for (const Parameter& p : verb.options)
        if (p.required)
            words << p.name + QLatin1Char(' ') + p.valueName;
    return words.join(QLatin1Char(' '));
}

} // namespace batch
