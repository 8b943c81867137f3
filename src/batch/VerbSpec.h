#pragma once
// How a verb of korvani-cli is declared: its name, its arguments and options with their kinds
// and ranges, one help line and what it runs. The parser (VerbCall.h), the usage text
// (UsageText.h) and the tests all read these rows; CommandLineVerbs.h lists them.

#include <QRgb>
#include <QString>
#include <QTextStream>
#include <functional>
#include <variant>
#include <vector>

namespace batch {

class VerbCall;

enum class ValueKind {
    Integer,  // a whole number within the range, or one of the choices
    Real,     // a finite number within the range
    Colour,   // six hexadecimal digits RRGGBB, "#" allowed in front
    Text,     // any text; a verb that looks it up checks it itself
    Path,     // a file or folder
    Unsigned, // a whole number from 0, 64 bits
    Flag,     // an option without a value
};

using Value = std::variant<std::monostate, int, double, QRgb, QString, quint64, bool>;

// An argument ("W") or an option ("--threshold"); options carry their value's kind.
struct Parameter {
    QString name;
    ValueKind kind = ValueKind::Text;
    bool ranged = false;      // Integer and Real: minimum..maximum applies
    qint64 minimum = 0;
    qint64 maximum = 0;
    std::vector<int> choices; // Integer: the only values accepted, when not empty
    QString valueName;        // options: the value's name in the usage ("N")
    Value start;              // options: the value when not given
    bool optional = false;    // arguments: may be left out
    bool repeated = false;    // the last argument: one or more values
    bool required = false;    // options: must be given
    bool shared = false;      // options every picture operation takes, described once
    QString help;             // shared options: their line in the usage text
};

// Arguments.
Parameter wholeNumber(const QString& name);
Parameter wholeNumber(const QString& name, qint64 minimum, qint64 maximum);
Parameter number(const QString& name, qint64 minimum, qint64 maximum);
Parameter colour(const QString& name);
Parameter text(const QString& name);
Parameter unsignedNumber(const QString& name);
Parameter file(const QString& name);
Parameter optional(Parameter argument);
// The last argument, given once or more ("DIR|FILES..."); read with VerbCall::texts().
Parameter oneOrMore(Parameter argument);
// Options: `value` gives the kind, range and the value's name.
Parameter option(const QString& name, Parameter value, Value start = {});
Parameter requiredOption(const QString& name, Parameter value);
Parameter flag(const QString& name);

// Picture operations share --qf, --bits, IN and -o OUT and get their own part of the usage text.
enum class VerbGroup { Files, PictureOperations };

struct VerbSpec {
    QString name;
    VerbGroup group = VerbGroup::Files;
    std::vector<Parameter> arguments; // in order
    std::vector<Parameter> options;
    QString help;
    // Rules between several values, run once the arguments are read; throws UsageError.
    std::function<void(const VerbCall&)> check;
    // Returns the exit code; throws UsageError for wrong arguments, std::exception for failures.
    std::function<int(VerbCall&, QTextStream& out)> run;
    // Draws text: the tool then starts with fonts (a GUI application on the offscreen platform).
    bool drawsText = false;
};

// A verb of the Files group: its arguments, options, help line and what it runs.
VerbSpec verb(const QString& name, std::vector<Parameter> arguments, std::vector<Parameter> options,
              const QString& help, std::function<int(VerbCall&, QTextStream&)> run);

// "0..200"
QString rangeText(qint64 minimum, qint64 maximum);

// The verb as the usage text shows it: "redeye X Y W H [--eye N] [--threshold N] [--lightness N]
// IN -o OUT" (arguments, optional options, files, required options; shared options left out).
QString synopsis(const VerbSpec& verb);

} // namespace batch
