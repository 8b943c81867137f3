/*
 * Builds the command-line verbs "batch
 * resize|shadow|adjust|colour|sharpness|watermark|autoimprove" and "convert". Every verb takes
 * files or folders, a target given as -o DIR (or, for batch verbs, --in-place), --skip and
 * --threads. Its action reads the arguments once into a BatchWork that changes one picture.
 * runOver() then gathers the inputs, pairs each with a target in jobsFor() and hands the jobs to
 * runPictureBatch(). The exit code is ExitFailed when any picture failed. Separate check functions
 * reject a wrong target choice or an unknown --to format.
 */
#include "batch/BatchVerbs.h"

#include "app/FileHelpers.h"
#include "batch/Conversion.h"
#include "batch/ExitCodes.h"
#include "batch/PictureBatch.h"
#include "batch/VerbCall.h"
#include "editor/SeriesRun.h"
#include "fx/Adjustments.h"
#include "fx/ColourFactors.h"
#include "fx/FramedShadow.h"
#include "fx/Sharpness.h"
#include "fx/Watermark.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"
#include "imaging/Upright.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <stdexcept>

namespace batch {

namespace {

using imaging::Picture;

// These are kept as qint64 because wholeNumber() takes its bounds in that type.
constexpr qint64 kMaxSide = imaging::kMaxPictureSide;
constexpr qint64 kMaxThreads = 256;

// The whole picture, upright.
Picture loadUpright(const BatchInput& input)
{
    // Every picture is loaded at 24 bits. Orientation 1 is used as stored; any other value is
    // turned upright.
    Picture picture = imaging::loadPicture(input.path, 24);
    return input.orientation == 1 ? picture : imaging::uprightPicture(picture, input.orientation);
}

// What a verb does to one picture, made once its arguments are read.
using MakeWork = std::function<BatchWork(const VerbCall&)>;

// Only the batch verbs pass true; convert has no --in-place.
std::vector<Parameter> runOptions(bool inPlace)
{
    std::vector<Parameter> options;
    if (inPlace)
        options.push_back(flag("--in-place"));
    options.push_back(flag("--skip"));
    options.push_back(option("--threads", wholeNumber("N", 0, kMaxThreads), 0));
    return options;
}

// An existing file resolves to its canonical path, so two spellings of one file compare equal. A
// target not yet written falls back to its absolute path.
QString canonical(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// The jobs: each input with its target in DIR (or itself with --in-place), named by `name`.
std::vector<BatchJob> jobsFor(const VerbCall& call, const QStringList& inputs, bool inPlace,
                              const std::function<QString(const QString& fileName)>& name)
{
    // In place, every job writes its input over itself and -o is not read.
    std::vector<BatchJob> jobs;
    if (inPlace) {
        for (const QString& input : inputs)
            jobs.push_back({input, input});
        return jobs;
    }
    const QString folder = call.text("-o");
    // If the folder cannot be created, the whole verb stops with a runtime_error before any job
    // exists.
    if (!app::ensureFolder(folder))
        throw std::runtime_error("Cannot create the folder '" + folder.toStdString() + "'.");
    QStringList originals;
    for (const QString& input : inputs)
        originals << canonical(input);
    QStringList taken;
    for (const QString& input : inputs) {
        // If a target resolves to any input, the run stops with a usage error before anything is
        // written. For example, batch resize keeps file names, so "-o" set to the pictures' own
        // folder hits this on the first input.
        const QString target = QDir(folder).filePath(uniqueFileName(name(QFileInfo(input).fileName()), taken));
        // The "or --in-place" hint is added only for verbs whose name starts with "batch", since
        // convert has no such flag.
        if (originals.contains(canonical(target)))
            usageError(call.verb(), QStringLiteral("'%1' would be written over; give another -o DIR%2")
                                        .arg(target, call.verb().name.startsWith(QLatin1String("batch"))
                                                         ? QStringLiteral(" or --in-place")
                                                         : QString()));
        jobs.push_back({input, target});
    }
    return jobs;
}

int runOver(VerbCall& call, QTextStream& out, const BatchWork& work, bool inPlaceAllowed,
            const std::function<QString(const QString&)>& name, int qualityFactor = 4)
{
    // For convert inPlaceAllowed is false, so the undeclared --in-place flag is never read.
    const bool inPlace = inPlaceAllowed && call.flag("--in-place");
    const QStringList inputs = batchInputs(call.texts("DIR|FILES"));
    // When the files and folders hold no picture, the verb fails with a message naming what was
    // given.
    if (inputs.isEmpty())
        throw std::runtime_error("There is no picture in " + call.texts("DIR|FILES").join(' ').toStdString() + ".");
    const std::vector<BatchJob> jobs = jobsFor(call, inputs, inPlace, name);
    BatchRunSettings settings;
    settings.threads = call.integer("--threads");
    settings.skipFailures = call.flag("--skip");
    // The quality factor is 4 by default; runConvert passes 2 when it scales.
    settings.qualityFactor = qualityFactor;
    QString discarded;
    QTextStream nowhere(&discarded);
    // Without an error stream, errors are written into a string that is then discarded.
    QTextStream& err = call.errorStream() ? *call.errorStream() : nowhere;
    const BatchRunSummary summary = runPictureBatch(jobs, work, settings, out, err);
    // Any failed picture gives ExitFailed, even when --skip let the rest of the run go on.
    return summary.failed > 0 ? ExitFailed : ExitOk;
}

void checkTarget(const VerbCall& call)
{
    const bool inPlace = call.flag("--in-place");
    const bool folder = !call.text("-o").isEmpty();
    // The call is wrong when both are given or neither is: --in-place with -o gets "not both", and
    // neither gets "needs -o DIR".
    if (inPlace == folder)
        usageError(call.verb(), inPlace ? QStringLiteral("takes -o DIR or --in-place, not both")
                                        : QStringLiteral("needs -o DIR (or --in-place to write over the pictures)"));
}

VerbSpec batchVerb(const QString& operation, std::vector<Parameter> arguments, std::vector<Parameter> options,
                   const QString& help, MakeWork make)
{
    // DIR|FILES comes after the verb's own arguments, so "batch resize 800 pics" reads W = 800
    // before the files.
    arguments.push_back(oneOrMore(file("DIR|FILES")));
    // The default is empty, and checkTarget() treats an empty -o as absent.
    options.push_back(option("-o", file("DIR"), QString()));
    for (Parameter& p : runOptions(true))
        options.push_back(std::move(p));
    VerbSpec spec = verb(QStringLiteral("batch ") + operation, std::move(arguments), std::move(options), help,
                         [make](VerbCall& call, QTextStream& out) {
                             readArguments(call);
                             return runOver(call, out, make(call), true, [](const QString& n) { return n; });
                         });
    spec.check = checkTarget;
    return spec;
}

// A whole-picture operation: loaded upright, changed, written.
MakeWork each(std::function<void(Picture&, const VerbCall&)> change)
{
    // The work loads each picture upright, lets `change` edit or replace it, and returns it.
    return [change](const VerbCall& call) -> BatchWork {
        return [change, &call](const BatchInput& input) {
            Picture picture = loadUpright(input);
            change(picture, call);
            return picture;
        };
    };
}

Picture resized(const BatchInput& input, int width)
{
    // Example: an upright 4000×3000 picture with W = 800 gets a height of round(800 * 3000 / 4000)
    // = 600.
    const int height = editor::seriesResizeHeight(input.size, width);
    // Decoded at the smallest scale that still covers the new size (JPEG only), as thumbnailers
    // do; the sides are worked out from the whole picture.
    const bool turned = input.orientation >= 5;
    const QSize stored = turned ? input.size.transposed() : input.size;
    const QSize wanted = turned ? QSize(height, width) : QSize(width, height);
    Picture picture = imaging::loadPictureScaled(input.path, decodeDenominator(stored, wanted));
    // The scaled load may come back in another depth, so it is brought to 24 bits like
    // loadUpright().
    if (picture.bitsPerPixel() != 24)
        picture.convertTo(24);
    if (input.orientation != 1)
        picture = imaging::uprightPicture(picture, input.orientation);
    // The final, exact size is applied after turning, so width and height refer to the upright
    // picture.
    imaging::sizePicture(picture, width, height, imaging::SizeResample);
    return picture;
}

QStringList conversionExtensions()
{
    QStringList names;
    // Each format's extension loses its dot, e.g. ".tif" becomes "tif".
    for (const ConversionFormat& f : conversionFormats())
        names << QString::fromLatin1(f.extension).mid(1);
    return names;
}

void checkConvert(const VerbCall& call)
{
    // The comparison is lower-case, so "--to JPG" is accepted as "jpg".
    if (!conversionExtensions().contains(call.text("--to").toLower()))
        usageError(call.verb(), QStringLiteral("--to takes %1, not '%2'")
                                    .arg(conversionExtensions().join(QLatin1Char('|')), call.text("--to")));
}

int runConvert(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    const QString extension = QLatin1Char('.') + call.text("--to").toLower();
    const int size = call.integer("--size");
    const BatchWork work = [size](const BatchInput& input) {
        Picture picture = loadUpright(input);
        // A --size of 0 keeps the size. Otherwise the longer side becomes `size` pixels and the
        // other side follows, resampled bicubic.
        if (size > 0) {
            const QSize scaled = longerSideScaled(picture.size(), size);
            imaging::sizePicture(picture, scaled.width(), scaled.height(), imaging::SizeBicubic);
        }
        return picture;
    };
    // Targets take the new extension through convertedFileName(), and scaling lowers the quality
    // factor from 4 to 2.
    return runOver(call, out, work, false,
                   [&extension](const QString& name) { return convertedFileName(name, true, extension); },
                   size > 0 ? 2 : 4);
}

} // namespace

std::vector<VerbSpec> batchVerbs()
{
    std::vector<VerbSpec> verbs;
    verbs.push_back(batchVerb(
        "resize", {wholeNumber("W", 1, kMaxSide)}, {},
        "every picture W pixels wide, its height following its proportions (round(W * h / w)), resampled",
        [](const VerbCall& call) -> BatchWork {
            // W is read once; every picture gets the same width.
            const int width = call.integer("W");
            return [width](const BatchInput& input) { return resized(input, width); };
        }));
    verbs.push_back(batchVerb("shadow", {colour("RRGGBB")}, {}, "every picture with the framed shadow of the shadow verb",
                              each([](Picture& p, const VerbCall& c) {
                                  fx::FramedShadowParameters parameters;
                                  parameters.background = c.colour("RRGGBB");
                                  fx::applyFramedShadow(p, parameters);
                              })));
    verbs.push_back(batchVerb("adjust",
                              {wholeNumber("B", fx::kBrightnessMinimum, fx::kBrightnessMaximum),
                               wholeNumber("C", fx::kColourSliderMinimum, fx::kColourSliderMaximum),
                               wholeNumber("K", fx::kContrastMinimum, fx::kContrastMaximum)},
                              {}, "brightness B, colour C and contrast K of every picture, as the adjust verb",
                              each([](Picture& p, const VerbCall& c) {
                                  p = fx::applyAdjustments(p, {c.integer("B"), c.integer("C"), c.integer("K")});
                              })));
    verbs.push_back(batchVerb("colour",
                              {wholeNumber("R", fx::kColourMinimum, fx::kColourMaximum),
                               wholeNumber("G", fx::kColourMinimum, fx::kColourMaximum),
                               wholeNumber("B", fx::kColourMinimum, fx::kColourMaximum)},
                              {}, "the colour correction R, G, B percent of every picture, as the colour verb",
                              each([](Picture& p, const VerbCall& c) {
                                  fx::applyColourFactors(p, {c.integer("R"), c.integer("G"), c.integer("B")});
                              })));
    verbs.push_back(batchVerb("sharpness", {wholeNumber("P", fx::kSharpenMinimum, fx::kSharpenMaximum)}, {},
                              "every picture sharpened (P from 0) or softened (P below 0), as the sharpness verb",
                              each([](Picture& p, const VerbCall& c) { fx::applySharpness(p, {c.integer("P")}); })));
    verbs.push_back(batchVerb(
        "watermark", {file("MARK")},
        {option("--position", wholeNumber("0..6", 0, fx::kWatermarkPlaces - 1), 0),
         option("--size", wholeNumber("N", fx::kWatermarkSizeMinimum, fx::kWatermarkSizeMaximum),
                fx::kWatermarkSizeStart),
         option("--margin", wholeNumber("M", fx::kWatermarkMarginMinimum, fx::kWatermarkMarginMaximum),
                fx::kWatermarkMarginStart)},
        "every picture stamped with MARK as the watermark verb does",
        [](const VerbCall& call) -> BatchWork {
            fx::WatermarkParameters parameters;
            // A MARK whose name contains ".png" in any case keeps its transparency, so it is
            // loaded at 32 bits instead of 24.
            parameters.keepsTransparency = call.text("MARK").toLower().contains(QLatin1String(".png"));
            parameters.size = call.integer("--size");
            parameters.margin = call.integer("--margin");
            // --position is limited to 0..kWatermarkPlaces-1 before the cast.
            parameters.place = fx::WatermarkPlace(call.integer("--position"));
            // Read once; every thread only reads it.
            const auto mark = std::make_shared<const Picture>(
                imaging::loadPicture(call.text("MARK"), parameters.keepsTransparency ? 32 : 24));
            return [mark, parameters](const BatchInput& input) {
                Picture picture = loadUpright(input);
                fx::stampWatermark(picture, *mark, parameters);
                return picture;
            };
        }));
    verbs.push_back(batchVerb("autoimprove", {}, {}, "the automatic improvement of every picture",
                              each([](Picture& p, const VerbCall&) { p = fx::applyAdjustments(p, fx::kAutoImproveValues); })));

    // --to and -o are required, and --size defaults to 0. The run options are added without
    // --in-place.
    std::vector<Parameter> convertOptions{requiredOption("--to", text("bmp|gif|tif|jpg|jpeg|tiff")),
                                          option("--size", wholeNumber("N", 0, kMaxSide), 0),
                                          requiredOption("-o", file("DIR"))};
    for (Parameter& p : runOptions(false))
        convertOptions.push_back(std::move(p));
    VerbSpec convert = verb("convert", {oneOrMore(file("DIR|FILES"))}, std::move(convertOptions),
                            "every picture written into DIR as NAME.FORMAT (urlaub.jpg -> urlaub.tiff); --size scales "
                            "the longer side to N pixels (bicubic; 0 keeps the size)",
                            runConvert);
    // text() accepts any string for --to; checkConvert() limits it to the extensions of
    // conversionFormats().
    convert.check = checkConvert;
    verbs.push_back(std::move(convert));
    return verbs;
}

} // namespace batch
