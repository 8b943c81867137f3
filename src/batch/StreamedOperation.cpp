#include "batch/StreamedOperation.h"

#include "batch/SaveByExtension.h"
#include "imaging/CameraData.h"
#include "imaging/FileFormats.h"
#include "imaging/Upright.h"

namespace batch {

bool runInStrips(const StripOperationFor& strips, VerbCall& call)
{
    const QString input = call.text("IN"), output = call.text("-o");
    const imaging::FileFormatRow* row = imaging::fileFormatForName(output);
    if (!row || row->format != imaging::FileFormat::Jpeg || row->saveCode != imaging::SaveJpeg
        || call.integer("--bits") != 24)
        return false;
    std::optional<imaging::RowStreamOperation> operation;
    int orientation = 1;
    try {
        readArguments(call);
        operation = strips(call);
        orientation = imaging::pendingOrientation(input);
    } catch (...) {
        return false;
    }
    if (!operation || (orientation >= 2 && orientation <= 8))
        return false;

    std::string damage;
    const std::optional<QByteArray> bytes = imaging::transcodeJpegFile(
        input, *operation, imaging::jpegQualityForFactor(call.integer("--qf")), &damage);
    if (!bytes)
        return false;
    if (!damage.empty())
        call.noteDamage(input, QString::fromStdString(damage));
    imaging::saveEncodedPicture(*bytes, output);
    if (!call.flag("--strip") && !imaging::hasCameraData(output))
        imaging::carryCameraData(input, output);
    return true;
}

bool runScaledWhileDecoding(const std::function<Scaling(const VerbCall&)>& scalingFor, VerbCall& call)
{
    const QString input = call.text("IN");
    if (call.integer("--bits") != 24)
        return false;
    int orientation = 1;
    Scaling scaling;
    try {
        readArguments(call);
        scaling = scalingFor(call);
        orientation = imaging::pendingOrientation(input);
    } catch (...) {
        return false;
    }
    if (orientation >= 2 && orientation <= 8)
        return false;

    std::string damage;
    const std::optional<imaging::Picture> scaled = imaging::loadJpegScaled(input, scaling.width, scaling.height, scaling.flags, &damage);
    if (!scaled)
        return false;
    if (!damage.empty())
        call.noteDamage(input, QString::fromStdString(damage));
    saveOutput(*scaled, call, imaging::SaveSettings{call.integer("--qf"), call.integer("--bits")});
    return true;
}

} // namespace batch
