#pragma once
// One verb's arguments as korvani-cli was given them, read by the verb's row (VerbSpec.h).
//
// Reading goes in two steps. parseVerbCall() takes the options (typed and checked as they come),
// counts the arguments and requires the required options; file and text arguments are ready
// after it. readArguments() types the other arguments, checks their ranges and runs the verb's
// own check. A picture operation opens its input between the two, so an input that cannot be
// read is reported (exit code 1) before a wrong value (exit code 2).
//
// Wrong arguments throw UsageError with one line that begins with the verb:
//   "blur: 201 is outside 0..200", "redeye: --eye 9 is outside 0..5",
//   "size: W needs a whole number, not 'ten'", "flip: unknown option --bicubic",
//   "blur: needs -o OUT", "size: needs W H [--bicubic] IN -o OUT".

#include "batch/VerbSpec.h"

#include <QStringList>
#include <QTextStream>
#include <map>
#include <stdexcept>

namespace batch {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class VerbCall {
public:
    explicit VerbCall(const VerbSpec& verb) : verb_(&verb) {}
    const VerbSpec& verb() const { return *verb_; }

    // False for an optional argument that was left out.
    bool has(const QString& name) const;
    // The values by their argument or option name; std::logic_error for a name the verb does not
    // declare or an argument not read yet.
    int integer(const QString& name) const;
    double real(const QString& name) const;
    QRgb colour(const QString& name) const;
    QString text(const QString& name) const; // Text and Path
    QStringList texts(const QString& name) const; // a repeated argument
    quint64 unsignedInteger(const QString& name) const;
    bool flag(const QString& name) const;

    // An input that decoded only in part: korvani-cli warns with this line and exits with
    // ExitDamaged when the work is otherwise done.
    void noteDamage(const QString& path, const QString& reason);
    const QStringList& damageWarnings() const { return damageWarnings_; }

    // Where a verb that reports as it goes writes its lines for the error stream.
    void setErrorStream(QTextStream* err) { err_ = err; }
    QTextStream* errorStream() const { return err_; }

private:
    friend VerbCall parseVerbCall(const VerbSpec& verb, const QStringList& tokens);
    friend void readArguments(VerbCall& call);
    friend void requireWithin(const VerbCall& call, const QString& name, qint64 minimum, qint64 maximum);

    template <typename T>
    T get(const QString& name) const;

    const VerbSpec* verb_;
    std::map<QString, Value> values_;
    std::map<QString, QString> shown_; // each value as the user typed it, options with their name
    std::map<QString, QStringList> lists_; // repeated arguments
    std::vector<std::pair<const Parameter*, QString>> unread_;
    QStringList damageWarnings_;
    QTextStream* err_ = nullptr;
};

VerbCall parseVerbCall(const VerbSpec& verb, const QStringList& tokens);
void readArguments(VerbCall& call);

// Throws UsageError("VERB: text").
[[noreturn]] void usageError(const VerbSpec& verb, const QString& text);
// For a range only the verb knows (it depends on another argument).
void requireWithin(const VerbCall& call, const QString& name, qint64 minimum, qint64 maximum);

} // namespace batch
