// The verbs' rows against what korvani-cli tells the user: every declared range is enforced with
// the same message, and the usual mistakes get one clear line and the right exit code.
#include "batch/CommandLine.h"
#include "batch/CommandLineVerbs.h"
#include "imaging/Codecs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Holds the outcome of one in-process run: the exit code, all of standard output, and only the
// first line of standard error, because each mistake is expected to be reported on one line.
struct CliRun {
    int code = -1;
    QString out;
    QString firstErrorLine;
};

// Calls batch::runCommandLine in process, with QTextStreams writing into strings. Both streams are
// flushed before the strings are read, because QTextStream buffers and the text could otherwise be
// incomplete. section(..., 0, 0) keeps the text up to the first newline, or all of it when there
// is no newline.
CliRun run(const QStringList& arguments)
{
    CliRun r;
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    r.code = batch::runCommandLine(arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    r.out = out;
    r.firstErrorLine = err.section(QLatin1Char('\n'), 0, 0);
    return r;
}

// Before each test, the fixture creates a temporary directory holding an 8 x 6 24-bit BMP. Every
// call built by callWith reads that BMP as its input.
class VerbTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        input = dir.filePath("in.bmp");
        imaging::savePicture(imaging::Picture(8, 6, 24, qRgb(90, 120, 150)), input, imaging::SaveBmp, 24, 4);
    }

    // A valid value for every argument and required option; `replaced` takes `value` instead.
    QStringList callWith(const batch::VerbSpec& verb, const QString& replaced = {}, const QString& value = {}) const
    {
        // The built call puts the verb name first, then the arguments in declared order, then the
        // required options, and last the option being replaced.
        QStringList args{verb.name};
        // Optional arguments fill from the left: to reach one, all of them are given.
        const bool withOptional = std::any_of(verb.arguments.begin(), verb.arguments.end(),
                                              [&](const batch::Parameter& p) { return p.optional && p.name == replaced; });
        for (const batch::Parameter& p : verb.arguments) {
            // An optional argument is left out unless the replaced name is itself an optional
            // argument, in which case every optional argument is given.
            if (p.optional && !withOptional)
                continue;
            QString typed;
            switch (p.kind) {
            case batch::ValueKind::Integer:
            // A number is set to the minimum of its range so that it passes the check, or to 1
            // when it has no range; for example, a range of 2..30 gives "2".
            case batch::ValueKind::Real: typed = QString::number(p.ranged ? p.minimum : 1); break;
            case batch::ValueKind::Colour: typed = QStringLiteral("102030"); break;
            // A path points at the fixture's BMP, so reading the input succeeds.
            case batch::ValueKind::Path: typed = input; break;
            default: typed = QStringLiteral("x"); break;
            }
            args << (p.name == replaced ? value : typed);
        }
        // Each required option gets out.bmp in the temporary directory, the file the tests later
        // check was never written.
        for (const batch::Parameter& p : verb.options)
            if (p.required)
                args << p.name << dir.filePath("out.bmp");
        // When replaced names an option, that option is added with the test's value after
        // everything else. If it is also a required option, it appears twice: once with out.bmp
        // and once with the value.
        for (const batch::Parameter& p : verb.options)
            if (p.name == replaced)
                args << p.name << value;
        return args;
    }

    QTemporaryDir dir;
    QString input;
};

// For every ranged parameter of every verb, both minimum - 1 and maximum + 1 must give exit code 2
// and the line "korvani-cli: VERB: VALUE is outside MIN..MAX". For an option, VALUE is preceded by
// the option's name, as in "blur: --qf 256 is outside 0..255".
TEST_F(VerbTable, EveryDeclaredRangeIsEnforcedWithOneMessage)
{
    int checked = 0;
    for (const batch::VerbSpec& verb : batch::commandLineVerbs()) {
        std::vector<batch::Parameter> all = verb.arguments;
        all.insert(all.end(), verb.options.begin(), verb.options.end());
        for (const batch::Parameter& p : all) {
            if (!p.ranged)
                continue;
            // Options are told apart from positional arguments only by a leading '-'.
            const bool isOption = p.name.startsWith('-');
            for (const qint64 wrong : {p.minimum - 1, p.maximum + 1}) {
                const QString value = QString::number(wrong);
                const QStringList args = callWith(verb, p.name, value);
                SCOPED_TRACE(args.join(' ').toStdString());
                const CliRun r = run(args);
                EXPECT_EQ(r.code, 2);
                EXPECT_EQ(r.firstErrorLine, QStringLiteral("korvani-cli: %1: %2 is outside %3..%4")
                                                .arg(verb.name, isOption ? p.name + ' ' + value : value)
                                                .arg(p.minimum)
                                                .arg(p.maximum));
                ++checked;
            }
        }
    }
    // Makes sure the loop checked at least one value, so an empty verb table or a table with no
    // ranges cannot pass unnoticed.
    EXPECT_GT(checked, 0);
    // None of the rejected runs may have created the output file.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.bmp")));
}

// Each case pairs a call with its exit code and exact first error line. Unreadable input gives
// code 1 and usage mistakes give code 2.
TEST_F(VerbTable, MistakesGetOneClearLine)
{
    const QString out = dir.filePath("out.bmp");
    const QString missing = dir.filePath("missing.bmp");
    struct Case {
        QStringList args;
        int code;
        QString line;
    };
    const Case cases[] = {
        {{"size", "ten", "5", input, "-o", out}, 2, "size: W needs a whole number, not 'ten'"},
        {{"perspective", "0", "0", "9", "0", "9", "x", "0", "5", input, "-o", out}, 2,
         "perspective: Y3 needs a number, not 'x'"},
        {{"rotate", "10", "--fill", "12345", input, "-o", out}, 2, "rotate: --fill needs six hexadecimal digits, not '12345'"},
        {{"shadow", "#GGGGGG", input, "-o", out}, 2, "shadow: RRGGBB needs six hexadecimal digits, not '#GGGGGG'"},
        {{"manual", "Wirbel", "5", "--seed", "-1", input, "-o", out}, 2,
         "manual: --seed needs a whole number from 0, not '-1'"},
        {{"flip", input, "-o", out, "--bits", "16"}, 2, "flip: --bits must be 24 or 32, not 16"},
        {{"flip", "--bicubic", input, "-o", out}, 2, "flip: unknown option --bicubic"},
        {{"blur", "3", input}, 2, "blur: needs -o OUT"},
        {{"blur", "3", input, "-o"}, 2, "blur: -o needs a value"},
        {{"size", "10", input, "-o", out}, 2, "size: needs W H [--bicubic] IN -o OUT"},
        {{"import", input}, 2, "import: needs --to DIR"},
        {{"info"}, 2, "info: needs FILE"},
        {{"turn", "0", input, "-o", out}, 2, "turn: turn 0 needs ANGLE"},
        {{"turn", "1", "30", input, "-o", out}, 2, "turn: only turn 0 takes an ANGLE"},
        {{"turn", "2", "--left", input, "-o", out}, 2, "turn: --left is for turn 0 only"},
        {{"manual", "Wirbelsturm", "5", input, "-o", out}, 2,
         "manual: 'Wirbelsturm' is no entry of the list: Licht-Teilen, Relief, Schräge, Plasma, Solarisieren, "
         "Poster-Effekt, Unschärfe, Rauschen in Farbe, Rauschen in Schwarz-Weiß, Bewegung, Mosaik, Wirbel, "
         "Fischauge, Rot, Grün, Blau, XRot, XGrün, XBlau, Kacheln geteilt, Kacheln überlappend"},
        {{"manual", "Mosaik", "31", input, "-o", out}, 2, "manual: 31 is outside 2..30"},
        {{"perspective", "0", "0", "9", "0", "0", "9", "9", "9", input, "-o", out}, 2,
         "perspective: the four corners do not form a convex quadrilateral"},
        {{"frobnicate"}, 2, "korvani-cli: unknown command 'frobnicate'"},
        // An input that cannot be read is reported before a wrong value of the operation...
        {{"size", "0", "10", missing, "-o", out}, 1,
         "Cannot read picture '" + missing + "': the file does not exist."},
        {{"manual", "Nichts", "1", missing, "-o", out}, 1,
         "Cannot read picture '" + missing + "': the file does not exist."},
        // ...but after a wrong option or a wrong value of a verb that reads its input later.
        {{"blur", "3", "--qf", "256", missing, "-o", out}, 2, "blur: --qf 256 is outside 0..255"},
        {{"turn", "6", missing, "-o", out}, 2, "turn: 6 is outside 0..5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, c.code);
        // The program-name prefix is added unless the case already carries it, as the
        // unknown-command case does.
        const QString expected = c.line.startsWith("korvani-cli: ") ? c.line : "korvani-cli: " + c.line;
        EXPECT_EQ(r.firstErrorLine, expected);
        // Standard output must stay empty for every mistake.
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
