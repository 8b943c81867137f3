/*
 * Defines three verbs that load FILE through loadInputPicture, which turns it upright and notes
 * any damage. Each measures the whole picture or a rectangle and prints its result as text lines.
 * measuringVerb gives all three the same argument list and check, and rectOf turns the parsed
 * numbers into the rectangle, or into a null one without --rect.
 */
#include "batch/ExpertVerbs.h"

#include "batch/InputPicture.h"
#include "batch/VerbCall.h"
#include "fx/ChromaKey.h"
#include "fx/Histogram.h"
#include "fx/Skew.h"
#include "imaging/Geometry.h"

#include <algorithm>
#include <stdexcept>

namespace batch {
namespace {

constexpr qint64 kMaxSide = imaging::kMaxPictureSide;

// FILE [--rect X Y W H]: the parser takes one value per option, so --rect is a flag that the
// four numbers after FILE go with (FILE is read as text so that the usage shows it first).
VerbSpec measuringVerb(const QString& name, const QString& help, std::function<int(VerbCall&, QTextStream&)> run)
{
    VerbSpec v;
    v.name = name;
    v.arguments = {text("FILE"), optional(wholeNumber("X", -kMaxSide, kMaxSide)),
                   optional(wholeNumber("Y", -kMaxSide, kMaxSide)), optional(wholeNumber("W", 1, kMaxSide)),
                   optional(wholeNumber("H", 1, kMaxSide))};
    v.options = {flag("--rect")};
    v.help = help;
    // The four numbers must come all together or not at all, and exactly when --rect is given.
    // "FILE 10 20" without --rect has X but not all four, so it fails the second test; --rect with
    // no numbers fails the first.
    v.check = [](const VerbCall& c) {
        const bool numbers = c.has("X") && c.has("Y") && c.has("W") && c.has("H");
        if (c.flag("--rect") != numbers || (!numbers && c.has("X")))
            usageError(c.verb(), "--rect needs X Y W H after FILE");
    };
    v.run = std::move(run);
    return v;
}

QRect rectOf(const VerbCall& c)
{
    // W and H are at least 1, so a rectangle from --rect is never null, and runHistogram's isNull
    // tells the two cases apart.
    if (!c.flag("--rect"))
        return {};
    return QRect(c.integer("X"), c.integer("Y"), c.integer("W"), c.integer("H"));
}

int runHistogram(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    const imaging::Picture picture = loadInputPicture(call, call.text("FILE"), 24);
    const QRect rect = rectOf(call);
    const fx::Histogram histogram = rect.isNull() ? fx::histogramOf(picture) : fx::histogramOf(picture, rect);
    const std::pair<const char*, const fx::HistogramChannel*> lists[] = {
        {"Grau", &histogram.grey}, {"Rot", &histogram.red}, {"Grün", &histogram.green}, {"Blau", &histogram.blue}};
    for (const auto& [heading, channel] : lists) {
        out << QString::fromUtf8(heading) << '\n';
        for (const QString& line : fx::histogramLines(*channel))
            out << line << '\n';
    }
    return 0;
}

int runSkew(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    const imaging::Picture picture = loadInputPicture(call, call.text("FILE"), 24);
    // Without --rect, measureSkew gets a null rectangle. The degrees print with one decimal place.
    out << QString::number(fx::measureSkew(picture, rectOf(call)), 'f', 1) << '\n';
    return 0;
}

int runKeyEstimate(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    const imaging::Picture picture = loadInputPicture(call, call.text("FILE"), 24);
    const QRect rect = rectOf(call);
    const fx::KeyEstimate estimate = fx::estimateKeyColour(picture, rect);
    // An empty area means the rectangle missed the picture. That is treated as a failure of the
    // work, not as a usage error.
    if (estimate.area.isEmpty())
        throw std::runtime_error("the rectangle lies outside the picture");
    // In the paste window's slider units, which chromakey --tolerance takes.
    const int tolerance = std::clamp(int(estimate.tolerance * 1000), fx::ChromaKeyParameters::kMinTolerance,
                                     fx::ChromaKeyParameters::kMaxTolerance);
    // The key prints as six upper-case hex digits of its low 24 bits, padded with zeros, so
    // 0x00ff00 prints as "00FF00". The tolerance was scaled by 1000 and clamped, so 0.0423 becomes
    // 42 unless the limits cut it.
    out << QStringLiteral("Key: %1\n").arg(QString::number(estimate.key & 0xFFFFFFu, 16).rightJustified(6, QLatin1Char('0')).toUpper());
    out << QStringLiteral("Tolerance: %1\n").arg(tolerance);
    return 0;
}

} // namespace

std::vector<VerbSpec> expertVerbs()
{
    return {
        measuringVerb("histogram",
                      "the grey, red, green and blue histograms of FILE (or, with --rect, of the W x H rectangle "
                      "at X, Y): \"n -> count\" lines under \"Grau\", \"Rot\", \"Grün\", \"Blau\"",
                      runHistogram),
        measuringVerb("skew",
                      "the skew of FILE (or, with --rect, of the W x H rectangle at X, Y) in degrees, to 0.1: the clockwise turn that "
                      "levels its dominant straight edge",
                      runSkew),
        measuringVerb("keyestimate",
                      "the background colour of FILE for the chroma key (or, with --rect, of the W x H rectangle "
                      "at X, Y): \"Key: RRGGBB\" and \"Tolerance: T\" as chromakey --key and --tolerance take them",
                      runKeyEstimate),
    };
}

} // namespace batch
