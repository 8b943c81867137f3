/*
 * Provides the rawinfo and raw verbs. rawinfo reads a RAW file's details and prints a fixed set of
 * "Key: value" lines, leaving a value empty where the camera's number is zero or below. raw starts
 * from the RAW import window's decode options and changes them from the command line. It then
 * decodes the file, saves the picture by OUT's extension with default settings and copies the
 * camera data over unless --strip is given.
 */
#include "batch/RawVerbs.h"

#include "batch/SaveByExtension.h"
#include "batch/VerbCall.h"
#include "imaging/CameraData.h"
#include "raw/RawDecodeJob.h"

#include <QFileInfo>
#include <cmath>
#include <stdexcept>

namespace batch {
namespace {

void requireFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("Cannot read '" + path.toStdString() + "': the file does not exist.");
}

QString shutterText(float seconds)
{
    // A shutter time of zero or below prints as empty.
    if (seconds <= 0)
        return {};
    // Times under a second print as a rounded reciprocal, so 0.004 gives "1/250 s". Longer times
    // keep up to three significant digits, so 2.5 gives "2.5 s".
    if (seconds < 1)
        return QStringLiteral("1/%1 s").arg(std::lround(1.0 / seconds));
    return QStringLiteral("%1 s").arg(double(seconds), 0, 'g', 3);
}

int runRawInfo(VerbCall& call, QTextStream& out)
{
    readArguments(call);
    const QString file = call.text("FILE");
    requireFile(file);
    const raw::RawFileInfo info = raw::readRawFileInfo(file);
    // A nonzero result ends the verb with the reader's own error text.
    if (info.result != 0)
        throw std::runtime_error(info.error.toStdString());
    out << "Make: " << info.make << '\n'
        << "Model: " << info.model << '\n'
        << "Date: " << info.dateTime << '\n'
        << "ISO: " << info.shot.iso << '\n'
        << "Shutter: " << shutterText(info.shot.shutter) << '\n'
        << "Aperture: " << (info.shot.aperture > 0 ? QStringLiteral("f/%1").arg(double(info.shot.aperture), 0, 'f', 1) : QString()) << '\n'
        << "Focal length: " << (info.shot.focalLength > 0 ? QStringLiteral("%1 mm").arg(double(info.shot.focalLength), 0, 'f', 1) : QString()) << '\n'
        << "Width: " << info.sizes.width << '\n'
        << "Height: " << info.sizes.height << '\n'
        << "Sensor width: " << info.sizes.sensorWidth << '\n'
        << "Sensor height: " << info.sizes.sensorHeight << '\n'
        << "Rotation: " << info.shot.cameraRotation << '\n';
    return 0;
}

// "auto", "camera" or four multipliers "R,G,B,G2".
void applyWhiteBalance(const VerbCall& call, RawDecodeOptions& options)
{
    // Without --wb, the white balance of the import options is kept.
    if (!call.has("--wb"))
        return;
    const QString wb = call.text("--wb").trimmed().toLower();
    // Both modes are cleared first, so exactly one of auto, camera or the custom multipliers is in
    // effect.
    options.autoWhiteBalance = 0;
    options.cameraWhiteBalance = 0;
    if (wb == QLatin1String("auto")) {
        options.autoWhiteBalance = 1;
        return;
    }
    if (wb == QLatin1String("camera")) {
        options.cameraWhiteBalance = 1;
        return;
    }
    // Needs exactly four comma-separated values, each finite and from 0 to 100, such as
    // "2.1,1,1.6,1". The loop stops at the first bad value and the usage error follows.
    const QStringList parts = wb.split(',');
    bool ok = parts.size() == 4;
    for (int c = 0; ok && c < 4; ++c) {
        const double value = parts[c].toDouble(&ok);
        ok = ok && std::isfinite(value) && value >= 0 && value <= 100;
        options.customMultipliers[c] = float(value);
    }
    if (!ok)
        usageError(call.verb(), QStringLiteral("--wb needs auto, camera or R,G,B,G2, not '%1'").arg(call.text("--wb")));
}

int runRaw(VerbCall& call, QTextStream&)
{
    readArguments(call);
    const QString file = call.text("FILE");
    RawDecodeOptions options = raw::importDecodeOptions();
    applyWhiteBalance(call, options);
    options.halfSize = call.flag("--half") ? 1 : 0;
    // The casts are in range because the declarations in rawVerbs limit Q to 0..3 and S to 0..5.
    options.quality = uint8_t(call.integer("--quality"));
    options.colourSpace = uint8_t(call.integer("--space"));
    options.brightness = float(call.real("--bright"));
    options.noiseThreshold = call.integer("--noise");
    // The file is checked after the option values are read.
    requireFile(file);
    raw::RawHookHost host;
    const raw::RawDecodeResult result = raw::decodeRawFile(file, options, host);
    if (result.result != 0)
        throw std::runtime_error(result.error.toStdString());
    const QString output = call.text("-o");
    // Default SaveSettings are used, because this verb takes no --qf or --bits.
    saveByExtension(result.picture, output, imaging::SaveSettings{});
    // Camera data is copied from the RAW file into OUT after saving.
    if (!call.flag("--strip"))
        imaging::carryCameraData(file, output);
    return 0;
}

} // namespace

std::vector<VerbSpec> rawVerbs()
{
    Parameter noise = wholeNumber(QStringLiteral("N"));
    // --noise accepts only these values.
    noise.choices = {0, 100, 250, 500, 750, 1000};
    return {
        verb("rawinfo", {file("FILE")}, {},
             "a camera RAW file's make, model, date, ISO, shutter, aperture, focal length, sizes and rotation",
             runRawInfo),
        verb("raw", {file("FILE")},
             {flag("--half"), option("--quality", wholeNumber("Q", 0, 3), 1),
              option("--space", wholeNumber("S", 0, 5), 1), option("--wb", text("WB")),
              option("--bright", number("B", 0, 4), 1.0), option("--noise", noise, 0),
              requiredOption("-o", file("OUT")), stripFlag()},
             "decodes a camera RAW file as the RAW import window does (quality 0..3 low to high; "
             "space 0 raw, 1 sRGB, 2 Adobe RGB, 3 wide gamut, 4 ProPhoto, 5 XYZ; --wb auto, camera or "
             "R,G,B,G2 multipliers)",
             runRaw),
    };
}

} // namespace batch
