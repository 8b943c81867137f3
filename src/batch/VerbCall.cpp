/*
 * Turns a verb's command-line tokens into typed values, following the verb's rows, in two passes.
 * parseVerbCall() first gives every option its start value. It then types options wherever they
 * stand, collects the other tokens as arguments, checks their count and the required options, and
 * hands the arguments out in declared order. Text and Path arguments are stored at once and the
 * rest wait in unread_. readArguments() types those and then runs the verb's check. Wrong input
 * ends in usageError(), which throws, while getters throw std::logic_error when the verb's code
 * asks for a wrong name or kind.
 */
#include "batch/VerbCall.h"

#include <algorithm>
#include <cmath>

namespace batch {

namespace {

// A leading "-" followed by a digit is a negative number, not an option.
bool isOption(const QString& token)
{
    // "-" alone and "-3" count as values; "--eye" and "-o" count as options.
    return token.startsWith('-') && token.size() > 1 && !token.at(1).isDigit();
}

// Precondition: choices is not empty, because takeLast() needs an element; the one caller checks
// this first. {1, 3, 5} gives "1, 3 or 5" and {2} gives "2".
QString alternatives(const std::vector<int>& choices)
{
    QStringList texts;
    for (int choice : choices)
        texts << QString::number(choice);
    const QString last = texts.takeLast();
    return texts.isEmpty() ? last : texts.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

[[noreturn]] void outside(const VerbSpec& verb, const QString& shown, qint64 minimum, qint64 maximum)
{
    usageError(verb, QStringLiteral("%1 is outside %2").arg(shown, rangeText(minimum, maximum)));
}

[[noreturn]] void notA(const VerbSpec& verb, const Parameter& p, const QString& what, const QString& typed)
{
    usageError(verb, QStringLiteral("%1 needs %2, not '%3'").arg(p.name, what, typed));
}

// `typed` as the parameter's kind; `shown` is how a message quotes it.
Value typedValue(const VerbSpec& verb, const Parameter& p, const QString& typed, const QString& shown)
{
    bool ok = false;
    switch (p.kind) {
    case ValueKind::Integer: {
        // Surrounding blanks are dropped before toInt(). The choices are checked before the range,
        // so a parameter with both reports the choices first.
        const int value = typed.trimmed().toInt(&ok);
        if (!ok)
            notA(verb, p, QStringLiteral("a whole number"), typed);
        if (!p.choices.empty() && std::find(p.choices.begin(), p.choices.end(), value) == p.choices.end())
            usageError(verb, QStringLiteral("%1 must be %2, not %3").arg(p.name, alternatives(p.choices), typed));
        if (p.ranged && (value < p.minimum || value > p.maximum))
            outside(verb, shown, p.minimum, p.maximum);
        return value;
    }
    case ValueKind::Real: {
        const double value = typed.trimmed().toDouble(&ok);
        // Infinity and NaN parse but are refused here; NaN would otherwise slip through the range
        // comparisons below.
        if (!ok || !std::isfinite(value))
            notA(verb, p, QStringLiteral("a number"), typed);
        if (p.ranged && (value < double(p.minimum) || value > double(p.maximum)))
            outside(verb, shown, p.minimum, p.maximum);
        return value;
    }
    case ValueKind::Colour: {
        // "#ff8000" and "ff8000" both leave hex "ff8000"; any other length fails before toUInt()
        // is tried.
        const QString hex = typed.startsWith('#') ? typed.mid(1) : typed;
        ok = hex.size() == 6;
        const uint rgb = ok ? hex.toUInt(&ok, 16) : 0;
        if (!ok)
            notA(verb, p, QStringLiteral("six hexadecimal digits"), typed);
        // Setting the alpha byte to full makes the result an opaque QRgb.
        return QRgb(0xff000000u | rgb);
    }
    case ValueKind::Unsigned: {
        const quint64 value = typed.toULongLong(&ok);
        if (!ok)
            notA(verb, p, QStringLiteral("a whole number from 0"), typed);
        return value;
    }
    case ValueKind::Text:
    case ValueKind::Path:
        return typed;
    case ValueKind::Flag:
        break;
    }
    return true;
}

// Text and Path need no typing, so parseVerbCall() stores them at once; other argument kinds wait
// for readArguments().
bool readAtOnce(const Parameter& p)
{
    return p.kind == ValueKind::Text || p.kind == ValueKind::Path;
}

const Parameter* findOption(const VerbSpec& verb, const QString& name)
{
    for (const Parameter& p : verb.options)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace

void usageError(const VerbSpec& verb, const QString& text)
{
    throw UsageError((verb.name + QStringLiteral(": ") + text).toStdString());
}

VerbCall parseVerbCall(const VerbSpec& verb, const QStringList& tokens)
{
    VerbCall call(verb);
    // Every declared option gets a value first (its start, std::monostate when none), so getters
    // find options the user left out.
    for (const Parameter& p : verb.options)
        call.values_[p.name] = p.start;

    QStringList arguments;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens.at(i);
        if (!isOption(token)) {
            arguments << token;
            continue;
        }
        const Parameter* p = findOption(verb, token);
        if (!p)
            usageError(verb, QStringLiteral("unknown option ") + token);
        if (p->kind == ValueKind::Flag) {
            call.values_[p->name] = true;
            continue;
        }
        if (i + 1 >= tokens.size())
            usageError(verb, token + QStringLiteral(" needs a value"));
        // The token after a valued option is always taken as its value, even when it looks like an
        // option.
        const QString typed = tokens.at(++i);
        const QString shown = token + QLatin1Char(' ') + typed;
        call.values_[p->name] = typedValue(verb, *p, typed, shown);
        call.shown_[p->name] = shown;
    }

    qsizetype required = 0;
    for (const Parameter& p : verb.arguments)
        required += p.optional ? 0 : 1;
    const bool repeats = !verb.arguments.empty() && verb.arguments.back().repeated;
    if (arguments.size() < required || (!repeats && arguments.size() > qsizetype(verb.arguments.size())))
        usageError(verb, QStringLiteral("needs ") + synopsis(verb).mid(verb.name.size() + 1));
    for (const Parameter& p : verb.options) {
        const Value& given = call.values_[p.name];
        // A required option counts as given only when it holds non-empty text; a start value of
        // std::monostate does not pass.
        if (p.required && (!std::holds_alternative<QString>(given) || std::get<QString>(given).isEmpty()))
            usageError(verb, QStringLiteral("needs %1 %2").arg(p.name, p.valueName));
    }

    // Optional arguments are filled from the left with what the required ones leave over.
    qsizetype spare = arguments.size() - required;
    // Example: declared A [B] [C] D with three tokens gives required 2 and spare 1, so A, B and D
    // are filled, C is skipped and has("C") is false.
    qsizetype next = 0;
    for (const Parameter& p : verb.arguments) {
        if (p.repeated) {
            // The repeated argument is last and takes every remaining token; values_ and shown_
            // keep only the first of them.
            call.lists_[p.name] = arguments.mid(next);
            call.values_[p.name] = arguments.at(next);
            call.shown_[p.name] = arguments.at(next);
            break;
        }
        if (p.optional && spare == 0)
            continue;
        if (p.optional)
            --spare;
        const QString& typed = arguments.at(next++);
        call.shown_[p.name] = typed;
        if (readAtOnce(p))
            call.values_[p.name] = typed;
        else
            call.unread_.emplace_back(&p, typed);
    }
    return call;
}

void readArguments(VerbCall& call)
{
    for (const auto& [p, typed] : call.unread_)
        call.values_[p->name] = typedValue(call.verb(), *p, typed, typed);
    call.unread_.clear();
    if (call.verb().check)
        call.verb().check(call);
}

void requireWithin(const VerbCall& call, const QString& name, qint64 minimum, qint64 maximum)
{
    // integer() throws std::logic_error unless name holds an int, and shown_.at() needs a typed
    // value for name.
    const int value = call.integer(name);
    if (value < minimum || value > maximum)
        outside(call.verb(), call.shown_.at(name), minimum, maximum);
}

bool VerbCall::has(const QString& name) const
{
    const auto found = values_.find(name);
    // An omitted optional argument has no entry, and an option without a start value holds
    // std::monostate; both read as absent.
    return found != values_.end() && !std::holds_alternative<std::monostate>(found->second);
}

template <typename T>
T VerbCall::get(const QString& name) const
{
    const auto found = values_.find(name);
    // A missing name or a wrong kind is a mistake in the verb's code, so this is a logic_error and
    // not a UsageError.
    if (found == values_.end() || !std::holds_alternative<T>(found->second))
        throw std::logic_error(verb_->name.toStdString() + ": no value " + name.toStdString() + " of that kind");
    return std::get<T>(found->second);
}

int VerbCall::integer(const QString& name) const { return get<int>(name); }
double VerbCall::real(const QString& name) const { return get<double>(name); }
QRgb VerbCall::colour(const QString& name) const { return get<QRgb>(name); }
QString VerbCall::text(const QString& name) const { return get<QString>(name); }
QStringList VerbCall::texts(const QString& name) const
{
    const auto found = lists_.find(name);
    if (found == lists_.end())
        throw std::logic_error(verb_->name.toStdString() + ": no repeated argument " + name.toStdString());
    return found->second;
}
quint64 VerbCall::unsignedInteger(const QString& name) const { return get<quint64>(name); }
bool VerbCall::flag(const QString& name) const { return get<bool>(name); }

void VerbCall::noteDamage(const QString& path, const QString& reason)
{
    damageWarnings_ << QStringLiteral("warning: picture '%1' was decoded with damage, the rest filled: %2.")
                           .arg(path, reason);
}

} // namespace batch
